#pragma once

#include "IntegracaoMonitoramento.h"
#include "frame/TF_Single_Form5.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace norda {

// The trip-monitoring window: one operation at a time against the company's monitoring service
// (Ravex, Trafegus or the Pathfind API), with its log. Callers set the work (company, order or
// load), hide the panels when it runs one operation on their behalf, show it, call the
// operation's handler and then show it modally so the user reads the log.
class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoMonitoramentoViagens(QWidget *parent = nullptr);

    monitoring::IntegracaoMonitoramento &integracao() { return m_integracao; }

    // The vehicle "Envia Carga" registers (the caller's current vehicle).
    int vCodigoEquipamento = 0;

    QFrame *pnlRomaneio;
    QLabel *lblRomaneio;
    QFrame *pnlOperacoes;
    QPushButton *btn_Envia;
    QPushButton *btnCorrige;
    QPushButton *btnCancela;
    QPushButton *btnEnviaCarga;
    QPushButton *btnProcessaRetorno;
    QPushButton *btnCancelaRota;
    QPushButton *btnEnviaPedidos;
    QPushButton *Button1;
    QTextEdit *memoRetorno;

    void exibirLog(const QString &texto, monitoring::CorLog cor);

    // Opens the window on a load of the company for its load-level operations: the load's header
    // and the operations panel shown.
    void abreRomaneio(int codigoEmpresa, qint64 sequencialRomaneio);

public Q_SLOTS:
    void FormShow();
    void btn_EnviaClick();
    void btnCorrigeClick();
    void btnCancelaClick();
    void btnEnviaCargaClick();
    void btnEnviaPedidosClick();
    void btnProcessaRetornoClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs an operation button's step; one that wrote nothing to the log says it had nothing to do.
    void executaDizendo(QPushButton *botao, const QString &acao, const std::function<void()> &operacao);
    void OperacaoEnvia(const QString &letra, double idApi);
    void OperacaoResolve(const QString &letra, double idApi);
    void OperacaoCancela(const QString &letra, double idApi);
    void OperacaoEnviaCarga(const QString &letra, double idApi);
    void OperacaoEnviaPedido(const QString &letra, double idApi);
    void OperacaoRoteirizadorRetorno(const QString &letra, double idApi);

    monitoring::IntegracaoMonitoramento m_integracao;
    bool m_mostrada = false;
};

} // namespace norda
