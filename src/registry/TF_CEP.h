#pragma once

#include "utility/TF_ExpedicaoLogin.h"

class QAction;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace norda::registry {

// The last postal code found by Consulta.
struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;  // 00000-000
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// Postal-code lookup: by code (Consulta) or by address (the window, Pesquisa; "&Cancela" and Esc
// close it as Cancel). Every town and postal code obtained is copied into the suite's own tables.
class TF_CEP : public TFilter {
    Q_OBJECT
public:
    enum { Encontrado = 0, NaoEncontrado = -1, Cancelado = -2, Falha = 9 };

    explicit TF_CEP(QWidget *parent = nullptr);

    // 0 found, -1 not found, 9 failure.
    int Consulta(const QString &cep);
    // Search by address in the window, then Consulta of the chosen row; -2 when cancelled.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();

    TDadosCEP Dados;

public Q_SLOTS:
    void B_LocalizaClick();
    void B_OKClick();
    void cxGrid1DBTableView1DblClick();
    void OK1Click();
    void Pesquisar1Click();
    void Cancela1Click();

private:
    void upperCaseEdit(QLineEdit *edit);

    QLineEdit *edtMunic;
    QLineEdit *edtUf;
    QLineEdit *edtEnd;
    QLineEdit *edtBairro;
    QSpinBox *spnLimite;
    QTableView *cxGrid1DBTableView1;
    QStandardItemModel *CDS;
    QToolButton *B_Localiza;
    QMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *OK1;
    QAction *Cancela1;
};

} // namespace norda::registry
