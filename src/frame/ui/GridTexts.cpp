/*
 * Keeps one process-wide table of replacement texts for the grids and looks keys up in it, falling
 * back to Qt's translation in the DataGrid context.
 */
#include "GridTexts.h"

#include <QCoreApplication>

namespace norda::ui {

namespace {
QHash<QString, QString> &installed()
{
    static QHash<QString, QString> texts;
    return texts;
}
} // namespace

void setGridTexts(QHash<QString, QString> texts) { installed() = std::move(texts); }

QString gridText(const char *key)
{
    const QString text = installed().value(QString::fromUtf8(key));
    // A key that is installed with an empty text also falls back to the translation.
    return text.isEmpty() ? QCoreApplication::translate("norda::ui::DataGrid", key) : text;
}

} // namespace norda::ui
