#pragma once

#include "TF_PesquisaColunas.h"

#include <QStringList>
#include <optional>

class QCheckBox;

namespace norda {

// What the caller of TF_PesquisaGlobal5Report sets before Open. Indexes are counted from 0.
struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    // The field that marks a row active (1) or inactive (0); empty when the statement has none.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;  // accepted, not used
    bool utilizaMultiplasSelecao = false;
};

// As TF_PesquisaGlobal5, with the statement in parametrosPesquisa, a selection column for picking
// several rows (the statement's first field SEL) and a filter on the active field.
class TF_PesquisaGlobal5Report : public TF_PesquisaColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // The ResultField value of each picked row; no value when cancelled or on any failure.
    std::optional<QStringList> Open();

public Q_SLOTS:
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    QStringList linhasExtras() const override;
    bool podePesquisar() override;
    void FormShow() override;
    void traduzTextos() override;
    // With multiple selection the double-clicked row is marked before OK.
    void gradeDuploClique() override;

private:
    void LimpaParametros();
    void montaGrade();
    QStringList resultado() const;
    // Sets SEL of every row the grid shows.
    void marca(const std::function<int(int atual)> &valor);
    QColor corDaLinha(int linha) const;

    QWidget *pnlAtivo;
    QCheckBox *chkAtivos;
    QCheckBox *chkInativos;
    QWidget *pnlMultiplasSelecao;
    QToolButton *b_SelecionarTodos;
    QToolButton *b_DesmarcarTodos;
    QToolButton *b_InverterSelecao;
    int m_campoAtivo = -1;  // field index of the active field in the opened statement, -1 when none
    int m_campoSel = -1;
};

} // namespace norda
