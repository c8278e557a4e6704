#pragma once

#include <QString>
#include <QVariant>

namespace norda {

// Text helpers shared by every window; none touches the database.
QString soNumeros(const QString &text);
QString removeAcentos(const QString &text, bool removeSpecials);
QString espacos(int count);
// The first `count` characters (code points: a character outside the Basic Multilingual Plane is
// one character and is never cut in half).
QString primeirosCaracteres(const QString &text, int count);
QString trocaCaractere(const QString &text, QChar character, QChar replacement);
QVariant nvlVariant(const QVariant &value, const QVariant &fallback);
// Replaces every occurrence, left to right, without rescanning replaced text.
QString substituiTexto(const QString &text, const QString &searched, const QString &replacement);

} // namespace norda
