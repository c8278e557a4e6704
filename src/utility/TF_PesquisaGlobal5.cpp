/*
 * Sets TF_PesquisaGlobal2 up with "&Localizar", one-row picking and an operator list that starts
 * with Iniciado. It adds OrderField to Open, and without a search panel it gives focus to the
 * grid.
 */
#include "TF_PesquisaGlobal5.h"

#include "frame/ui/DataGrid.h"

#include <QTableView>

namespace norda {

QStringList TF_PesquisaGlobal5::operadores()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
            QStringLiteral(">="), QStringLiteral("<>")};
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : TF_PesquisaGlobal2({QStringLiteral("F_PesquisaGlobal5"), operadores(), true, true}, parent)
{
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobal5::FormShow()
{
    TF_PesquisaGlobal2::FormShow();
    // With no panel, focus goes to the grid, so Enter there clicks OK.
    if (PanelPesquisa->isHidden())
        grid->view()->setFocus();
}

} // namespace norda
