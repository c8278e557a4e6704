/*
 * Adds a search by column to the look-ups. ComboBox1 lists the query's fields, each item carrying
 * its field index; ComboBox2 holds the Variante's operators; three radio buttons choose the
 * letter-case mode. AbreConsultaBase wraps the caller's statement in m_consulta, and every reopen
 * rebuilds Q_Pesquisa's SQL from it, so a later ordering keeps the search condition. A search
 * builds the condition with clausulaWhere from the chosen field's server name and type, the
 * operator, the word and the mode, binds its value to the kParametroPalavra parameter, and
 * reopens. Subclasses add lines through linhasExtras and can stop a search through podePesquisar.
 */
#include "TF_PesquisaColunas.h"

#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace norda {

TF_PesquisaColunas::TF_PesquisaColunas(const Variante &variante, QWidget *parent)
    : TF_PesquisaBase(variante.objectName, variante.localizar ? QStringLiteral("B_Localiza") : QStringLiteral("B_Pesquisa"),
                      variante.localizar ? tr("&Localizar") : tr("&Pesquisar"), parent),
      m_variante(variante)
{
    ComboBox1 = new QComboBox(PanelPesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(PanelPesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The operators come from the variant, so the operator that a given index picks depends on the
    // window.
    ComboBox2->addItems(variante.operadores);
    RadioMaiuscula = new QRadioButton(PanelPesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(PanelPesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(PanelPesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    layoutPesquisa->addWidget(ComboBox1);
    layoutPesquisa->addWidget(ComboBox2);
    // Wide enough to read a word however many controls share the panel.
    Word_Search->setMinimumWidth(Word_Search->fontMetrics().horizontalAdvance(u'0') * 24);
    layoutPesquisa->addWidget(Word_Search, 1);
    layoutPesquisa->addWidget(RadioMaiuscula);
    layoutPesquisa->addWidget(RadioMinuscula);
    layoutPesquisa->addWidget(RadioIdentico);

    if (variante.localizar) {
        // "&Localizar" starts disabled and is then enabled exactly while the word is non-empty.
        // Because the menu item clicks the button, F3 also does nothing without a word.
        B_Pesquisa->setEnabled(false);
        connect(Word_Search, &QLineEdit::textChanged, this,
                [this](const QString &palavra) { B_Pesquisa->setEnabled(!palavra.isEmpty()); });
    }
    traduzTextos();
}

void TF_PesquisaColunas::traduzTextos()
{
    TF_PesquisaBase::traduzTextos();
    const QString legenda = m_variante.localizar ? tr("&Localizar") : tr("&Pesquisar");
    B_Pesquisa->setText(legenda);
    menuPesquisa->setText(legenda);
    if (m_variante.localizar)
        B_Pesquisa->setToolTip(tr("Localiza um registro"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
}

int TF_PesquisaColunas::campoEscolhido() const
{
    // The result is the field index stored as the item's data, not the item's row. removeColuna
    // shifts rows: after the item in row 0 is removed, row 0 holds field 1.
    return ComboBox1->currentIndex() < 0 ? -1 : ComboBox1->currentData().toInt();
}

TipoCampo TF_PesquisaColunas::tipoEscolhido() const
{
    const int campo = campoEscolhido();
    // When no column is chosen, the search is treated as text.
    return campo < 0 ? TipoCampo::Texto : tipoCampo(Q_Pesquisa->fieldType(campo));
}

ModoLetra TF_PesquisaColunas::modoLetra() const
{
    return RadioMaiuscula->isChecked() ? ModoLetra::Maiusculas
        : RadioMinuscula->isChecked()  ? ModoLetra::Minusculas
                                       : ModoLetra::Identico;
}

Condicao TF_PesquisaColunas::Predicado(const QString &operador, const QString &valor) const
{
    return norda::Predicado(operador, valor, tipoEscolhido(), modoLetra());
}

void TF_PesquisaColunas::B_LocalizaClick()
{
    // A veto returns before the statement or the parameter is touched.
    if (!podePesquisar())
        return;
    const int campo = campoEscolhido();
    Condicao condicao;
    try {
        // Input that clausulaWhere rejects arrives as ErroFiltro; its message is shown and the
        // query stays as it was.
        condicao = clausulaWhere(campo < 0 ? QString() : Q_Pesquisa->serverFieldName(campo), tipoEscolhido(),
                                 ComboBox2->currentText(), Word_Search->text(), modoLetra());
    } catch (const ErroFiltro &erro) {
        ui::Dialogs::instance().error(erro.message());
        return;
    }
    {
        // The wait cursor covers only the reopen, so it is restored before OK is clicked.
        const CursorEspera espera;
        // The search line comes first, followed by the subclass's lines.
        m_consulta.defineCondicao(QStringList{condicao.texto} + linhasExtras());
        Q_Pesquisa->setParam(QLatin1String(kParametroPalavra), condicao.valor);
        reabre();
    }
    // Exactly one row: OK is clicked at once only when umaLinhaEscolhe is set. More than one row:
    // the first row is made current. No rows: nothing happens.
    if (Q_Pesquisa->rowCount() == 1 && m_variante.umaLinhaEscolhe)
        B_OK->click();
    else if (Q_Pesquisa->rowCount() > 1)
        Q_Pesquisa->first();
}

void TF_PesquisaColunas::AbreConsultaBase(const QString &sql)
{
    // Replaces the whole layout, which drops any earlier condition and ordering.
    m_consulta = ConsultaPesquisa(sql);
    reabre();
}

void TF_PesquisaColunas::reabre()
{
    Q_Pesquisa->setSql(m_consulta.texto());
    Q_Pesquisa->open();
}

void TF_PesquisaColunas::preencheColunas()
{
    // Signals are blocked so that clearing and refilling the list does not fire handlers for the
    // current-item change.
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->clear();
    const QStringList &fields = Q_Pesquisa->fields();
    for (int i = 0; i < fields.size(); ++i)
        ComboBox1->addItem(fields.at(i), i);
}

void TF_PesquisaColunas::removeColuna(const QString &campo)
{
    // findText matches the exact, case-sensitive text; a name that is not listed does nothing.
    const int item = ComboBox1->findText(campo);
    if (item >= 0)
        ComboBox1->removeItem(item);
}

void TF_PesquisaColunas::ordenaPorCampo(int campo)
{
    // -1, such as fieldIndex returns for an unknown name, does nothing.
    if (campo < 0)
        return;
    const CursorEspera espera;
    // Replaces any earlier ORDER BY with the quoted server name of the field.
    m_consulta.defineOrdem(QStringLiteral("ORDER BY ") + nomeQuoted(Q_Pesquisa->serverFieldName(campo)));
    reabre();
}

QString TF_PesquisaColunas::nomeServidor(const QString &campo) const
{
    const int indice = Q_Pesquisa->fieldIndex(campo);
    // An unknown name comes back unchanged.
    return indice < 0 ? campo : Q_Pesquisa->serverFieldName(indice);
}

} // namespace norda
