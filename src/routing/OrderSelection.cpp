/*
 * Writes each listed row's SELECIONADO mark in the dataset: 1 for Select, 0 for Clear, and for
 * Invert 1 only where the value now reads as 0.
 */
#include "OrderSelection.h"

#include "frame/db/Dataset.h"

namespace norda::routing {

void markRows(db::Dataset &list, const QList<int> &rows, SelectionAction action)
{
    const QString mark = QStringLiteral("SELECIONADO");
    for (const int row : rows) {
        int value = action == SelectionAction::Select ? 1 : 0;
        if (action == SelectionAction::Invert)
            value = list.value(row, mark).toInt() == 0 ? 1 : 0;
        list.setValue(row, mark, value);
    }
}

} // namespace norda::routing
