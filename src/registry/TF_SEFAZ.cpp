/*
 * Dialog that checks a taxpayer's registration with SEFAZ through m_cadastro and compares its
 * address with the postal-code data. ConsultaNovoCNPJ stores the company and document and opens
 * the dialog modally, and FormShow shows the document with the result panel collapsed.
 * "Prosseguir" runs ConsultaCNPJ for the chosen state and then TF_CEP::Consulta on the reply's
 * CEP. The CEP's address is offered as a second choice in Panel1. "Confirmar" copies the chosen
 * address into m_cadastro.XMLCadastro, and _Resultado carries the outcome back to the caller.
 */
#include "TF_SEFAZ.h"

#include "ReplyText.h"
#include "TF_CEP.h"
#include "frame/Errors.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace norda::registry {

// The TF_CEP has no parent and is owned by the unique_ptr; here only its Consulta and Dados are
// used.
TF_SEFAZ::TF_SEFAZ(QWidget *parent) : QDialog(parent), _F_CEP(std::make_unique<TF_CEP>())
{
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(tr("Consulta Cadastro"));

    cmbUF = new QComboBox(this);
    cmbUF->setObjectName(QStringLiteral("cmbUF"));
    cmbUF->addItems({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                     "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"});
    // The filter set here blocks typing into the state list (see eventFilter).
    cmbUF->installEventFilter(this);
    LTipoDocumento = new QLabel(tr("CNPJ"), this);
    LTipoDocumento->setObjectName(QStringLiteral("LTipoDocumento"));
    edDocumento = new QLineEdit(this);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setReadOnly(true);
    LProgresso = new QLabel(tr("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."), this);
    LProgresso->setObjectName(QStringLiteral("LProgresso"));
    LProgresso->setStyleSheet(QStringLiteral("color: blue;"));
    LProgresso->setWordWrap(true);
    cxButton1 = new QPushButton(tr("&Prosseguir"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A fixed height keeps the v_Height arithmetic exact.
    Panel1->setFixedHeight(211);
    L_nome = new QLabel(Panel1);
    L_nome->setObjectName(QStringLiteral("L_nome"));
    R_endereco1 = new QRadioButton(Panel1);
    R_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    R_endereco1->setChecked(true);
    R_endereco2 = new QRadioButton(Panel1);
    R_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    L_cep = new QLabel(QStringLiteral("00000-000"), Panel1);
    L_cep->setObjectName(QStringLiteral("L_cep"));
    b_confirmar = new QPushButton(tr("C&onfirmar"), Panel1);
    b_confirmar->setObjectName(QStringLiteral("b_confirmar"));
    auto *result = new QFormLayout(Panel1);
    result->addRow(tr("Nome:"), L_nome);
    result->addRow(tr("Endereço:"), R_endereco1);
    result->addRow(tr("Endereço referente ao CEP:"), R_endereco2);
    result->addRow(tr("CEP:"), L_cep);
    result->addRow(b_confirmar);
    Panel1->hide();

    auto *top = new QFormLayout;
    top->addRow(tr("UF"), cmbUF);
    top->addRow(LTipoDocumento, edDocumento);
    top->addRow(tr("Progresso da Consulta:"), LProgresso);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cxButton1);
    layout->addWidget(Panel1);
    // Panel1 is hidden at this point, so the size hint leaves it out, e.g. 150 + 211 = 361 for the
    // expanded height, and FormShow shrinks back to 150.
    v_Height = sizeHint().height() + Panel1->height();

    m_cadastro.onProgress = [this](const QString &text) { mostraProgresso(text); };
    ui::connectGuarded(cxButton1, &QPushButton::clicked, this, &TF_SEFAZ::cxButton1Click);
    ui::connectGuarded(b_confirmar, &QPushButton::clicked, this, &TF_SEFAZ::b_confirmarClick);
}

TF_SEFAZ::~TF_SEFAZ() = default;

void TF_SEFAZ::mostraProgresso(const QString &text)
{
    LProgresso->setText(text);
    // Repaints the label during the blocking service calls while user input stays queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The comma operator runs both parts; the company code argument is ignored and _Resultado becomes
// -1.
void TF_SEFAZ::Inicializa(double) { m_cadastro.Inicializa(), _Resultado = -1; }

QString TF_SEFAZ::NomeDocumento() const
{
    // tdCNPJ, and any value not listed, yields "CNPJ".
    switch (_TipoDocumento) {
    case TTipoDocumentoConsulta::tdIE:
        return QStringLiteral("IE");
    case TTipoDocumentoConsulta::tdCPF:
        return QStringLiteral("CPF");
    case TTipoDocumentoConsulta::tdCNPJ:
        break;
    }
    return QStringLiteral("CNPJ");
}

QString TF_SEFAZ::GetValueTag(const QString &sTag, const QString &sXML) { return registry::GetValueTag(sTag, sXML); }

bool TF_SEFAZ::FindString(const QString &sSubString, const QString &sString)
{
    return registry::FindString(sSubString, sString);
}

void TF_SEFAZ::ConsultaCadastro(const QString &documento, const QString &uf, TXMLCadastro &reply)
{
    m_cadastro.ConsultaCadastro(documento, uf, reply);
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF)
{
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    const int result = m_cadastro.ConsultaCNPJ(CodigoEmpresa, CNPJ, UF);
    // The panel texts are filled only when the registration came back as enabled or blocked.
    if (result == CadastroSefaz::Habilitado || result == CadastroSefaz::Bloqueado)
        mostraCadastro();
    return result;
}

void TF_SEFAZ::mostraCadastro()
{
    const TXMLCadastro &x = m_cadastro.XMLCadastro;
    L_nome->setText(x.Nome);
    R_endereco1->setText(x.Endereco + u' ' + x.Numero + u' ' + x.Bairro + u' ' + x.Cidade + u'-' + x.UF);
    L_cep->setText(x.CEP);
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ)
{
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    // Returns _Resultado as the last "Prosseguir" left it; closing without one leaves it
    // unchanged.
    ui::Dialogs::instance().showModal(this);
    return _Resultado;
}

void TF_SEFAZ::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each show runs FormShow again, collapsing the panel and refreshing the document.
    ui::guarded([this] { FormShow(); });
}

void TF_SEFAZ::FormShow()
{
    LTipoDocumento->setText(NomeDocumento());
    edDocumento->setText(_Documento);
    Panel1->hide();
    // Collapsed height: the full height minus the panel.
    resize(width(), v_Height - Panel1->height());
}

bool TF_SEFAZ::eventFilter(QObject *watched, QEvent *event)
{
    // The state is chosen from the list only: typed characters are dropped.
    if (watched == cmbUF && event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->text().isEmpty() &&
        static_cast<QKeyEvent *>(event)->text().at(0).isPrint())
        return true;
    return QDialog::eventFilter(watched, event);
}

void TF_SEFAZ::cxButton1Click()
{
    // The state comes from the list, and the company and document come from ConsultaNovoCNPJ.
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->currentText());
    if (_Resultado == CadastroSefaz::Habilitado || _Resultado == CadastroSefaz::Bloqueado) {
        const bool bloqueado = _Resultado == CadastroSefaz::Bloqueado;
        mostraProgresso(tr("Validando CEP..."));
        const TXMLCadastro &x = m_cadastro.XMLCadastro;
        // A reply with no CEP skips the postal lookup, and _Resultado keeps the registration
        // result.
        if (!x.CEP.isEmpty()) {
            switch (_F_CEP->Consulta(x.CEP)) {
            case TF_CEP::NaoEncontrado:
                mostraProgresso(tr("CEP não encontrado!"));
                R_endereco2->setText(tr("CEP não encontrado!"));
                R_endereco2->setEnabled(false);
                // Not found still opens the panel, with the CEP choice disabled, so the registry
                // address remains the choice.
                _Resultado = 3;
                break;
            case TF_CEP::Encontrado: {
                mostraProgresso(tr("Escolha o endereço e clique em \"Confirmar\"."));
                const TDadosCEP &d = _F_CEP->Dados;
                R_endereco2->setText(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio + u'-' + d.UF);
                R_endereco2->setEnabled(true);
                _Resultado = 0;
                break;
            }
            default:
                mostraProgresso(tr("Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                                   "Internet e tente consultar novamente."));
                // Any other result from Consulta, including Falha, counts as a communication
                // failure.
                _Resultado = 9;
            }
            // The postal lookup only offers an address: a blocked taxpayer stays blocked.
            if (bloqueado)
                _Resultado = CadastroSefaz::Bloqueado;
        }
    }
    // For the results 0, 1 or 3 the panel opens at full height and "Confirmar" is enabled; any
    // other result goes to the question below.
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        resize(width(), v_Height);
        Panel1->show();
        b_confirmar->setEnabled(true);
        return;
    }
    // Yes puts the focus back on the state list and ends the handler with SilentAbort without
    // closing the dialog; No rejects it.
    if (ui::Dialogs::instance().question(tr("Deseja efetuar nova consulta?"))) {
        cmbUF->setFocus();
        throw SilentAbort();
    }
    reject();
}

void TF_SEFAZ::b_confirmarClick()
{
    // Choosing the CEP address overwrites the registry address with TF_CEP's Dados; the house
    // number is cleared because the postal data has none.
    if (R_endereco2->isChecked()) {
        const TDadosCEP &d = _F_CEP->Dados;
        TXMLCadastro &x = m_cadastro.XMLCadastro;
        x.Endereco = d.Endereco;
        x.Bairro = d.Bairro;
        x.Cidade = d.Municipio;
        x.UF = d.UF;
        x.Numero.clear();
    }
    // Accepts whichever address was chosen.
    accept();
}

} // namespace norda::registry
