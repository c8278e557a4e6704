/*
 * Looks up a postal code (CEP), either directly by code or through an address search in this
 * window, and copies the town and code it finds into the local tables. Consulta asks the CEP web
 * service through IKTXCep and fills Dados from the first reply. It then calls SincronizaTabelas,
 * which finds or creates the town and inserts the postal code when it is new. Pesquisa shows the
 * window modally, where B_LocalizaClick fills the grid model CDS from an address query. The code
 * of the selected row is then run through Consulta again. Menu actions and shortcuts only click
 * the same buttons.
 */
#include "TF_CEP.h"

#include "CepFormat.h"
#include "CepSettings.h"
#include "IKTXCep.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

namespace norda::registry {
namespace {

// Column order of CDS: the rows built in B_LocalizaClick and the code read in Pesquisa both index
// by these values.
enum CdsColumn { Cep, Endereco, Bairro, Municipio, Uf };

} // namespace

TF_CEP::TF_CEP(QWidget *parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(tr("Pesquisa CEP"));
    resize(822, 476);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), tr("&Localizar"));

    // Every filter edit is created through here, so each one shows its text in upper case as it is
    // typed.
    auto edit = [this](const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        upperCaseEdit(e);
        return e;
    };
    edtMunic = edit(QStringLiteral("edtMunic"));
    edtUf = edit(QStringLiteral("edtUf"));
    edtEnd = edit(QStringLiteral("edtEnd"));
    edtBairro = edit(QStringLiteral("edtBairro"));
    spnLimite = new QSpinBox(this);
    spnLimite->setObjectName(QStringLiteral("spnLimite"));
    // No clamp: whatever the user enters goes unchanged to ConsultaEndereco as the result limit;
    // 30 is only the starting value.
    spnLimite->setRange(INT_MIN, INT_MAX);
    spnLimite->setValue(30);

    auto *top = new QHBoxLayout;
    auto *left = new QFormLayout;
    left->addRow(tr("Município"), edtMunic);
    left->addRow(tr("UF"), edtUf);
    auto *right = new QFormLayout;
    right->addRow(tr("Endereço"), edtEnd);
    right->addRow(tr("Bairro"), edtBairro);
    right->addRow(tr("Limitar ao máximo"), spnLimite);
    top->addLayout(left);
    top->addLayout(right);
    workLayout()->addLayout(top);

    // Five columns, in CdsColumn order; the model is parented to the window.
    CDS = new QStandardItemModel(0, 5, this);
    CDS->setObjectName(QStringLiteral("CDS"));
    CDS->setHorizontalHeaderLabels({tr("CEP"), tr("Endereco"), tr("Bairro"), tr("Municipio"), tr("UF")});
    cxGrid1DBTableView1 = new QTableView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1->setModel(CDS);
    // Read-only, whole-row and single selection, so the current index always names exactly one
    // chosen row for Pesquisa.
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBTableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    workLayout()->addWidget(cxGrid1DBTableView1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action is added both to the popup and to the grid, so with WidgetWithChildrenShortcut
    // its key (F3, Return, Esc) works while the grid has focus, not only from the menu.
    auto action = [this](const QString &name, const QString &caption, QKeySequence key) {
        auto *a = new QAction(caption, this);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PopupMenu1->addAction(a);
        cxGrid1DBTableView1->addAction(a);
        return a;
    };
    Pesquisar1 = action(QStringLiteral("Pesquisar1"), tr("&Localizar"), Qt::Key_F3);
    OK1 = action(QStringLiteral("OK1"), tr("OK"), Qt::Key_Return);
    Cancela1 = action(QStringLiteral("Cancela1"), tr("Cancela"), Qt::Key_Escape);
    connect(cxGrid1DBTableView1, &QTableView::customContextMenuRequested, this, [this](const QPoint &at) {
        // The request point is in viewport coordinates, so it is mapped to global coordinates
        // before the popup opens.
        PopupMenu1->popup(cxGrid1DBTableView1->viewport()->mapToGlobal(at));
    });

    ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, &TF_CEP::B_LocalizaClick);
    ui::connectGuarded(B_OK, &QToolButton::clicked, this, &TF_CEP::B_OKClick);
    ui::connectGuarded(cxGrid1DBTableView1, &QTableView::doubleClicked, this, &TF_CEP::cxGrid1DBTableView1DblClick);
    ui::connectGuarded(Pesquisar1, &QAction::triggered, this, &TF_CEP::Pesquisar1Click);
    ui::connectGuarded(OK1, &QAction::triggered, this, &TF_CEP::OK1Click);
    ui::connectGuarded(Cancela1, &QAction::triggered, this, &TF_CEP::Cancela1Click);
}

void TF_CEP::upperCaseEdit(QLineEdit *edit)
{
    // textEdited fires only for user edits, not for setText, so the upper-casing does not trigger
    // itself again.
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const int cursor = edit->cursorPosition();
        edit->setText(text.toUpper());
        // setText moves the cursor to the end; restoring it keeps mid-text typing in place, e.g.
        // typing "x" at position 2 of "RUA" gives "RUXA" with the cursor at 3.
        edit->setCursorPosition(cursor);
    });
}

void TF_CEP::Inicializa()
{
    // Consulta calls this first, so not-found or failed lookups leave Dados default-constructed
    // (IDCidade 0, empty strings).
    Dados = TDadosCEP{};
}

int TF_CEP::Consulta(const QString &cep)
{
    try {
        Inicializa();
        QString codigo = cep;
        // "12345-678" becomes "12345678"; any other form goes to the service as given.
        if (codigo.size() == 9 && codigo.at(5) == u'-')
            codigo.remove(5, 1);
        const CepServiceSettings settings = cepServiceSettings();
        const CepStructArray result =
            IKTXCep(settings.endereco).ConsultaCep(settings.chave, codigo, informacaoAmbiente());
        // An empty reply means not found, and Dados stays cleared.
        if (result.isEmpty())
            return NaoEncontrado;
        // Only the first match is used; any further results are ignored.
        const CepStruct &first = result.first();
        Dados.CodigoMunicipio = first.cod_munic;
        Dados.CEP = cepComHifen(first.cep);
        Dados.Endereco = first.endereco;
        Dados.UF = first.uf;
        Dados.Municipio = first.nome_munic;
        Dados.Bairro = first.bairro;
        // Runs after Dados is filled because it reads UF, Municipio, CodigoMunicipio and CEP from
        // it; any std::exception it throws makes the result Falha, with Dados still holding the
        // service's values.
        SincronizaTabelas();
        return Encontrado;
    } catch (const std::exception &) {
        return Falha;
    }
}

int TF_CEP::Pesquisa()
{
    // Any close other than Accept returns Cancelado without a lookup.
    if (ui::Dialogs::instance().showModal(this) != QDialog::Accepted)
        return Cancelado;
    const QModelIndex current = cxGrid1DBTableView1->currentIndex();
    // With no valid current row the code is empty, and Consulta still queries with it.
    const QString cep = current.isValid() ? CDS->index(current.row(), Cep).data().toString() : QString();
    return Consulta(cep);
}

void TF_CEP::SincronizaTabelas()
{
    // A null result is taken as "no town with this UF and name".
    const QVariant cidade = db::Statement(db::sqlResource(QStringLiteral("registry/Q_Cidade")))
                                .bind(QStringLiteral("uf"), Dados.UF)
                                .bind(QStringLiteral("descricao"), Dados.Municipio)
                                .scalar();
    if (!cidade.isNull()) {
        Dados.IDCidade = cidade.toDouble();
    } else {
        bool numeric = false;
        // The municipal code must parse as an integer after trimming, e.g. " 3550308" passes and
        // "35A" throws. The check comes before the sequence is used, so a bad code consumes no id.
        const qlonglong ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&numeric);
        if (!numeric)
            throw NordaError(QStringLiteral("'%1' is not a valid integer value").arg(Dados.CodigoMunicipio));
        // A new town takes the next value of the town sequence and is inserted with that id.
        Dados.IDCidade = proximoSequencial(QStringLiteral("NORDA_FIN.SQ_CIDADE"));
        db::Statement(db::sqlResource(QStringLiteral("registry/InsereCidade")))
            .bind(QStringLiteral("id_cidade"), qlonglong(Dados.IDCidade))
            .bind(QStringLiteral("descricao"), Dados.Municipio)
            .bind(QStringLiteral("uf"), Dados.UF)
            .bind(QStringLiteral("codigo_municipio_ibge"), ibge)
            .exec();
    }
    const QVariant existente = db::Statement(db::sqlResource(QStringLiteral("registry/Q_CEP")))
                                   .bind(QStringLiteral("cep"), Dados.CEP)
                                   .scalar();
    // A postal code already stored is left as it is; only new codes are inserted.
    if (!existente.isNull())
        return;
    db::Statement(db::sqlResource(QStringLiteral("registry/InsereCep")))
        .bind(QStringLiteral("cep"), Dados.CEP)
        .bind(QStringLiteral("logradouro"), Dados.Endereco)
        .bind(QStringLiteral("codigo_cidade"), qlonglong(Dados.IDCidade))
        .bind(QStringLiteral("bairro"), Dados.Bairro)
        .exec();
}

void TF_CEP::B_LocalizaClick()
{
    const CepServiceSettings settings = cepServiceSettings();
    const CepStructArray result =
        IKTXCep(settings.endereco)
            .ConsultaEndereco(settings.chave, edtEnd->text(), edtBairro->text(), edtMunic->text(), edtUf->text(),
                              spnLimite->value(), informacaoAmbiente());
    // Each search replaces the previous results.
    CDS->removeRows(0, CDS->rowCount());
    for (const CepStruct &c : result) {
        // Each row goes in at the current position, so the service's last result ends up first.
        QList<QStandardItem *> row(5);
        row[Cep] = new QStandardItem(cepComHifen(c.cep));
        row[Endereco] = new QStandardItem(c.endereco);
        row[Bairro] = new QStandardItem(c.bairro);
        row[Municipio] = new QStandardItem(c.nome_munic);
        row[Uf] = new QStandardItem(c.uf);
        CDS->insertRow(0, row);
    }
    // The first row is made current so that accepting at once picks it.
    if (CDS->rowCount() > 0)
        cxGrid1DBTableView1->setCurrentIndex(CDS->index(0, Cep));
    cxGrid1DBTableView1->setFocus();
}

// The actions and the double-click only click the window's buttons, so every path runs the same
// handler.
void TF_CEP::B_OKClick() { accept(); }
void TF_CEP::cxGrid1DBTableView1DblClick() { B_OK->click(); }
void TF_CEP::OK1Click() { B_OK->click(); }
void TF_CEP::Pesquisar1Click() { B_Localiza->click(); }
void TF_CEP::Cancela1Click() { B_Cancela->click(); }

} // namespace norda::registry
