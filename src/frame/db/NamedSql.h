#pragma once

#include <QString>
#include <QStringList>

namespace norda::db {

// SQL written with named ":param" placeholders, read once as the server reads it: quoted texts
// (with '' doubled, E'...' with backslash escapes), quoted names, dollar-quoted bodies, comments
// (nested /* */ too) and "::" casts are copied as written. Only placeholders outside them count.
struct NamedSql {
    QString numbered;    // the statement with "$1", "$2", ... in place of the placeholders
    QStringList names;   // the placeholder names in order of appearance (upper case; repeats kept)
};

NamedSql parseNamedSql(const QString &sql);

// The statement with its final ";" separators (outside quotes and comments) made blanks, so that
// it can stand inside another statement.
QString withoutFinalSeparator(const QString &sql);

} // namespace norda::db
