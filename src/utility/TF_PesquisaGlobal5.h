#pragma once

#include "TF_PesquisaGlobal2.h"

namespace norda {

// As TF_PesquisaGlobal2, with an ordering field, "&Localizar" enabled only with a word, a search
// that finds one row picking it at once, and the field ROWID kept out of the columns.
class TF_PesquisaGlobal5 : public TF_PesquisaGlobal2 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField = {});

    // The operator list of this window and of TF_PesquisaGlobal5Report.
    static QStringList operadores();

protected:
    QStringList camposOcultos() const override { return {QStringLiteral("ROWID")}; }
    void FormShow() override;
};

} // namespace norda
