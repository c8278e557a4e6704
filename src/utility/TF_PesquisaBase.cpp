/*
 * Builds the shared frame of the look-up windows. The constructor adds the search button, the
 * search panel, the grid bound to Q_Pesquisa and the grid's menu, and sends each user action to a
 * virtual hook or to a click on a tool-bar button, with every handler run through ui::guarded.
 * Subclasses place their own controls in layoutPesquisa and implement pesquisa. A look-up runs
 * through mostraModal; showEvent then queues FormShow to run once the window is on screen. Texts
 * are set by traduzTextos at construction and again on each language change.
 */
#include "TF_PesquisaBase.h"

#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"

#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace norda {

namespace {

// Creates an action owned by owner, with its name, shortcut and shortcut scope. The caller must
// still add it to a widget, because a Qt shortcut fires only from a widget the action was added
// to.
QAction *acao(QWidget *owner, const QString &objectName, const QString &text, const QKeySequence &key,
              Qt::ShortcutContext context)
{
    auto *action = new QAction(text, owner);
    action->setObjectName(objectName);
    action->setShortcut(key);
    action->setShortcutContext(context);
    return action;
}

} // namespace

// Qt keeps override cursors on a stack, so nested instances each restore only the cursor they set.
CursorEspera::CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursorEspera::~CursorEspera() { QApplication::restoreOverrideCursor(); }

// Q_Pesquisa is created in the initializer list, so it exists before the grid is bound to it
// below.
TF_PesquisaBase::TF_PesquisaBase(const QString &objectName, const QString &botaoPesquisa,
                                 const QString &legendaPesquisa, QWidget *parent)
    : TFilter(parent), Q_Pesquisa(new db::Dataset(QStringLiteral("Q_Pesquisa"), {}, this))
{
    setObjectName(objectName);
    setWindowTitle(tr("Pesquisa "));
    resize(640, 420);

    // botaoPesquisa becomes the button's objectName and legendaPesquisa its caption; the button is
    // placed after "&OK" and "&Cancela".
    B_Pesquisa = addToolButton(botaoPesquisa, legendaPesquisa);
    ui::connectGuarded(B_OK, &QToolButton::clicked, this, &TF_PesquisaBase::B_OKClick);
    connect(B_Pesquisa, &QToolButton::clicked, this, [this] { ui::guarded([this] { pesquisa(); }); });

    PanelPesquisa = new QWidget(this);
    PanelPesquisa->setObjectName(QStringLiteral("PanelPesquisa"));
    layoutPesquisa = new QHBoxLayout(PanelPesquisa);
    layoutPesquisa->setContentsMargins(0, 0, 0, 0);
    Word_Search = new QLineEdit(PanelPesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    connect(Word_Search, &QLineEdit::returnPressed, this, [this] { ui::guarded([this] { pesquisa(); }); });
    // The panel goes above the grid; the grid gets stretch 1, so it takes the spare height.
    workLayout()->addWidget(PanelPesquisa);

    grid = new ui::DataGrid(this);
    grid->setFilterBarVisible(false);
    grid->setDataset(Q_Pesquisa);
    workLayout()->addWidget(grid, 1);
    QTableView *view = grid->view();
    // A title click orders the statement itself (the window decides how), not the grid.
    view->setSortingEnabled(false);
    // Titles stay clickable even with sorting off, so sectionClicked still reaches tituloClicado.
    view->horizontalHeader()->setSectionsClickable(true);
    connect(view, &QAbstractItemView::doubleClicked, this, [this] { ui::guarded([this] { gradeDuploClique(); }); });
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { ui::guarded([&] { tituloClicado(coluna); }); });

    // F3 is a window shortcut and is also added to the window, so it works from any child. OK and
    // Cancela are widget shortcuts on the view, so Enter and Esc act through them only while the
    // grid has focus, which leaves Enter in the word to the search.
    menuPesquisa = acao(this, QStringLiteral("menuPesquisa"), legendaPesquisa, Qt::Key_F3, Qt::WindowShortcut);
    menuOK = acao(view, QStringLiteral("menuOK"), tr("OK"), Qt::Key_Return, Qt::WidgetShortcut);
    menuCancela = acao(view, QStringLiteral("menuCancela"), tr("Cancela"), Qt::Key_Escape, Qt::WidgetShortcut);
    addAction(menuPesquisa);
    view->addActions({menuPesquisa, menuOK, menuCancela});
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The menu items click the buttons rather than calling the handlers, so each item does what
    // its button does and nothing while that button is disabled.
    connect(menuPesquisa, &QAction::triggered, this, [this] { B_Pesquisa->click(); });
    connect(menuOK, &QAction::triggered, this, [this] { B_OK->click(); });
    connect(menuCancela, &QAction::triggered, this, [this] { B_Cancela->click(); });
    // Inside a base constructor, only the base version of traduzTextos runs; each subclass calls
    // its own at the end of its constructor.
    traduzTextos();
}

void TF_PesquisaBase::traduzTextos()
{
    setWindowTitle(tr("Pesquisa "));
    // TFilter::tr looks the captions up in TFilter's context, so these buttons share TFilter's
    // translations.
    B_OK->setText(TFilter::tr("&OK"));
    B_Cancela->setText(TFilter::tr("&Cancela"));
    menuOK->setText(tr("OK"));
    menuCancela->setText(tr("Cancela"));
}

void TF_PesquisaBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduzTextos();
    TFilter::changeEvent(event);
}

// accept() closes the window with Accepted, which mostraModal reports as true.
void TF_PesquisaBase::B_OKClick() { accept(); }

void TF_PesquisaBase::keyPressEvent(QKeyEvent *event)
{
    // Enter reaches the window only after the grid and the word had their say: it moves nowhere.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Esc and the other keys go on to TFilter, where Esc clicks "&Cancela".
    TFilter::keyPressEvent(event);
}

void TF_PesquisaBase::gradeDuploClique()
{
    // On an empty grid a double click does nothing, so OK is never clicked with no row.
    if (!Q_Pesquisa->isEmpty())
        B_OK->click();
}

// Each column's title is the field name itself. The hidden names are matched case-sensitively.
void TF_PesquisaBase::mostraCampos(const QStringList &ocultos)
{
    QList<ui::DataGrid::Column> columns;
    for (const QString &field : Q_Pesquisa->fields())
        if (!ocultos.contains(field))
            columns << ui::DataGrid::Column{field, field};
    grid->setColumns(columns);
}

bool TF_PesquisaBase::mostraModal()
{
    // The window is reused, so the result is reset first; a close without accept() then counts as
    // cancelled.
    setResult(QDialog::Rejected);
    return ui::Dialogs::instance().showModal(this) == QDialog::Accepted;
}

QVariant TF_PesquisaBase::valorAtual(int campo) const
{
    // Returns null when the query is closed, is past its last row, or the index is out of range.
    // For example, campo 5 on a query with 5 fields gives null.
    if (!Q_Pesquisa->isOpen() || Q_Pesquisa->eof() || campo < 0 || campo >= Q_Pesquisa->fields().size())
        return {};
    return Q_Pesquisa->value(Q_Pesquisa->recNo(), campo);
}

void TF_PesquisaBase::showEvent(QShowEvent *event)
{
    TFilter::showEvent(event);
    // FormShow is queued, so it runs after the show event has finished. A FormShow that searches
    // and clicks OK can then close the window.
    QMetaObject::invokeMethod(this, [this] { ui::guarded([this] { FormShow(); }); }, Qt::QueuedConnection);
}

} // namespace norda
