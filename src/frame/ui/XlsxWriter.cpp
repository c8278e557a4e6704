/*
 * Writes one-sheet xlsx workbooks through libxlsxwriter. writeXlsx first checks the row limit and
 * lets NewFile supply a temporary path. The local Workbook guard turns every null object or error
 * code into a NordaError and closes the workbook on any exit. Formats are made first, then the
 * caption row at row 0 and the records from row 1 through writeCell, which picks a number, date or
 * string cell per value. The workbook is closed before NewFile commits it.
 */
#include "XlsxWriter.h"

#include "CellText.h"
#include "frame/Errors.h"
#include "frame/NewFile.h"
#include "frame/TextHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <utility>

namespace norda::ui {

namespace {

// Longest text a cell holds.
constexpr qsizetype maxCellText = 32767;

QString failureText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("XlsxWriter", "Não foi possível gravar a planilha \"%1\": %2")
        .arg(path, reason);
}

// Owns the lxw_workbook from creation until close() or destruction; m_target is the path quoted in
// error texts, the final target rather than the temporary file.
class Workbook {
public:
    Workbook(const QString &path, const QString &targetPath) : m_target(targetPath)
    {
        m_workbook = workbook_new(QFile::encodeName(path).constData());
        if (!m_workbook)
            throw NordaError(failureText(m_target, QStringLiteral("workbook_new")));
    }
    ~Workbook()
    {
        if (m_workbook)
            workbook_close(m_workbook);  // releases the memory; the temporary file is discarded
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_workbook *get() const { return m_workbook; }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw NordaError(failureText(m_target, QString::fromUtf8(lxw_strerror(error))));
    }

    template <typename T>
    T *require(T *object, const char *what) const
    {
        if (!object)
            throw NordaError(failureText(m_target, QString::fromLatin1(what)));
        return object;
    }

    void close()
    {
        // m_workbook is nulled before workbook_close runs, so when the close fails and check
        // throws, the destructor does not close the same workbook again.
        lxw_workbook *workbook = std::exchange(m_workbook, nullptr);
        check(workbook_close(workbook));
    }

private:
    QString m_target;
    lxw_workbook *m_workbook = nullptr;
};

lxw_datetime toLxw(const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // Milliseconds go into the fractional seconds: 12:30:05.250 gives second 5.25.
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

lxw_format *numberFormat(const Workbook &workbook, const char *picture)
{
    lxw_format *format = workbook.require(workbook_add_format(workbook.get()), "workbook_add_format");
    format_set_num_format(format, picture);
    return format;
}

struct Formats {
    lxw_format *header = nullptr;  // null = plain
    lxw_format *date;
    lxw_format *dateTime;
    QList<lxw_format *> numbers;  // per column; null = general
};

void writeCell(const Workbook &workbook, lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column,
               const QVariant &value, const Formats &formats)
{
    if (value.isNull())
        return;
    if (isNumericValue(value) || value.typeId() == QMetaType::Bool) {
        workbook.check(worksheet_write_number(sheet, row, column, value.toDouble(), formats.numbers.at(column)));
        return;
    }
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        // Spreadsheet dates start in 1900; anything outside their range is written as text.
        if (moment.date().year() >= 1900 && moment.date().year() <= 9999) {
            lxw_datetime datetime = toLxw(moment);
            // A plain date, or a date-time exactly at midnight, takes the date-only picture; any
            // other time takes the picture with hours, minutes and seconds.
            lxw_format *format = moment.time() == QTime(0, 0) ? formats.date : formats.dateTime;
            workbook.check(worksheet_write_datetime(sheet, row, column, &datetime, format));
            return;
        }
    }
    // Text longer than maxCellText is cut to its first 32767 characters; empty text writes no
    // cell, so the cell stays blank.
    const QString text = cellText(value);
    if (!text.isEmpty())
        workbook.check(worksheet_write_string(sheet, row, column, primeirosCaracteres(text, maxCellText).toUtf8().constData(), nullptr));
}

} // namespace

QString writeXlsx(const QString &path, const XlsxSheet &sheet, NewFileName naming)
{
    // The +1 counts the caption row, so the records fit only while they number fewer than
    // LXW_ROW_MAX.
    if (sheet.rowCount + 1 > LXW_ROW_MAX)
        throw NordaError(
            failureText(path, QCoreApplication::translate("XlsxWriter", "linhas demais para uma planilha")));

    NewFile file(path, naming);
    Workbook workbook(file.closeForExternalWriter(), file.target());
    // The name is kept in this variable so its constData pointer stays valid during the call; an
    // empty name passes null to get the library's default sheet name.
    const QByteArray name = sheet.name.toUtf8();
    lxw_worksheet *worksheet = workbook.require(
        workbook_add_worksheet(workbook.get(), name.isEmpty() ? nullptr : name.constData()), "workbook_add_worksheet");

    Formats formats;
    if (sheet.boldHeader) {
        formats.header = workbook.require(workbook_add_format(workbook.get()), "workbook_add_format");
        format_set_bold(formats.header);
    }
    formats.date = numberFormat(workbook, "dd/mm/yyyy");
    formats.dateTime = numberFormat(workbook, "dd/mm/yyyy hh:mm:ss");
    for (const XlsxColumn &column : sheet.columns)
        formats.numbers << (column.numberFormat.isEmpty()
                                ? nullptr
                                : numberFormat(workbook, column.numberFormat.toUtf8().constData()));

    const lxw_col_t columnCount = lxw_col_t(sheet.columns.size());
    for (lxw_col_t c = 0; c < columnCount; ++c) {
        const XlsxColumn &column = sheet.columns.at(c);
        if (column.width > 0)
            workbook.check(worksheet_set_column(worksheet, c, c, column.width, nullptr));
        const QByteArray caption = column.caption.toUtf8();
        workbook.check(worksheet_write_string(worksheet, 0, c, caption.constData(), formats.header));
    }
    for (int r = 0; r < sheet.rowCount; ++r) {
        for (lxw_col_t c = 0; c < columnCount; ++c)
            writeCell(workbook, worksheet, lxw_row_t(r + 1), c, sheet.value(r, int(c)), formats);
        if (sheet.rowWritten)
            sheet.rowWritten(r);
    }

    workbook.close();
    // Reached only after close() succeeded, so any throw before this point leaves the target
    // without a published workbook.
    file.commit(naming == NewFileName::Exact);
    return file.target();
}

} // namespace norda::ui
