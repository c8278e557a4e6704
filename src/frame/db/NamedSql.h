#pragma once

#include <QString>
#include <QStringList>

namespace norda::db {

// SQL written with named ":param" placeholders, rewritten to positional "?" markers.
// Quoted texts, quoted names, dollar-quoted bodies and "::" casts are left alone; comments are
// dropped.
struct NamedSql {
    QString positional;  // the statement with every placeholder replaced by "?"
    QString numbered;    // the same with "$1", "$2", ... as the server's PREPARE takes them
    QStringList names;   // the placeholder names in order of appearance (upper case; repeats kept)
};

NamedSql parseNamedSql(const QString &sql);

} // namespace norda::db
