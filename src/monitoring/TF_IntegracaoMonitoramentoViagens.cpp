/*
 * Builds the monitoring window in code: a load header, a row of operation buttons of which only
 * Envia, Resolve and Cancela start visible, and a read-only log. The integration object is built
 * with a callback that sends each of its log lines to exibirLog, and with a dialog it asks before
 * re-sending an object whose last send has an unknown outcome. Each button hands its operation to
 * the integration's executaBotao. The operation then calls a monitoring free function with the
 * integration's current letra and vIdApi. The parameters are opened once, on the first show.
 */
#include "TF_IntegracaoMonitoramentoViagens.h"

#include "ImportacaoRotasRavex.h"
#include "OperacoesMonitoramento.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace norda {

using monitoring::CorLog;

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QWidget *parent)
    : TF_Single_Form5(parent), m_integracao([this](const QString &texto, CorLog cor) { exibirLog(texto, cor); })
{
    // Consulted before an Envia re-sends an object whose previous send may have reached the
    // service; a "no" refuses the re-send.
    m_integracao.confirmaReenvio = [] {
        return ui::Dialogs::instance().question(tr("O envio anterior pode ter chegado ao serviço. Enviar novamente?"));
    };
    setObjectName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    setWindowTitle(tr("Integração Monitoramento de Viagens"));
    resize(760, 560);

    pnlRomaneio = new QFrame(this);
    pnlRomaneio->setObjectName(QStringLiteral("pnlRomaneio"));
    auto *cabecalho = new QHBoxLayout(pnlRomaneio);
    lblRomaneio = new QLabel(pnlRomaneio);
    lblRomaneio->setObjectName(QStringLiteral("lblRomaneio"));
    cabecalho->addWidget(lblRomaneio, 1);
    workLayout()->addWidget(pnlRomaneio);

    pnlOperacoes = new QFrame(this);
    pnlOperacoes->setObjectName(QStringLiteral("pnlOperacoes"));
    auto *operacoes = new QHBoxLayout(pnlOperacoes);
    // Creates each button with an object name and initial visibility, and appends it to the
    // operations row in call order.
    auto botao = [&](const char *nome, const QString &texto, bool visivel) {
        auto *b = new QPushButton(texto, pnlOperacoes);
        b->setObjectName(QString::fromLatin1(nome));
        b->setVisible(visivel);
        operacoes->addWidget(b);
        return b;
    };
    btn_Envia = botao("btn_Envia", tr("Envia"), true);
    btnCorrige = botao("btnCorrige", tr("Resolve"), true);
    btnCancela = botao("btnCancela", tr("Cancela"), true);
    btnEnviaCarga = botao("btnEnviaCarga", tr("Envia Carga"), false);
    btnProcessaRetorno = botao("btnProcessaRetorno", tr("Processa Retorno"), false);
    btnCancelaRota = botao("btnCancelaRota", tr("Cancelar Rotas"), false);
    btnEnviaPedidos = botao("btnEnviaPedidos", tr("Envia Pedidos"), false);
    Button1 = botao("Button1", QStringLiteral("Button1"), false);
    operacoes->addStretch(1);
    workLayout()->addWidget(pnlOperacoes);

    memoRetorno = new QTextEdit(this);
    memoRetorno->setObjectName(QStringLiteral("memoRetorno"));
    memoRetorno->setReadOnly(true);
    workLayout()->addWidget(memoRetorno, 1);

    ui::connectGuarded(btn_Envia, &QPushButton::clicked, this, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick);
    ui::connectGuarded(btnCorrige, &QPushButton::clicked, this, &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick);
    ui::connectGuarded(btnCancela, &QPushButton::clicked, this, &TF_IntegracaoMonitoramentoViagens::btnCancelaClick);
    ui::connectGuarded(btnEnviaCarga, &QPushButton::clicked, this, &TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick);
    ui::connectGuarded(btnEnviaPedidos, &QPushButton::clicked, this, &TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick);
    ui::connectGuarded(btnProcessaRetorno, &QPushButton::clicked, this,
                       &TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick);
}

void TF_IntegracaoMonitoramentoViagens::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // The window is shown again (modally) after an operation runs, so the flag keeps FormShow to
    // the first show only.
    if (!m_mostrada) {
        m_mostrada = true;
        ui::guarded([this] { FormShow(); });
    }
}

void TF_IntegracaoMonitoramentoViagens::FormShow()
{
    m_integracao.abreParametros();
    // The label shows the load key as the integration holds it after its parameters are opened.
    lblRomaneio->setText(tr("Romaneio: ") + m_integracao.chaveRomaneio());
}

void TF_IntegracaoMonitoramentoViagens::abreRomaneio(int codigoEmpresa, qint64 sequencialRomaneio)
{
    m_integracao.vCodigoEmpresa = codigoEmpresa;
    // The integration keeps the load's sequence number as a double.
    m_integracao.vSequencialRomaneio = double(sequencialRomaneio);
    lblRomaneio->setText(tr("Romaneio: ") + m_integracao.chaveRomaneio());
    pnlRomaneio->show();
    pnlOperacoes->show();
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString &texto, CorLog cor)
{
    // Indexed by the CorLog value, so the order of this array must follow the enum's order.
    const QColor cores[] = {Qt::black, Qt::darkGreen, Qt::red, palette().color(QPalette::Highlight)};
    QTextCharFormat formato;
    formato.setForeground(cores[int(cor)]);
    // Black lines are normal weight; every other colour is bold.
    formato.setFontWeight(cor == CorLog::Preto ? QFont::Normal : QFont::Bold);
    // The text goes in as text: a service's answer may hold markup, which must not paint the log.
    QTextCursor cursor(memoRetorno->document());
    cursor.movePosition(QTextCursor::End);
    // Only lines after the first open a new block, so the log does not start with an empty
    // paragraph.
    if (!memoRetorno->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(texto + u'\n', formato);
    memoRetorno->setTextCursor(cursor);
    // The log is painted while a long operation runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(const QString &letra, double idApi)
{
    // The vehicle registered is the caller's vCodigoEquipamento.
    monitoring::operacaoEnviaCarga(m_integracao, letra, idApi, vCodigoEquipamento);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(const QString &letra, double idApi)
{
    monitoring::operacaoEnviaPedido(m_integracao, letra, idApi);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(const QString &letra, double idApi)
{
    monitoring::operacaoEnvia(m_integracao, letra, idApi);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(const QString &letra, double idApi)
{
    monitoring::operacaoResolve(m_integracao, letra, idApi);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(const QString &letra, double idApi)
{
    monitoring::operacaoCancela(m_integracao, letra, idApi);
}

void TF_IntegracaoMonitoramentoViagens::executaDizendo(QPushButton *botao, const QString &acao,
                                                        const std::function<void()> &operacao)
{
    // A step with nothing left to do (a Resolve after a complete Envia) says so, rather than
    // leaving the log as it was.
    const int escrito = memoRetorno->document()->characterCount();
    m_integracao.executaBotao(acao, operacao);
    if (memoRetorno->document()->characterCount() == escrito)
        exibirLog(tr("%1: nada a fazer neste passo.").arg(QString(botao->text()).remove(u'&')), CorLog::Preto);
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick()
{
    // Envia and Resolve report an empty run; the other buttons call executaBotao directly.
    executaDizendo(btn_Envia, QStringLiteral("Envia"), [this] { OperacaoEnvia(m_integracao.letra(), m_integracao.vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick()
{
    executaDizendo(btnCorrige, QStringLiteral("Resolve"),
                   [this] { OperacaoResolve(m_integracao.letra(), m_integracao.vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick()
{
    m_integracao.executaBotao(QStringLiteral("Cancela"), [this] {
        // The question runs inside executaBotao, so a declined confirmation runs nothing, and
        // nothing is added to the log.
        if (ui::Dialogs::instance().question(tr("Atenção! Confirma o cancelamento?!")))
            OperacaoCancela(m_integracao.letra(), m_integracao.vIdApi);
    });
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(const QString &letra, double idApi)
{
    // The route import runs only when preparaOperacao accepts the letter and API id.
    if (m_integracao.preparaOperacao(letra, idApi))
        monitoring::ImportacaoRotasRavex(m_integracao).obterRotas();
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick()
{
    m_integracao.executaBotao(QStringLiteral("Processa Retorno"),
                              [this] { OperacaoRoteirizadorRetorno(m_integracao.letra(), m_integracao.vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick()
{
    m_integracao.executaBotao(QStringLiteral("Envia Carga"),
                              [this] { OperacaoEnviaCarga(m_integracao.letra(), m_integracao.vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick()
{
    m_integracao.executaBotao(QStringLiteral("Envia Pedido"),
                              [this] { OperacaoEnviaPedido(m_integracao.letra(), m_integracao.vIdApi); });
}

} // namespace norda
