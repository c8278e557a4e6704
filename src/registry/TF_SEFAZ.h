#pragma once

#include "CadastroSefaz.h"
#include "TXMLCadastro.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace norda::registry {

class TF_CEP;

// The single registration query. ConsultaCNPJ runs it without showing the window; ConsultaNovoCNPJ
// shows the window so that the user picks the state and confirms the address.
class TF_SEFAZ : public QDialog {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QWidget *parent = nullptr);
    ~TF_SEFAZ() override;

    int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF);
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ);
    void ConsultaCadastro(const QString &documento, const QString &uf, TXMLCadastro &reply);
    void Inicializa(double CodigoEmpresa);
    QString NomeDocumento() const;
    static QString GetValueTag(const QString &sTag, const QString &sXML);
    static bool FindString(const QString &sSubString, const QString &sString);

    const TXMLCadastro &XMLCadastro() const { return m_cadastro.XMLCadastro; }
    // The query itself, which the multi-query window drives without showing this window.
    CadastroSefaz &cadastro() { return m_cadastro; }

public Q_SLOTS:
    void cxButton1Click();
    void b_confirmarClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void mostraProgresso(const QString &text);
    void mostraCadastro();

    CadastroSefaz m_cadastro;
    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    std::unique_ptr<TF_CEP> _F_CEP;
    int v_Height = 0;

    QComboBox *cmbUF;
    QLabel *LTipoDocumento;
    QLineEdit *edDocumento;
    QLabel *LProgresso;
    QPushButton *cxButton1;
    QFrame *Panel1;
    QLabel *L_nome;
    QRadioButton *R_endereco1;
    QRadioButton *R_endereco2;
    QLabel *L_cep;
    QPushButton *b_confirmar;
};

} // namespace norda::registry
