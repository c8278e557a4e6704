/*
 * Checks, before an export, the tax registration of the clients of the selected pending orders and
 * shows one row per order. gerenciaConsultaClienteSefaz stores the dataset and rows and opens the
 * window modally. Its show event runs limparConsulta and then consultarDadosSefaz, which hands the
 * work to m_consulta. The callbacks set in the constructor turn m_consulta's progress and results
 * into the bar, labels and model rows. A cancel or an error raised while the window is open is
 * kept in m_cancelada or m_falha. After the modal returns they reach the caller as SilentAbort or
 * as the original exception.
 */
#include "TF_ConsultaClienteSefazMultiSelecao.h"

#include "TF_SEFAZ.h"
#include "frame/Errors.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "utility/TF_ExpedicaoLogin.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>
#include <QScopeGuard>
#include <QShowEvent>
#include <QApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QToolButton>
#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace norda::registry {
namespace {

// Column order of m_memPedidos; COR keeps the colour name, used only for the text colour and
// hidden in the grid.
enum Column { PEDIDO, CLIENTE, SITUACAO, BLOQUEADO, COR };

// The results as the user reads them: the stored outcome texts ("HABILITADO", "NÃO", ...) shown
// in the user's language; the model keeps them as stored.
class ResultadosTraduzidos : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the displayed text of the SITUACAO and BLOQUEADO columns is translated; other roles
        // and columns pass through unchanged.
        const QVariant value = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole || (index.column() != SITUACAO && index.column() != BLOQUEADO))
            return value;
        // The stored text is the source key in this class's translation context, so a text with no
        // translation shows as stored.
        return TF_ConsultaClienteSefazMultiSelecao::tr(value.toString().toUtf8().constData());
    }
};

// The outcome texts, for the translation files.
[[maybe_unused]] const char *const kTextosResultado[] = {
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "HABILITADO"),
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "ISENTO"),
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "BLOQUEADO"),
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "UF sem Webservice"),
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "NAO CONSULTADO"),
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "***ERRO NA CONSULTA A SEFAZ***"),
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "SIM"),
    QT_TRANSLATE_NOOP("norda::registry::TF_ConsultaClienteSefazMultiSelecao", "NÃO"),
};

} // namespace

TF_ConsultaClienteSefazMultiSelecao::TF_ConsultaClienteSefazMultiSelecao(QWidget *parent)
    : TF_Single_Form5(parent), m_sefaz(new TF_SEFAZ(this)), m_consulta(m_sefaz->cadastro())
{
    setObjectName(QStringLiteral("F_ConsultaClienteSefazMultiSelecao"));
    setWindowTitle(tr("Consulta Cliente Sefaz"));
    resize(637, 351);

    lblConsultandoPedido = new QLabel(tr("Consultando Pedido..."), this);
    lblConsultandoPedido->setObjectName(QStringLiteral("lblConsultandoPedido"));
    lblConsultandoPedido->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    barraProgressoConsulta = new QProgressBar(this);
    barraProgressoConsulta->setObjectName(QStringLiteral("barraProgressoConsulta"));

    m_memPedidos = new QStandardItemModel(0, 5, this);
    m_memPedidos->setObjectName(QStringLiteral("memPedidos"));
    m_memPedidos->setHorizontalHeaderLabels({tr("Pedido"), tr("Cliente"), tr("Situação Sefaz"), tr("Bloqueado"), QStringLiteral("COR")});
    cxGridConsulta = new QTableView(this);
    cxGridConsulta->setObjectName(QStringLiteral("cxGridConsulta"));
    auto *traduzidos = new ResultadosTraduzidos(this);
    traduzidos->setSourceModel(m_memPedidos);
    cxGridConsulta->setModel(traduzidos);
    cxGridConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridConsulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    // COR stays in the model for corDoTexto but is hidden in the grid.
    cxGridConsulta->setColumnHidden(COR, true);
    cxGridConsulta->setWordWrap(false);
    cxGridConsulta->verticalHeader()->hide();
    cxGridConsulta->setColumnWidth(PEDIDO, 70);
    cxGridConsulta->setColumnWidth(CLIENTE, 300);
    cxGridConsulta->setColumnWidth(SITUACAO, 150);
    cxGridConsulta->horizontalHeader()->setStretchLastSection(true);

    lblResumoConsulta = new QLabel(this);
    lblResumoConsulta->setObjectName(QStringLiteral("lblResumoConsulta"));
    lblResumoConsulta->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblFalhasConsulta = new QLabel(this);
    lblFalhasConsulta->setObjectName(QStringLiteral("lblFalhasConsulta"));
    lblFalhasConsulta->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblFalhasConsulta->setWordWrap(true);
    lblFalhasConsulta->hide();

    btnCancelar = addToolButton(QStringLiteral("btnCancelar"), tr("Cancelar"),
                                tr("Interrompe a consulta: nada é registrado e a exportação não é feita."));
    // Shown only while the clients are being asked, with the divider before it.
    const QList<QAction *> acoes = toolBar()->actions();
    // Takes the last two toolbar actions, the divider and the button that addToolButton has just
    // added, so it must stay right after that call.
    m_acoesCancelar = acoes.mid(acoes.size() - 2);
    // Hidden until consultarDadosSefaz starts the checks.
    mostraCancelar(false);
    connect(btnCancelar, &QToolButton::clicked, this, &TF_ConsultaClienteSefazMultiSelecao::cancelarConsulta);

    // Closing this window goes on with the export: the button says so.
    B_Sair->setText(tr("&Continuar exportação"));
    // Clears the width limits so the longer caption fits.
    B_Sair->setMinimumWidth(0);
    B_Sair->setMaximumWidth(QWIDGETSIZE_MAX);  // the frame sizes the button for its own caption
    B_Sair->setToolTip(tr("Fecha a consulta; a exportação continua com os pedidos não bloqueados."));
    // Esc is no "continue" here: it is the dialog's own Esc (reject), which stops the export, as
    // the title bar's close does; the button accepts.
    Sair1->setShortcut({});
    // Drops every connection of the button's clicked signal, including the frame's own, so accept
    // is the only thing it does.
    disconnect(B_Sair, &QToolButton::clicked, nullptr, nullptr);
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::accept);

    workLayout()->addWidget(lblConsultandoPedido);
    workLayout()->addWidget(barraProgressoConsulta);
    workLayout()->addWidget(cxGridConsulta, 1);
    workLayout()->addWidget(lblResumoConsulta);
    workLayout()->addWidget(lblFalhasConsulta);

    // Progress of the client questions, e.g. feitas 3 and total 10 shows "3 de 10" with the bar at
    // 3/10.
    m_consulta.onClientes = [this](int feitas, int total) {
        barraProgressoConsulta->setMaximum(total);
        barraProgressoConsulta->setValue(feitas);
        lblConsultandoPedido->setText(tr("Consultando clientes na Sefaz... %1 de %2").arg(feitas).arg(total));
    };

    // The bar restarts from 0 with one step per registered row, and Cancel is hidden because
    // registering cannot be stopped.
    m_consulta.onInicio = [this](int rows) {
        mostraCancelar(false);  // the clients have answered: what is left is the registering
        barraProgressoConsulta->setMaximum(rows);
        barraProgressoConsulta->setValue(0);
    };
    m_consulta.onPasso = [this] {
        barraProgressoConsulta->setValue(barraProgressoConsulta->value() + 1);
        // Repaints the bar between steps while user input stays queued, so no click can act in the
        // middle of a step.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    m_consulta.onPedido = [this](const QString &text) { lblConsultandoPedido->setText(text); };
    m_consulta.adicionarResultado = [this](const ResultadoConsulta &r) {
        adicionarResultado(r.PEDIDO, r.CLIENTE, r.SITUACAO, r.BLOQUEADO, r.COR);
        // The summary and the failure text are rebuilt from m_consulta.resumo after every row; the
        // failure label shows only when that text is not empty.
        lblResumoConsulta->setText(ConsultaClienteSefaz::textoResumo(m_consulta.resumo));
        const QString falhas = ConsultaClienteSefaz::textoFalhas(m_consulta.resumo);
        lblFalhasConsulta->setText(falhas);
        lblFalhasConsulta->setVisible(!falhas.isEmpty());
    };
}

TF_ConsultaClienteSefazMultiSelecao::~TF_ConsultaClienteSefazMultiSelecao() = default;

QColor TF_ConsultaClienteSefazMultiSelecao::corDoTexto(const QVariant &cor)
{
    // Trimmed and case-sensitive: " Red " gives red, "red" or an empty value gives black.
    const QString nome = cor.toString().trimmed();
    if (nome == u"Green")
        return Qt::darkGreen;
    if (nome == u"Red")
        return Qt::red;
    return Qt::black;
}

void TF_ConsultaClienteSefazMultiSelecao::gerenciaConsultaClienteSefaz(db::Dataset &pendentes,
                                                                        const QList<int> &linhas)
{
    m_pendentes = &pendentes;
    m_linhas = linhas;
    m_cancelada = false;
    // With nothing to check the window is never shown: the order counts as not blocked, the
    // dataset pointer is dropped and m_cancelada stays false, so the export goes on.
    if (!possuiPedidoParaConsultar()) {
        m_consulta.bloqueado = false;
        m_pendentes = nullptr;
        return;
    }
    // Clears m_pendentes on every exit, including the rethrows below, so no pointer to the
    // caller's dataset outlives this call.
    struct Reset {
        db::Dataset *&p;
        ~Reset() { p = nullptr; }
    } reset{m_pendentes};
    m_cancelada = false;
    ui::Dialogs::instance().showModal(this);
    // An error that stopped the checks ends the caller's operation too, and so does a cancel.
    if (m_falha)
        std::rethrow_exception(std::exchange(m_falha, nullptr));
    if (m_cancelada)
        throw SilentAbort();
}

void TF_ConsultaClienteSefazMultiSelecao::mostraCancelar(bool visivel)
{
    // Both the divider and the button are toggled, and the button's enabled state is what
    // cancelarConsulta checks to see whether a cancel is still allowed.
    for (QAction *acao : std::as_const(m_acoesCancelar))
        acao->setVisible(visivel);
    btnCancelar->setEnabled(visivel);
}

void TF_ConsultaClienteSefazMultiSelecao::cancelarConsulta()
{
    // Only while the clients are being asked: once the orders are being registered, they all are.
    if (!m_consultando || !btnCancelar->isEnabled())
        return;
    // The flag is set before the running questions are stopped, so whatever consultarDadosSefaz
    // does on return already sees the cancel.
    m_cancelada = true;
    mostraCancelar(false);
    lblConsultandoPedido->setText(tr("Consulta cancelada."));
    m_consulta.cancelaConsultas();
}

// While the checks run, closing the window is a cancel (or nothing, once the registering began);
// afterwards it stops the export: only "Continuar exportação" goes on.
void TF_ConsultaClienteSefazMultiSelecao::reject()
{
    // During the checks, Esc only cancels; the window stays open until consultarDadosSefaz
    // returns.
    if (m_consultando) {
        cancelarConsulta();
        return;
    }
    // After the checks, Esc or the title bar's close marks the export as cancelled before closing.
    m_cancelada = true;
    TF_Single_Form5::reject();
}

void TF_ConsultaClienteSefazMultiSelecao::closeEvent(QCloseEvent *event)
{
    // The window cannot close mid-check; the close is turned into a cancel.
    if (m_consultando) {
        event->ignore();
        cancelarConsulta();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

bool TF_ConsultaClienteSefazMultiSelecao::possuiPedidoParaConsultar() const
{
    // False when no dataset was given, e.g. outside gerenciaConsultaClienteSefaz.
    return m_pendentes && ConsultaClienteSefaz::possuiPedidoParaConsultar(*m_pendentes, m_linhas);
}

void TF_ConsultaClienteSefazMultiSelecao::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // The checks run when the window is opened, not again when the window system re-shows it.
    if (event->spontaneous())
        return;
    // An error is kept for gerenciaConsultaClienteSefaz to rethrow, and the reject runs from a
    // zero timer, after this show event has finished.
    try {
        FormShow();
    } catch (...) {
        m_falha = std::current_exception();
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void TF_ConsultaClienteSefazMultiSelecao::FormShow()
{
    // Rows, bar and labels from an earlier run are cleared first.
    limparConsulta();
    consultarDadosSefaz();
}

void TF_ConsultaClienteSefazMultiSelecao::limparConsulta()
{
    m_memPedidos->removeRows(0, m_memPedidos->rowCount());
    barraProgressoConsulta->setValue(0);
    lblConsultandoPedido->clear();
    lblResumoConsulta->clear();
}

void TF_ConsultaClienteSefazMultiSelecao::consultarDadosSefaz()
{
    if (!m_pendentes)
        return;
    // These flags turn Esc and the window's close into a cancel and disable the continue button;
    // the scope guard restores them on every exit, including a thrown error.
    m_consultando = true;
    mostraCancelar(true);
    B_Sair->setEnabled(false);
    const auto fim = qScopeGuard([this] {
        m_consultando = false;
        mostraCancelar(false);
        B_Sair->setEnabled(true);
    });
    if (!m_consulta.consultarDadosSefaz(*m_pendentes, m_linhas))
        QTimer::singleShot(0, this, [this] { TF_Single_Form5::reject(); });
}

void TF_ConsultaClienteSefazMultiSelecao::adicionarResultado(double pedido, const QString &cliente,
                                                             const QString &situacao, const QString &bloqueado,
                                                             const QString &cor)
{
    QList<QStandardItem *> row{new QStandardItem, new QStandardItem(cliente), new QStandardItem(situacao),
                               new QStandardItem(bloqueado), new QStandardItem(cor)};
    // The order number is stored as a double rather than as text.
    row[PEDIDO]->setData(pedido, Qt::DisplayRole);
    // The whole row takes the colour of its COR value.
    for (QStandardItem *item : row)
        item->setForeground(corDoTexto(cor));
    m_memPedidos->appendRow(row);
}

bool TF_ConsultaClienteSefazMultiSelecao::validarPedidosSemConsulta()
{
    QSqlQuery funcionario = db::Statement(db::sqlResource(QStringLiteral("registry/FuncionarioLiberaPedido"))).exec();
    // The query's first row must hold 1 in its first column; no row or any other value aborts with
    // a warning instead of returning false.
    if (!funcionario.next() || funcionario.value(0).toInt() != 1) {
        ui::Dialogs::instance().warning(tr("Usuário sem permissão para Liberar Romaneio"));
        throw SilentAbort();
    }
    TF_ExpedicaoLogin login(this);
    ui::Dialogs::instance().showModal(&login);
    // The result is the login dialog's Conectou flag, however that dialog was closed.
    return login.Conectou;
}

} // namespace norda::registry
