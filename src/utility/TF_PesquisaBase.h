#pragma once

#include "TF_ExpedicaoLogin.h"

class QAction;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace norda {

namespace db {
class Dataset;
}
namespace ui {
class DataGrid;
}

// pgSingle: browse only, no search panel; pgWordSearch: search panel shown.
enum pgStyle { pgSingle, pgWordSearch };

// Frame of the look-up windows: "&OK", "&Cancela" and the search button on the tool bar, the
// search panel with the word, the grid over the window's query, and the menu of the grid
// (search F3, OK Enter, Cancela Esc). Enter belongs to the grid (OK) and to the word (search).
// Created once, hidden, and reused for every look-up.
class TF_PesquisaBase : public TFilter {
    Q_OBJECT
public:
    db::Dataset *Q_Pesquisa;

public Q_SLOTS:
    void B_OKClick();

protected:
    // botaoPesquisa: objectName and caption of the search button and of its menu item.
    TF_PesquisaBase(const QString &objectName, const QString &botaoPesquisa, const QString &legendaPesquisa,
                    QWidget *parent);

    // The search (button, menu item, Enter in the word).
    virtual void pesquisa() = 0;
    // Runs when the window is shown, once the event loop runs (a search may close the window).
    virtual void FormShow() {}
    // A click on the grid's column title.
    virtual void tituloClicado(int coluna) { Q_UNUSED(coluna); }
    // A double click on a row: OK when the grid is not empty.
    virtual void gradeDuploClique();

    // Shows every field of the query in the grid, but the hidden ones (upper-case names).
    void mostraCampos(const QStringList &ocultos = {});
    // Starts a look-up: the result is cleared and the window shown modally; true for OK.
    bool mostraModal();
    // The current row's value of a field, null when there is none.
    QVariant valorAtual(int campo) const;

    // Sets every text of the window in the module's current language; the windows live from the
    // module's load, before the language is chosen, and follow each change of it.
    virtual void traduzTextos();
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QToolButton *B_Pesquisa;  // "&Pesquisar" or "&Localizar"
    QWidget *PanelPesquisa;
    QHBoxLayout *layoutPesquisa;
    QLineEdit *Word_Search;
    ui::DataGrid *grid;
    QAction *menuPesquisa;
    QAction *menuOK;
    QAction *menuCancela;
};

// Shows the waiting cursor for its lifetime.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

} // namespace norda
