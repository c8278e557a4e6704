/*
 * Runs the trip-monitoring window's sends and return processing on behalf of the routing window.
 * executa builds one window for the whole batch and sets its company. It hides the load and
 * operations panels, calls the given operation once per item while the log fills, and then shows
 * the same window modally.
 */
#include "EnvioRavex.h"

#include "TF_IntegracaoMonitoramentoViagens.h"
#include "frame/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFrame>
#include <functional>
#include <memory>

namespace norda::monitoring {
namespace {

void executa(QWidget *owner, int codigoEmpresa, int vezes,
             const std::function<void(TF_IntegracaoMonitoramentoViagens &, int)> &operacao)
{
    // The unique_ptr destroys the window when executa leaves, whether after the modal dialog
    // closes or when an operation throws.
    const auto janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>(owner);
    janela->integracao().vCodigoEmpresa = codigoEmpresa;
    janela->pnlRomaneio->hide();
    janela->pnlOperacoes->hide();
    janela->show();
    for (int i = 0; i < vezes; ++i)
        operacao(*janela, i);
    janela->hide();
    ui::Dialogs::instance().showModal(janela.get());
}

} // namespace

void enviaPedidosRavex(QWidget *owner, int codigoEmpresa, const QList<qlonglong> &pedidos)
{
    executa(owner, codigoEmpresa, int(pedidos.size()), [&](TF_IntegracaoMonitoramentoViagens &janela, int i) {
        // Each order's lines start with its number, so the log says which order each result is of.
        janela.exibirLog(QCoreApplication::translate("EnvioRavex", "Pedido %1").arg(pedidos.at(i)), CorLog::Destaque);
        // The order is set on the window before each click, so each btnEnviaPedidosClick call
        // sends exactly one order.
        janela.integracao().vSequencialPedido = double(pedidos.at(i));
        janela.btnEnviaPedidosClick();
    });
}

void enviaVeiculosRavex(QWidget *owner, int codigoEmpresa, const QList<int> &veiculos)
{
    executa(owner, codigoEmpresa, int(veiculos.size()), [&](TF_IntegracaoMonitoramentoViagens &janela, int i) {
        janela.vCodigoEquipamento = veiculos.at(i);
        janela.btnEnviaCargaClick();
    });
}

void processaRetornoRavex(QWidget *owner, int codigoEmpresa)
{
    executa(owner, codigoEmpresa, 1, [](TF_IntegracaoMonitoramentoViagens &janela, int) { janela.btnProcessaRetornoClick(); });
}

void abreOperacoesRomaneio(QWidget *owner, int codigoEmpresa, qint64 sequencialRomaneio)
{
    const auto janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>(owner);
    // Unlike executa, the panels stay as the window sets them, and the window opens modally
    // straight away on the given load.
    janela->abreRomaneio(codigoEmpresa, sequencialRomaneio);
    ui::Dialogs::instance().showModal(janela.get());
}

} // namespace norda::monitoring
