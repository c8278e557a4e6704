#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace norda {

// The module's explicit formats: short date "dd/MM/yyyy" and Brazilian number separators unless
// changed. Files, captions and texts use these, never the machine's locale by accident.
struct FormatSettings {
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");
    QString longTimeFormat = QStringLiteral("HH:mm:ss");
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';

    static FormatSettings &current();

    QString formatDate(const QDate &date) const;
    // Date, plus the time when it is not midnight.
    QString formatDateTime(const QDateTime &dateTime) const;
    // Plain number text with the decimal separator and no thousands grouping (shortest form).
    QString formatNumber(double value) const;
    // Number by a picture: "#" optional digit, "0" required digit, "," thousands grouping, "."
    // decimal point; other characters before or after the digits are copied ("Total:,0").
    // Rounds half away from zero.
    QString formatFloat(const QString &picture, double value) const;
    // The same two for an exact plain decimal text ("-12345678901234567890123.45"), digit for digit.
    QString formatNumber(const QString &decimal) const;
    QString formatFloat(const QString &picture, const QString &decimal) const;
};

} // namespace norda
