#pragma once

#include <QString>

class QWidget;

namespace norda::ui {

class DataGrid;

// What a user arranged in a window, remembered between sessions in the user's settings (QSettings,
// "NORDA"/"norda_roteirizacao"), under the database user and the window's objectName: the window's
// size and place, the state of every named QSplitter and the width and position of every column of
// every named DataGrid (the columns per language of the texts shown).
class WindowSettings {
public:
    WindowSettings(QWidget *window, QString user);

    // Applies what was remembered; a window never saved keeps its defaults.
    void restore() const;
    void save() const;

private:
    QString group() const;
    static QString gridKey(const DataGrid &grid);

    QWidget *m_window;
    QString m_user;
};

} // namespace norda::ui
