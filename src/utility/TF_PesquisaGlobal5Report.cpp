/*
 * A report look-up that the caller drives through parametrosPesquisa, cleared after each Open.
 * Open opens the Sql, finds the active field (the one named, else ATIVO) and the SEL field, builds
 * the grid, and returns ResultField's values as text: the current row's value, or with multiple
 * selection the values of the rows whose SEL is 1. When the active field exists, two check boxes
 * add a condition through linhasExtras, each click searches again, and rows whose active value is
 * not 1 are drawn in red. FormShow resets the boxes and runs the first search; the selection
 * buttons rewrite SEL over the displayed rows.
 */
#include "TF_PesquisaGlobal5Report.h"

#include "TF_PesquisaGlobal5.h"
#include "frame/db/Dataset.h"
#include "frame/ui/CellText.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace norda {

namespace {

// At most this many data fields are shown in the grid.
constexpr int kColunasDados = 9;
// The field that marks a row for multiple selection; 1 means marked.
const QString kSel = QStringLiteral("SEL");

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TF_PesquisaColunas({QStringLiteral("F_PesquisaGlobal5Report"), TF_PesquisaGlobal5::operadores(), true, true},
                         parent)
{
    grid->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // The grid sorts by its own titles here.
    grid->view()->setSortingEnabled(true);

    pnlAtivo = new QWidget(PanelPesquisa);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto *ativoLayout = new QHBoxLayout(pnlAtivo);
    ativoLayout->setContentsMargins(0, 0, 0, 0);
    ativoLayout->addWidget(chkAtivos);
    ativoLayout->addWidget(chkInativos);
    layoutPesquisa->addWidget(pnlAtivo);
    // Each click searches again; podePesquisar stops the search when both boxes are clear.
    connect(chkAtivos, &QCheckBox::clicked, this, [this] { ui::guarded([this] { B_LocalizaClick(); }); });
    connect(chkInativos, &QCheckBox::clicked, this, [this] { ui::guarded([this] { B_LocalizaClick(); }); });

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto *selecaoLayout = new QHBoxLayout(pnlMultiplasSelecao);
    selecaoLayout->setContentsMargins(0, 0, 0, 0);
    // Builds a selection button whose click runs handler through ui::connectGuarded.
    auto botao = [&](const QString &nome, void (TF_PesquisaGlobal5Report::*handler)()) {
        auto *button = new QToolButton(pnlMultiplasSelecao);
        button->setObjectName(nome);
        selecaoLayout->addWidget(button);
        ui::connectGuarded(button, &QToolButton::clicked, this, handler);
        return button;
    };
    b_SelecionarTodos = botao(QStringLiteral("b_SelecionarTodos"), &TF_PesquisaGlobal5Report::b_SelecionarTodosClick);
    b_DesmarcarTodos = botao(QStringLiteral("b_DesmarcarTodos"), &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick);
    b_InverterSelecao = botao(QStringLiteral("b_InverterSelecao"), &TF_PesquisaGlobal5Report::b_InverterSelecaoClick);
    selecaoLayout->addStretch(1);
    workLayout()->addWidget(pnlMultiplasSelecao);

    // The highlighted row: white on dark blue.
    QPalette palette = grid->view()->palette();
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    grid->view()->setPalette(palette);
    // The text color of each row comes from corDaLinha.
    grid->setRowTextColor([this](int linha) { return corDaLinha(linha); });

    LimpaParametros();
    traduzTextos();
}

void TF_PesquisaGlobal5Report::traduzTextos()
{
    TF_PesquisaColunas::traduzTextos();
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    const std::pair<QToolButton *, QString> botoes[] = {{b_SelecionarTodos, tr("Selecionar Todos")},
                                                        {b_DesmarcarTodos, tr("Desmarcar Todos")},
                                                        {b_InverterSelecao, tr("Inverter Seleção")}};
    for (const auto &[botao, texto] : botoes) {
        botao->setText(texto);
        botao->setToolTip(texto);
    }
}

void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> resultadoFinal;
    try {
        const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
        // Whether the selection buttons are shown is decided again on every Open.
        pnlMultiplasSelecao->setVisible(multipla);
        AbreConsultaBase(parametrosPesquisa.Sql);
        // Here the panel and the search are always shown, whatever style earlier calls used.
        PanelPesquisa->show();
        B_Pesquisa->show();
        menuPesquisa->setEnabled(true);

        // The active field counts only when the statement has it: the one named, or else ATIVO.
        const QString ativo = parametrosPesquisa.nomeCampoAtivo.trimmed().isEmpty()
            ? QStringLiteral("ATIVO")
            : parametrosPesquisa.nomeCampoAtivo.trimmed();
        m_campoAtivo = Q_Pesquisa->fieldIndex(ativo);
        m_campoSel = Q_Pesquisa->fieldIndex(kSel);
        // The boxes, the extra condition and the red rows all depend on the active field being
        // present.
        pnlAtivo->setVisible(m_campoAtivo >= 0);

        montaGrade();
        // Here the parameters are used directly as list indexes, counted from 0. An empty QVariant
        // gives 0, the first item.
        ComboBox1->setCurrentIndex(parametrosPesquisa.DefaultField.toInt());
        ComboBox2->setCurrentIndex(parametrosPesquisa.DefaultOperator.toInt());
        if (mostraModal()) {
            resultadoFinal = resultado();
            LimpaParametros();
        }
        Q_Pesquisa->close();
    } catch (const std::exception &) {
        Q_Pesquisa->close();
        // A std::exception ends in nullopt rather than propagating.
        resultadoFinal.reset();
    }
    // Parameters are cleared on cancel and on error too, so each Open needs them filled again.
    if (!resultadoFinal)
        LimpaParametros();
    return resultadoFinal;
}

void TF_PesquisaGlobal5Report::montaGrade()
{
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    preencheColunas();
    if (m_campoAtivo >= 0)
        removeColuna(Q_Pesquisa->fields().at(m_campoAtivo));
    // Up to nine data fields, before the active field.
    QList<ui::DataGrid::Column> colunas;
    if (multipla)
        colunas << ui::DataGrid::Column{kSel, QString(), 41, {}, true};
    const QStringList &fields = Q_Pesquisa->fields();
    int dados = 0;
    // The loop stops at the active field or after nine data fields. For fields A, B, ATIVO, C,
    // only A and B are shown. SEL is skipped wherever it stands and is not counted.
    for (int i = 0; i < fields.size() && dados < kColunasDados; ++i) {
        if (i == m_campoAtivo)
            break;
        if (multipla && i == m_campoSel)
            continue;
        colunas << ui::DataGrid::Column{fields.at(i), fields.at(i)};
        ++dados;
    }
    grid->setColumns(colunas);
    QHeaderView *header = grid->view()->horizontalHeader();
    // The count is taken before SEL is removed from the list, so two data fields plus SEL still
    // make 3 and the columns stretch.
    if (ComboBox1->count() > 3) {
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    } else {
        header->setSectionResizeMode(QHeaderView::Stretch);
        if (multipla)
            header->setSectionResizeMode(0, QHeaderView::Fixed);
    }
    removeColuna(kSel);
}

void TF_PesquisaGlobal5Report::FormShow()
{
    Word_Search->setFocus();
    Word_Search->selectAll();
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // The first search runs with Ativos only.
    B_LocalizaClick();
}

bool TF_PesquisaGlobal5Report::podePesquisar()
{
    // The check applies only while the boxes are shown.
    if (!pnlAtivo->isHidden() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::Dialogs::instance().information(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return false;
    }
    return true;
}

QStringList TF_PesquisaGlobal5Report::linhasExtras() const
{
    if (pnlAtivo->isHidden())
        return {};
    // Adds one line built from the active field's server name and type and the two boxes.
    return {clausulaAtivo(Q_Pesquisa->serverFieldName(m_campoAtivo), tipoCampo(Q_Pesquisa->fieldType(m_campoAtivo)),
                          chkAtivos->isChecked(), chkInativos->isChecked())};
}

QStringList TF_PesquisaGlobal5Report::resultado() const
{
    const int campo = parametrosPesquisa.ResultField.toInt();
    // Here ResultField is a 0-based field index; a value out of range throws.
    if (campo < 0 || campo >= Q_Pesquisa->fields().size())
        throw NordaError(QStringLiteral("ResultField"));
    QStringList valores;
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        // Without multiple selection, the result is the current row's value, or an empty list when
        // the query is past its last row.
        if (!Q_Pesquisa->eof())
            valores << ui::cellText(Q_Pesquisa->value(Q_Pesquisa->recNo(), campo));
        return valores;
    }
    // A single row is returned whether or not it is marked.
    if (Q_Pesquisa->rowCount() == 1)
        return {ui::cellText(Q_Pesquisa->value(0, campo))};
    for (int linha = 0; linha < Q_Pesquisa->rowCount(); ++linha)
        if (Q_Pesquisa->value(linha, kSel).toInt() == 1)
            valores << ui::cellText(Q_Pesquisa->value(linha, campo));
    return valores;
}

void TF_PesquisaGlobal5Report::marca(const std::function<int(int)> &valor)
{
    // With no displayed rows, nothing is marked.
    if (grid->displayedRowCount() == 0)
        return;
    const int atual = Q_Pesquisa->recNo();
    // Only the rows the grid displays are rewritten; the current row is then restored.
    for (int linha : grid->rowsInDisplayOrder())
        Q_Pesquisa->setValue(linha, kSel, valor(Q_Pesquisa->value(linha, kSel).toInt()));
    Q_Pesquisa->setRecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { marca([](int) { return 1; }); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { marca([](int) { return 0; }); }
// 1 becomes 0; any other value, such as 0 or null, becomes 1.
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() { marca([](int atual) { return atual == 1 ? 0 : 1; }); }

void TF_PesquisaGlobal5Report::gradeDuploClique()
{
    if (Q_Pesquisa->isEmpty())
        return;
    if (parametrosPesquisa.utilizaMultiplasSelecao && !Q_Pesquisa->eof())
        Q_Pesquisa->setValue(Q_Pesquisa->recNo(), kSel, 1);
    B_OK->click();
}

QColor TF_PesquisaGlobal5Report::corDaLinha(int linha) const
{
    // Any active value whose text is not 1, such as 0, an empty value or N, turns the row red
    // while the boxes are shown.
    if (!pnlAtivo->isHidden() && m_campoAtivo >= 0 && ui::cellText(Q_Pesquisa->value(linha, m_campoAtivo)) != u'1')
        return Qt::red;
    return Qt::black;
}

} // namespace norda
