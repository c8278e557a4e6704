#pragma once

#include "frame/NewFile.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace norda::ui {

struct XlsxColumn {
    QString caption;
    double width = 0;       // in characters; 0 = the sheet's default
    QString numberFormat;   // picture for numeric cells ("#,##0.00"); empty = general
};

// The workbook's only sheet: a header row with the column captions, then one row per record.
struct XlsxSheet {
    QString name;             // empty = the default sheet name
    bool boldHeader = false;
    QList<XlsxColumn> columns;
    int rowCount = 0;
    std::function<QVariant(int row, int column)> value;
    std::function<void(int row)> rowWritten;  // optional; called after each record's row
};

// Writes a one-sheet workbook. Numbers become numeric cells, dates real dates shown as dd/mm/yyyy
// (with the time when it is not midnight), everything else text; nulls, invalid dates and empty
// texts stay blank. The workbook is built under a temporary name in the target's folder (NewFile,
// with the process's umask), synced and renamed over the target only when complete (or handed to
// the DeferredPublication in force), so a failure leaves no half-written file. Failures raise
// NordaError. With NewFileName::FirstFree the workbook takes the first free numbered form of the
// path and never replaces a file; otherwise it replaces the path (a name the user chose). Returns
// the path written.
QString writeXlsx(const QString &path, const XlsxSheet &sheet, NewFileName naming = NewFileName::Exact);

} // namespace norda::ui
