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

// Index just past the quoted text or name opened by the quote at i; with backslash escapes in an
// E'...' string.
qsizetype quotedEnd(const QString &s, qsizetype i, bool backslashEscapes)
{
    const QChar quote = s[i];
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (backslashEscapes && s[j] == u'\\') {
            j += 2;
            continue;
        }
        if (s[j] == quote) {
            if (j + 1 < s.size() && s[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size();
}

// Index just past the block comment opened at i; block comments nest.
qsizetype blockCommentEnd(const QString &s, qsizetype i)
{
    int depth = 0;
    qsizetype j = i;
    while (j + 1 < s.size()) {
        if (s[j] == u'/' && s[j + 1] == u'*') {
            ++depth;
            j += 2;
        } else if (s[j] == u'*' && s[j + 1] == u'/') {
            j += 2;
            if (--depth == 0)
                return j;
        } else {
            ++j;
        }
    }
    return s.size();
}

// True when the quote at i opens an E'...' string: an E right before it that does not end a name.
bool escapeStringAt(const QString &s, qsizetype i)
{
    return i >= 1 && (s[i - 1] == u'E' || s[i - 1] == u'e') && (i < 2 || !isNameChar(s[i - 2]));
}

// Index just past the quoted text, quoted name, comment or dollar-quoted body starting at i, or -1
// when none starts there.
qsizetype pieceEnd(const QString &sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    if (c == u'\'')
        return quotedEnd(sql, i, escapeStringAt(sql, i));
    if (c == u'"')
        return quotedEnd(sql, i, false);
    if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
        const qsizetype eol = sql.indexOf(u'\n', i);
        return eol < 0 ? n : eol;
    }
    if (c == u'/' && i + 1 < n && sql[i + 1] == u'*')
        return blockCommentEnd(sql, i);
    if (c == u'$' && dollarTagEnd(sql, i) > 0) {
        const qsizetype tagEnd = dollarTagEnd(sql, i);
        const QString tag = sql.mid(i, tagEnd - i);
        const qsizetype close = sql.indexOf(tag, tagEnd);
        return close < 0 ? n : close + tag.size();
    }
    return -1;
}

// Index just past the word starting at i; a "$" inside a name (a$b) opens no dollar quote.
qsizetype wordEnd(const QString &sql, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < sql.size() && (isNameChar(sql[j]) || sql[j] == u'$'))
        ++j;
    return j;
}

} // namespace

NamedSql parseNamedSql(const QString &sql)
{
    NamedSql out;
    out.numbered.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](qsizetype end) {
        out.numbered += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (const qsizetype end = pieceEnd(sql, i); end >= 0) {
            copyUntil(end);
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            copyUntil(i + 2);
        } else if (c == u':' && i + 1 < n && isNameChar(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.numbered += u'$' + QString::number(out.names.size());
            i = j;
        } else if (isNameChar(c)) {
            copyUntil(wordEnd(sql, i));
        } else {
            out.numbered += c;
            ++i;
        }
    }
    return out;
}

QString withoutFinalSeparator(const QString &sql)
{
    qsizetype lastSeparator = -1;
    qsizetype i = 0;
    while (i < sql.size()) {
        if (const qsizetype end = pieceEnd(sql, i); end >= 0) {
            i = end;
        } else {
            if (sql[i] == u';')
                lastSeparator = i;
            else if (!sql[i].isSpace())
                lastSeparator = -1;
            i = isNameChar(sql[i]) ? wordEnd(sql, i) : i + 1;
        }
    }
    if (lastSeparator < 0)
        return sql;
    QString out = sql;
    out[lastSeparator] = u' ';
    return withoutFinalSeparator(out);
}

} // namespace norda::db
