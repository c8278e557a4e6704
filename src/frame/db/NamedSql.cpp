/*
 * Walks SQL text the way the server tokenizes it, so that placeholders and separators are looked
 * for only in code. sqlPieceAt recognizes where a quoted text or name, a comment or a
 * dollar-quoted body starts and returns where it ends. parseNamedSql and withoutFinalSeparator
 * both step over such pieces whole and over words with sqlWordEnd, so nothing inside them is taken
 * for syntax.
 */
#include "NamedSql.h"

#include <QList>

namespace norda::db {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Index just past a dollar-quote opener "$tag$" at i, or -1 when there is none.
qsizetype dollarTagEnd(const QString &s, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
        ++j;
    // An empty tag "$$" is accepted; a tag may not start with a digit, so "$1$" opens nothing
    // while "$a1$" does.
    if (j < s.size() && s[j] == u'$' && (j == i + 1 || !s[i + 1].isDigit()))
        return j + 1;
    return -1;
}

// The quoted text or name opened by the quote at i; with backslash escapes in an E'...' string.
SqlPiece quoted(const QString &s, qsizetype i, bool backslashEscapes)
{
    const QChar quote = s[i];
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (backslashEscapes && s[j] == u'\\') {
            j += 2;
            continue;
        }
        if (s[j] == quote) {
            // A doubled quote stands for one quote inside the piece, so 'it''s' is read as one
            // text.
            if (j + 1 < s.size() && s[j + 1] == quote) {
                j += 2;
                continue;
            }
            return {j + 1};
        }
        ++j;
    }
    return {s.size(), false};
}

// The block comment opened at i; block comments nest.
SqlPiece blockComment(const QString &s, qsizetype i)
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
                return {j};
        } else {
            ++j;
        }
    }
    return {s.size(), false};
}

// True when the quote at i opens an E'...' string: an E right before it that does not end a name.
bool escapeStringAt(const QString &s, qsizetype i)
{
    // The E must stand alone: in "typE'x'" it ends a name and the text takes no backslash escapes.
    return i >= 1 && (s[i - 1] == u'E' || s[i - 1] == u'e') && (i < 2 || !isNameChar(s[i - 2]));
}

} // namespace

std::optional<SqlPiece> sqlPieceAt(const QString &sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    if (c == u'\'')
        return quoted(sql, i, escapeStringAt(sql, i));
    if (c == u'"')
        return quoted(sql, i, false);
    if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
        const qsizetype eol = sql.indexOf(u'\n', i);
        // The piece stops before the newline, which is then read as code; a comment running to the
        // end of the text is marked unclosed.
        return SqlPiece{eol < 0 ? n : eol, eol >= 0, true};
    }
    if (c == u'/' && i + 1 < n && sql[i + 1] == u'*')
        return blockComment(sql, i);
    if (const qsizetype tagEnd = c == u'$' ? dollarTagEnd(sql, i) : -1; tagEnd > 0) {
        const QString tag = sql.mid(i, tagEnd - i);
        // The body ends at the next occurrence of the same tag, so "$a$ x $b$ y $a$" is one piece.
        const qsizetype close = sql.indexOf(tag, tagEnd);
        return close < 0 ? SqlPiece{n, false} : SqlPiece{close + tag.size()};
    }
    return std::nullopt;
}

qsizetype sqlWordEnd(const QString &sql, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < sql.size() && (isNameChar(sql[j]) || sql[j] == u'$'))
        ++j;
    return j;
}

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
        if (const std::optional<SqlPiece> piece = sqlPieceAt(sql, i)) {
            copyUntil(piece->end);
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            copyUntil(i + 2);
        } else if (c == u':' && i + 1 < n && isNameChar(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            // Each occurrence gets its own number, even for a repeated name: "a = :id or b = :id"
            // becomes "$1" and "$2", both named ID.
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.numbered += u'$' + QString::number(out.names.size());
            i = j;
        } else if (isNameChar(c)) {
            copyUntil(sqlWordEnd(sql, i));
        } else {
            out.numbered += c;
            ++i;
        }
    }
    return out;
}

QString withoutFinalSeparator(const QString &sql)
{
    QList<qsizetype> finalSeparators;  // the ";" after the last other code character
    qsizetype i = 0;
    while (i < sql.size()) {
        if (const std::optional<SqlPiece> piece = sqlPieceAt(sql, i)) {
            i = piece->end;
            continue;
        }
        if (sql[i] == u';')
            finalSeparators << i;
        else if (!sql[i].isSpace())
            finalSeparators.clear();
        i = isNameChar(sql[i]) ? sqlWordEnd(sql, i) : i + 1;
    }
    QString out = sql;
    for (const qsizetype separator : finalSeparators)
        out[separator] = u' ';
    return out;
}

} // namespace norda::db
