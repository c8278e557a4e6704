#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace norda::ui {

struct XlsxColumn {
    QString caption;
    int width = 0;          // pixels; 0 = the sheet's default
    QString numberFormat;   // picture for numeric cells ("#,##0.00"); empty = general
};

// Writes a one-sheet workbook: a bold header row with the captions, then one row per record.
// Numbers become numeric cells, dates real dates shown as dd/mm/yyyy (with the time when it is
// not midnight), everything else text; nulls stay blank. The workbook is built under a temporary
// name in the target's folder and renamed over the target only when complete, so a failure
// leaves no half-written file. Failures raise NordaError.
void writeXlsx(const QString &path, const QList<XlsxColumn> &columns, int rowCount,
               const std::function<QVariant(int row, int column)> &value);

} // namespace norda::ui
