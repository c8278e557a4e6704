#pragma once

#include "PesquisaSql.h"
#include "TF_PesquisaBase.h"

class QComboBox;
class QRadioButton;

namespace norda {

// Look-up on a statement the caller passes: the window wraps it and searches a chosen column with
// an operator and a letter-case mode (the search core of TF_PesquisaGlobal2, TF_PesquisaGlobal5 and
// TF_PesquisaGlobal5Report).
class TF_PesquisaColunas : public TF_PesquisaBase {
    Q_OBJECT
public:
    // The condition that follows the chosen column for an operator and a word.
    Condicao Predicado(const QString &operador, const QString &valor) const;

public Q_SLOTS:
    void B_LocalizaClick();

protected:
    // How the window differs: the order of its operator list, whether its search button is
    // "&Localizar" (enabled only with a word) rather than "&Pesquisar" (always enabled), and whether
    // a search that finds exactly one row picks it at once.
    struct Variante {
        QString objectName;
        QStringList operadores;
        bool localizar;
        bool umaLinhaEscolhe;
    };
    TF_PesquisaColunas(const Variante &variante, QWidget *parent);

    void pesquisa() override { B_LocalizaClick(); }
    void traduzTextos() override;
    // Lines after the search line (the active filter); none by default.
    virtual QStringList linhasExtras() const { return {}; }
    // Checked before a search; false stops it.
    virtual bool podePesquisar() { return true; }

    // Writes the statement layout around the base statement and opens it.
    void AbreConsultaBase(const QString &sql);
    // Reopens the statement as it is now.
    void reabre();
    // Fills the column list with the query's fields (data: the field index).
    void preencheColunas();
    void removeColuna(const QString &campo);
    // Orders the statement by a field of the query, keeping the search condition.
    void ordenaPorCampo(int campo);
    // The server's name of a field given by the caller in any letter case (as given when unknown).
    QString nomeServidor(const QString &campo) const;

    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;
    ConsultaPesquisa m_consulta;

private:
    int campoEscolhido() const;  // field index of the chosen column, -1 when none
    TipoCampo tipoEscolhido() const;
    ModoLetra modoLetra() const;

    Variante m_variante;
};

} // namespace norda
