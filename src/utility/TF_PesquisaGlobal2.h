#pragma once

#include "TF_PesquisaColunas.h"

namespace norda {

// Look-up on a statement passed to Open: a search by column, operator and letter case; a title
// click orders by that column; a search that finds one row keeps the window open.
class TF_PesquisaGlobal2 : public TF_PesquisaColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    // Indexes are counted from 1. The value of field ResultField of the chosen row; null when
    // cancelled.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

protected:
    TF_PesquisaGlobal2(const Variante &variante, QWidget *parent);

    QVariant abre(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                  const QString &orderField);
    // Fields left out of the column list and the grid.
    virtual QStringList camposOcultos() const { return {}; }
    void FormShow() override;
    void tituloClicado(int coluna) override;
};

} // namespace norda
