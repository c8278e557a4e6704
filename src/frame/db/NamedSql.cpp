#include "NamedSql.h"

namespace norda::db {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Index just past a dollar-quote opener "$tag$" at i, or -1 when there is none.
qsizetype dollarTagEnd(const QString &s, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
        ++j;
    if (j < s.size() && s[j] == u'$' && (j == i + 1 || !s[i + 1].isDigit()))
        return j + 1;
    return -1;
}

} // namespace

NamedSql parseNamedSql(const QString &sql)
{
    NamedSql out;
    out.positional.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](qsizetype end) {
        out.positional += QStringView(sql).mid(i, end - i);
        out.numbered += QStringView(sql).mid(i, end - i);
        i = end;
    };
    // Comments are dropped (a blank stands in), so that no quote or colon in them can confuse
    // the driver's own placeholder scan.
    auto skipUntil = [&](qsizetype end) {
        out.positional += u' ';
        out.numbered += u' ';
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            copyUntil(qMin(j + 1, n));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype eol = sql.indexOf(u'\n', i);
            skipUntil(eol < 0 ? n : eol);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            skipUntil(end < 0 ? n : end + 2);
        } else if (c == u'$' && dollarTagEnd(sql, i) > 0) {
            const qsizetype tagEnd = dollarTagEnd(sql, i);
            const QString tag = sql.mid(i, tagEnd - i);
            const qsizetype close = sql.indexOf(tag, tagEnd);
            copyUntil(close < 0 ? n : close + tag.size());
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            copyUntil(i + 2);
        } else if (c == u':' && i + 1 < n && isNameChar(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.positional += u'?';
            out.numbered += u'$' + QString::number(out.names.size());
            i = j;
        } else {
            out.positional += c;
            out.numbered += c;
            ++i;
        }
    }
    return out;
}

} // namespace norda::db
