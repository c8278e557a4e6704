#pragma once

#include <QHash>
#include <QString>

namespace norda::ui {

// The grids' own texts (filter box, column chooser), replaceable by a translation file of the
// deployment: the library data module installs what it reads, keyed by the Portuguese text.
void setGridTexts(QHash<QString, QString> texts);
// The installed text for the key, or the translation of the key when none is installed.
QString gridText(const char *key);

} // namespace norda::ui
