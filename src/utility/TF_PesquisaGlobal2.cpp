/*
 * Runs a column-search look-up on a statement passed in with each call. abre opens the statement
 * and can order it by a field. It then fills the column list and the grid, leaving out
 * camposOcultos, picks the default column and operator, and shows or hides the search panel by
 * style. It returns the chosen row's ResultField value and closes the query whether it ends
 * normally or by an exception. The protected constructor lets TF_PesquisaGlobal5 pass its own
 * Variante.
 */
#include "TF_PesquisaGlobal2.h"

#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace norda {

// This variant starts with Contendo and uses "&Pesquisar", always enabled. A search that finds one
// row keeps the window open.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : TF_PesquisaGlobal2({QStringLiteral("F_PesquisaGlobal2"),
                          {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                           QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                           QStringLiteral(">="), QStringLiteral("<>")},
                          false, false},
                         parent)
{
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(const Variante &variante, QWidget *parent) : TF_PesquisaColunas(variante, parent)
{
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, {});
}

QVariant TF_PesquisaGlobal2::abre(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                  pgStyle style, const QString &orderField)
{
    QVariant resultado;
    try {
        AbreConsultaBase(sql);
        const QString ordem = orderField.trimmed();
        if (!ordem.isEmpty()) {
            // Ordering needs a second open, this time with the ORDER BY.
            m_consulta.defineOrdem(QStringLiteral("ORDER BY ") + nomeQuoted(nomeServidor(ordem)));
            reabre();
        }
        preencheColunas();
        // The 1-based index becomes the list's index, so 0 selects nothing. It is set before the
        // hidden fields are removed, so DefaultField counts positions in the full field list.
        ComboBox1->setCurrentIndex(defaultField - 1);
        for (const QString &campo : camposOcultos())
            removeColuna(campo);
        ComboBox2->setCurrentIndex(defaultOperator - 1);
        mostraCampos(camposOcultos());
        // Style decides both the panel and F3.
        PanelPesquisa->setVisible(style == pgWordSearch);
        menuPesquisa->setEnabled(style == pgWordSearch);
        if (mostraModal())
            resultado = valorAtual(resultField - 1);
    } catch (...) {
        Q_Pesquisa->close();
        throw;
    }
    Q_Pesquisa->close();
    return resultado;
}

void TF_PesquisaGlobal2::FormShow()
{
    // isHidden reads the panel's own flag, which holds even before the window itself is visible.
    if (!PanelPesquisa->isHidden()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    }
}

void TF_PesquisaGlobal2::tituloClicado(int coluna)
{
    const QList<ui::DataGrid::Column> &colunas = grid->columns();
    // The title is mapped to a field by name. An unknown name gives -1, which ordenaPorCampo
    // ignores.
    if (coluna >= 0 && coluna < colunas.size())
        ordenaPorCampo(Q_Pesquisa->fieldIndex(colunas.at(coluna).field));
}

} // namespace norda
