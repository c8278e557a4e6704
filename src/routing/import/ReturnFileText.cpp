/*
 * Shared text helpers for the return readers: they split Windows-1252 bytes into lines, trim
 * fields, and read decimal and order numbers strictly, returning none instead of guessing.
 */
#include "ReturnFileText.h"

#include "RoadnetReturnFile.h"
#include "frame/Cp1252.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace norda::routing::import {

QStringList returnFileLines(const QByteArray &bytes)
{
    // PostgreSQL text holds no NUL: refused here, in plain words, before any value reaches a statement.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        throw ReturnFileError(QCoreApplication::translate("norda::routing::import::ReturnFileText",
                                                          "Linha %1: o arquivo tem um caractere nulo (NUL), que um "
                                                          "arquivo de retorno não pode ter.")
                                  .arg(bytes.first(nul).count('\n') + 1));
    const QString text = fromCp1252(bytes);
    QStringList lines;
    qsizetype start = 0;
    // Empty lines in the middle are kept, but a final LF starts no line, because the loop stops
    // once start reaches the end. "a\r\n\nb\n" gives "a", "" and "b"; an empty text gives no
    // lines.
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView content = QStringView(text).sliced(start, end - start);
        if (content.endsWith(u'\r'))
            content.chop(1);
        lines << content.toString();
        start = end + 1;
    }
    return lines;
}

QStringView trimmedField(QStringView field)
{
    qsizetype begin = 0, end = field.size();
    // Every character at or below the space (the space and control characters) is trimmed; other
    // blanks such as the no-break space are kept.
    while (begin < end && field.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && field.at(end - 1).unicode() <= u' ')
        --end;
    return field.sliced(begin, end - begin);
}

std::optional<double> decimalNumber(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$)"));
    if (!pattern.match(text.toString()).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> orderNumber(QStringView text)
{
    const std::optional<double> value = decimalNumber(text);
    // Whole means equal to its truncation, so "200510.0" and "2e5" are accepted while "200510.5"
    // is not. The limits are those of int.
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<int>::min()
        || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

} // namespace norda::routing::import
