/*
 * Holds two pieces. OrdenaPorColuna reorders any grid's query by a clicked title by rewriting its
 * SQL. TF_PesquisaGlobal is a look-up on a statement the caller has already put into Q_Pesquisa.
 * FormShow shows the search panel only when WordSearch is set, binds the WordSearch parameter from
 * the word and the match mode, and opens the query; each search binds again and reopens. Open
 * shows the window modally, copies every field of the chosen row into m_resultados, returns field
 * ResultField, and closes the query on OK, on cancel and on an exception.
 */
#include "TF_PesquisaGlobal.h"

#include "DivisaoConsulta.h"
#include "PesquisaSql.h"
#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace norda {

void OrdenaPorColuna(ui::DataGrid *grid, int coluna)
{
    db::Dataset *query = grid->dataset();
    if (!query || coluna < 0 || coluna >= grid->columns().size())
        return;
    // The grid column is mapped to a field by its name, because grid columns need not follow the
    // field order.
    const int campo = query->fieldIndex(grid->columns().at(coluna).field);
    if (campo < 0)
        return;
    const CursorEspera espera;
    const QString anterior = query->sql();
    const std::optional<QString> ordenado = ordenaConsultaPorCampo(anterior, nomeQuoted(query->serverFieldName(campo)));
    // When the statement has no split to order by, nothing changes.
    if (!ordenado)
        return;
    query->setSql(*ordenado);
    // If the reordered statement fails to open, a generic filter error is shown and the previous
    // SQL is reopened. A failure of that second open propagates.
    try {
        query->open();
    } catch (const std::exception &) {
        ui::Dialogs::instance().error(ErroFiltro().message());
        query->setSql(anterior);
        query->open();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : TF_PesquisaBase(QStringLiteral("F_PesquisaGlobal"), QStringLiteral("B_Pesquisa"), tr("&Pesquisar"), parent)
{
    RadioConteudo = new QRadioButton(PanelPesquisa);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(PanelPesquisa);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(PanelPesquisa);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    layoutPesquisa->addWidget(Word_Search, 1);
    layoutPesquisa->addWidget(RadioConteudo);
    layoutPesquisa->addWidget(RadioIniciado);
    layoutPesquisa->addWidget(RadioFinalizado);
    // Only the grid's menu carries the search item here.
    removeAction(menuPesquisa);
    // With the window's copy removed, F3 reaches the search only from the grid and its children.
    menuPesquisa->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    traduzTextos();
}

void TF_PesquisaGlobal::traduzTextos()
{
    TF_PesquisaBase::traduzTextos();
    B_Pesquisa->setText(tr("&Pesquisar"));
    menuPesquisa->setText(tr("&Pesquisar"));
    RadioConteudo->setText(tr("Conteúdo"));
    RadioIniciado->setText(tr("Iniciado por"));
    RadioFinalizado->setText(tr("Finalizado por"));
}

void TF_PesquisaGlobal::ligaPalavra()
{
    // The word is upper-cased and trimmed, passed through semCuringas, then given % by mode. For a
    // word that semCuringas leaves as AB: Conteúdo gives %AB%, Iniciado por gives AB%, Finalizado
    // por gives %AB.
    QString palavra = semCuringas(Word_Search->text().toUpper().trimmed());
    if (RadioConteudo->isChecked())
        palavra = u'%' + palavra + u'%';
    else if (RadioIniciado->isChecked())
        palavra += u'%';
    else
        palavra = u'%' + palavra;
    Q_Pesquisa->setParam(QStringLiteral("WordSearch"), palavra);
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    ligaPalavra();
    const CursorEspera espera;
    Q_Pesquisa->open();
}

void TF_PesquisaGlobal::FormShow()
{
    // WordSearch alone decides whether the panel and F3 are available.
    menuPesquisa->setEnabled(WordSearch);
    Word_Search->clear();
    PanelPesquisa->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        ligaPalavra();
    }
    Q_Pesquisa->open();
    // The grid columns are built after the open, from the fields the open query reports.
    mostraCampos();
}

void TF_PesquisaGlobal::tituloClicado(int coluna) { OrdenaPorColuna(grid, coluna); }

QVariant TF_PesquisaGlobal::Open()
{
    // Cleared first, so after a cancelled Open every GetResults returns null.
    m_resultados.clear();
    QVariant resultado;
    try {
        if (mostraModal()) {
            for (int campo = 0; campo < Q_Pesquisa->fields().size(); ++campo)
                m_resultados << valorAtual(campo);
            // ResultField counts from 1, so 1 reads index 0; an out-of-range value gives null
            // through QList::value.
            resultado = m_resultados.value(ResultField - 1);
        }
    } catch (...) {
        Q_Pesquisa->close();
        throw;
    }
    Q_Pesquisa->close();
    return resultado;
}

// indice counts from 1: GetResults(1) is the row's first field.
QVariant TF_PesquisaGlobal::GetResults(int indice) const { return m_resultados.value(indice - 1); }

} // namespace norda
