#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace norda::db {

// The one reading of SQL text in the module, as the server reads it: quoted texts (with ''
// doubled, E'...' with backslash escapes), quoted names, dollar-quoted bodies and comments (block
// comments nest) are pieces read as one; everything else is code.
struct SqlPiece {
    qsizetype end = 0;         // just past the piece (the text's end when it is not closed)
    bool closed = true;        // false when the text ends first ("--" comments included)
    bool lineComment = false;
};

// The piece that opens at i, if one does. Walkers read words whole with sqlWordEnd, so that a "$"
// inside a name (a$b) opens no dollar quote.
std::optional<SqlPiece> sqlPieceAt(const QString &sql, qsizetype i);
// Just past the word (letters, digits, "_", "$") starting at i.
qsizetype sqlWordEnd(const QString &sql, qsizetype i);

// SQL written with named ":param" placeholders: only those in code count; pieces and "::" casts
// are copied as written.
struct NamedSql {
    QString numbered;    // the statement with "$1", "$2", ... in place of the placeholders
    QStringList names;   // the placeholder names in order of appearance (upper case; repeats kept)
};

NamedSql parseNamedSql(const QString &sql);

// The statement with its final ";" separators (in code) made blanks, so that it can stand inside
// another statement.
QString withoutFinalSeparator(const QString &sql);

} // namespace norda::db
