/*
 * Converts a libpq text-format result into ResultRows. Each column's server type is mapped once to
 * the Qt type the PostgreSQL driver reports, and each cell is parsed from its text by that type.
 * The server type is kept alongside so that numeric columns, which share the double type with
 * float ones, keep their exact text. Null cells become null QVariants of the column's type.
 */
#include "ResultRows.h"

#include "Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <libpq-fe.h>

#include <cstdlib>
#include <limits>

namespace norda::db {

namespace {

// Type OIDs of the server's built-in types (pg_type.h).
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701, kDate = 1082, kTime = 1083,
    kTimestamp = 1114, kTimestampTz = 1184, kTimeTz = 1266, kNumeric = 1700,
};

// The value type the driver declares for a column of the given server type.
QMetaType columnType(Oid type)
{
    switch (type) {
    case kBool:
        return QMetaType(QMetaType::Bool);
    case kInt8:
        return QMetaType(QMetaType::LongLong);
    case kInt2:
    case kInt4:
        return QMetaType(QMetaType::Int);
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType(QMetaType::Double);
    case kDate:
        return QMetaType(QMetaType::QDate);
    case kTime:
    case kTimeTz:
        return QMetaType(QMetaType::QTime);
    case kTimestamp:
    case kTimestampTz:
        return QMetaType(QMetaType::QDateTime);
    case kBytea:
        return QMetaType(QMetaType::QByteArray);
    default:
        // Any server type not listed is read as a UTF-8 string.
        return QMetaType(QMetaType::QString);
    }
}

// A float as the driver reads it: no value for a text that is no number.
QVariant floatValue(const char *text)
{
    char *end = nullptr;
    const double value = std::strtod(text, &end);
    // A number only when strtod consumes the whole text; the special values match
    // case-insensitively, and any other text gives a null QVariant.
    if (end != text && *end == '\0')
        return value;
    if (qstricmp(text, "NaN") == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (qstricmp(text, "Infinity") == 0)
        return std::numeric_limits<double>::infinity();
    if (qstricmp(text, "-Infinity") == 0)
        return -std::numeric_limits<double>::infinity();
    return {};
}

// One value, not null, from its server text.
QVariant cellValue(const char *text, int length, Oid serverType, QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool:
        // The server writes booleans as "t" or "f", so only "t" is true.
        return QVariant(text[0] == 't');
    case QMetaType::LongLong:
        // As the driver does: a negative value is a qlonglong, any other a qulonglong.
        if (text[0] == '-')
            return QByteArray::fromRawData(text, length).toLongLong();
        return QByteArray::fromRawData(text, length).toULongLong();
    case QMetaType::Int:
        return std::atoi(text);
    case QMetaType::Double:
        // Only numeric keeps its exact text through numericValue, so "123456789012345678" stays a
        // Decimal; float text goes through strtod.
        if (serverType == kNumeric)
            return numericValue(QString::fromLatin1(text, length));
        return floatValue(text);
    case QMetaType::QDate:
        return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case QMetaType::QDateTime:
        // Parsed as ISO text, then converted to local time.
        return QDateTime::fromString(QString::fromLatin1(text, length), Qt::ISODate).toLocalTime();
    case QMetaType::QByteArray: {
        size_t size = 0;
        // libpq decodes the escaped text into a buffer it allocates; the bytes are copied into the
        // QByteArray before PQfreemem releases it.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(size));
        PQfreemem(bytes);
        return value;
    }
    default:
        return QString::fromUtf8(text, length);
    }
}

} // namespace

ResultRows readResultRows(const pg_result *result)
{
    ResultRows read;
    const int columns = PQnfields(result);
    const int rows = PQntuples(result);
    QList<Oid> serverTypes;
    for (int c = 0; c < columns; ++c) {
        read.fields << QString::fromUtf8(PQfname(result, c));
        // The Qt type alone cannot tell numeric from float, so the server type is kept for
        // cellValue.
        serverTypes << PQftype(result, c);
        read.types << columnType(serverTypes.last());
    }
    read.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            // QVariant(type) is null but still reports the column's type.
            if (PQgetisnull(result, r, c))
                row.emplaceBack(QVariant(read.types.at(c)));
            else
                row.emplaceBack(cellValue(PQgetvalue(result, r, c), PQgetlength(result, r, c), serverTypes.at(c),
                                          read.types.at(c)));
        }
        read.rows << std::move(row);
    }
    return read;
}

} // namespace norda::db
