#pragma once

#include "TF_PesquisaBase.h"

#include <QVariantList>
#include <optional>

class QRadioButton;

namespace norda {

namespace ui {
class DataGrid;
}

// The caller's statement with its own WordSearch parameter ordered by a clicked column: the
// ordering goes after the statement's own WHERE and ORDER BY, found outside subqueries, quotes and
// comments. A statement without such a split stays as it is. When reopening fails, "Erro no
// filtro!" is shown and the previous statement reopened.
void OrdenaPorColuna(ui::DataGrid *grid, int coluna);

// Look-up on the caller's own statement: the caller puts a statement with a WordSearch parameter
// into Q_Pesquisa, sets ResultField (counted from 1) and WordSearch, and calls Open.
class TF_PesquisaGlobal : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    int ResultField = 1;
    bool WordSearch = false;

    // Field ResultField of the chosen row; null when cancelled.
    QVariant Open();
    // A field (counted from 1) of the row chosen by the last Open.
    QVariant GetResults(int indice) const;

public Q_SLOTS:
    void B_PesquisaClick();

protected:
    void pesquisa() override { B_PesquisaClick(); }
    void traduzTextos() override;
    void FormShow() override;
    void tituloClicado(int coluna) override;

private:
    void ligaPalavra();

    QRadioButton *RadioConteudo;
    QRadioButton *RadioIniciado;
    QRadioButton *RadioFinalizado;
    QVariantList m_resultados;
};

} // namespace norda
