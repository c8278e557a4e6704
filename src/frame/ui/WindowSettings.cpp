/*
 * Saves and restores a window's layout through QSettings in the user scope, under a group built
 * from the database user and the window's objectName. restore() and save() walk the same children
 * and build the same keys. A stored value is found again only while the window, splitter and grid
 * names stay the same. Children with an empty objectName are skipped by both.
 */
#include "WindowSettings.h"

#include "DataGrid.h"
#include "frame/LanguageDispatcher.h"

#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace norda::ui {

namespace {

const QString kOrganization = QStringLiteral("NORDA");
const QString kApplication = QStringLiteral("norda_roteirizacao");

} // namespace

WindowSettings::WindowSettings(QWidget *window, QString user) : m_window(window), m_user(std::move(user)) {}

// The user's slashes become underscores, so a user such as "a/b" gives the single group
// "a_b/<window>" and no extra nesting level.
QString WindowSettings::group() const
{
    // A settings key takes no "/" or "\" of its own.
    QString user = m_user;
    user.replace(u'/', u'_').replace(u'\\', u'_');
    return user + u'/' + m_window->objectName();
}

QString WindowSettings::gridKey(const DataGrid &grid)
{
    // Columns fit their captions, which differ per language: each language keeps its own widths.
    // Portuguese keeps the key of the layouts saved before there was more than one.
    const QString language = LanguageDispatcher::shownLanguage();
    // With shown language "pt", a grid named "orders" is stored under "grid/orders"; with "en",
    // under "grid-en/orders".
    return (language == u"pt" ? QStringLiteral("grid/") : QStringLiteral("grid-%1/").arg(language)) + grid.objectName();
}

void WindowSettings::restore() const
{
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication);
    stored.beginGroup(group());
    const QByteArray geometry = stored.value(QStringLiteral("geometry")).toByteArray();
    // An empty value means nothing was saved, so restoreGeometry is skipped and the window keeps
    // its default size and place.
    if (!geometry.isEmpty())
        m_window->restoreGeometry(geometry);
    for (QSplitter *splitter : m_window->findChildren<QSplitter *>())
        if (!splitter->objectName().isEmpty())
            splitter->restoreState(stored.value(QStringLiteral("splitter/") + splitter->objectName()).toByteArray());
    for (DataGrid *grid : m_window->findChildren<DataGrid *>())
        if (!grid->objectName().isEmpty())
            grid->restoreColumnLayout(stored.value(gridKey(*grid)).toMap());
}

void WindowSettings::save() const
{
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication);
    stored.beginGroup(group());
    stored.setValue(QStringLiteral("geometry"), m_window->saveGeometry());
    for (const QSplitter *splitter : m_window->findChildren<QSplitter *>())
        if (!splitter->objectName().isEmpty())
            stored.setValue(QStringLiteral("splitter/") + splitter->objectName(), splitter->saveState());
    for (const DataGrid *grid : m_window->findChildren<DataGrid *>())
        if (!grid->objectName().isEmpty())
            stored.setValue(gridKey(*grid), grid->columnLayout());
}

} // namespace norda::ui
