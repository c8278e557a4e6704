#include "OrderExport.h"

#include "ArquivoExportacao.h"
#include "ExportRecords.h"
#include "RegistroEnvio.h"
#include "frame/Errors.h"
#include "frame/db/Dataset.h"
#include "frame/db/Transaction.h"
#include "frame/ui/Dialogs.h"
#include "routing/RoutingLayout.h"
#include "routing/writers/RemessaQueries.h"
#include "routing/writers/RemessaWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <functional>

namespace norda::routing {

namespace {


const QString kCodigoCliente = QStringLiteral("CODIGO_CLIENTE");

// Writes the files of one export (each appended to `resultado.arquivos` once complete), then runs
// the registration in one transaction. On any failure the files written are removed before the
// error goes on.
// Passes the progress of the files on to the panel but holds their success messages back until the
// orders are registered: nobody is told of files that are then withdrawn.
class AvisosAposRegistro : public writers::ExportProgress {
public:
    explicit AvisosAposRegistro(writers::ExportProgress &painel) : m_painel(painel) {}
    void start(const QString &caption, int maximum) override { m_painel.start(caption, maximum); }
    void step(int position) override { m_painel.step(position); }
    void finish() override { m_painel.finish(); }
    void concluido(const QString &mensagem) override { m_mensagens << mensagem; }
    void mostra() const
    {
        for (const QString &mensagem : m_mensagens)
            m_painel.concluido(mensagem);
    }

private:
    writers::ExportProgress &m_painel;
    QStringList m_mensagens;
};

OrderExport::Resultado gravaERegistra(writers::ExportProgress &painel,
                                      const std::function<void(OrderExport::Resultado &, writers::ExportProgress &)> &grava,
                                      const std::function<void(const OrderExport::Resultado &)> &registra)
{
    OrderExport::Resultado resultado;
    AvisosAposRegistro progresso(painel);
    try {
        grava(resultado, progresso);
        db::Transaction transacao;
        registra(resultado);
        transacao.commit();
    } catch (...) {
        for (const QString &arquivo : std::as_const(resultado.arquivos))
            QFile::remove(arquivo);
        throw;
    }
    progresso.mostra();
    return resultado;
}

// The order records of the rows, each order once, keyed by its number.
template <typename Registro>
ListaRegistros<Registro> listaPedidos(const db::Dataset &lista, const QList<int> &linhas,
                                      Registro (*registro)(const db::Dataset &, int), QString Registro::*numero)
{
    ListaRegistros<Registro> pedidos;
    for (int linha : linhas) {
        Registro pedido = registro(lista, linha);
        const QString chave = pedido.*numero;
        pedidos.adiciona(chave, std::move(pedido));
    }
    return pedidos;
}

} // namespace

OrderExport::OrderExport(int codigoEmpresa, int layout, QString pasta, const db::Dataset &lista, QList<int> linhas,
                         writers::ExportProgress &progress)
    : m_codigoEmpresa(codigoEmpresa), m_layout(layout), m_pasta(std::move(pasta)), m_lista(lista),
      m_linhas(std::move(linhas)), m_progress(progress)
{
}

QList<int> OrderExport::linhasMarcadas(const db::Dataset &lista, const QList<int> &linhas)
{
    QList<int> marcadas;
    const int selecionado = lista.fieldIndex(QStringLiteral("SELECIONADO"));
    for (int linha : linhas)
        if (lista.value(linha, selecionado).toInt() == 1)
            marcadas << linha;
    return marcadas;
}

OrderExport::Resultado OrderExport::executa()
{
    Resultado resultado = exportaConformeLayout();
    for (const QString &arquivo : std::as_const(resultado.arquivos)) {
        if (arquivo.endsWith(QStringLiteral(".xlsx"))) {
            resultado.linhas << (arquivo == resultado.arquivoClientes ? resultado.clientes : resultado.pedidos);
            continue;
        }
        QFile texto(arquivo);
        resultado.linhas << (texto.open(QIODevice::ReadOnly) ? int(texto.readAll().count('\n')) : 0);
    }
    return resultado;
}

OrderExport::Resultado OrderExport::exportaConformeLayout()
{
    switch (m_layout) {
    case RoutingLayout::GenericPlanner: return exportaTexto();
    case RoutingLayout::Visilog: return exportaPlanilhas();
    case RoutingLayout::Roadnet: return exportaRoadnet();
    default: return exportaRemessa();
    }
}

OrderExport::Resultado OrderExport::exportaTexto()
{
    ListaRegistros<TPedidoRoteirizador> pedidos;
    ListaRegistros<TClienteRoteirizador> clientes;
    for (int linha : std::as_const(m_linhas)) {
        TPedidoRoteirizador pedido = pedidoRoteirizador(m_lista, linha);
        if (!clientes.contem(pedido.FIdCliente))
            clientes.adiciona(pedido.FIdCliente, clienteRoteirizador(m_lista, linha));
        const QString chave = pedido.FNumeroPedido;
        pedidos.adiciona(chave, std::move(pedido));
    }
    if (pedidos.isEmpty())
        return {};

    Resultado resultado = gravaERegistra(
        m_progress,
        [&](Resultado &r, writers::ExportProgress &progress) {
            if (!clientes.isEmpty())
                r.arquivos << geraArquivoExportacao(m_pasta, clientes.registros(), progress);
            r.arquivoPedidos = geraArquivoExportacao(m_pasta, pedidos.registros(), progress);
            r.arquivos << r.arquivoPedidos;
        },
        [&](const Resultado &r) { registraPedidosEnviados(pedidos.registros(), r.arquivoPedidos); });
    resultado.pedidos = int(pedidos.size());
    m_progress.concluido(QCoreApplication::translate("OrderExport", "Arquivo gerado com sucesso!"));
    return resultado;
}

OrderExport::Resultado OrderExport::exportaPlanilhas()
{
    const auto pedidos = listaPedidos(m_lista, m_linhas, pedidoRastreador, &TPedidoRastreador::FDocumento);
    QList<int> codigos;
    for (int linha : std::as_const(m_linhas))
        codigos << m_lista.value(linha, kCodigoCliente).toInt();
    if (pedidos.isEmpty())
        return {};

    // A client goes when it is not registered ("I") or registered to be sent again ("P" → "A").
    const QHash<int, QString> situacoes = situacaoClientesIntegrados(codigos);
    ListaRegistros<TClienteRastreador> clientes;
    for (int linha : std::as_const(m_linhas)) {
        const int codigo = m_lista.value(linha, kCodigoCliente).toInt();
        const QString chave = QString::number(codigo);
        if (clientes.contem(chave))
            continue;
        const auto situacao = situacoes.constFind(codigo);
        if (situacao == situacoes.cend())
            clientes.adiciona(chave, clienteRastreador(m_lista, linha, QStringLiteral("I")));
        else if (*situacao == u"P")
            clientes.adiciona(chave, clienteRastreador(m_lista, linha, QStringLiteral("A")));
    }

    Resultado resultado = gravaERegistra(
        m_progress,
        [&](Resultado &r, writers::ExportProgress &progress) {
            if (!clientes.isEmpty()) {
                r.arquivoClientes = geraArquivoExportacao(m_pasta, clientes.registros(), progress);
                r.arquivos << r.arquivoClientes;
            }
            r.arquivoPedidos = geraArquivoExportacao(m_pasta, pedidos.registros(), progress);
            r.arquivos << r.arquivoPedidos;
        },
        [&](const Resultado &r) {
            registraClientesEnviados(clientes.registros(), r.arquivoClientes);
            registraPedidosEnviados(pedidos.registros(), r.arquivoPedidos);
        });
    resultado.pedidos = int(pedidos.size());
    resultado.clientes = int(clientes.size());
    m_progress.concluido(QCoreApplication::translate("OrderExport", "Arquivo gerado com sucesso!"));
    return resultado;
}

void OrderExport::exigePedidoMarcado(int marcados, writers::ExportProgress &progress)
{
    if (marcados >= 1)
        return;
    ui::Dialogs::instance().error(
        QCoreApplication::translate("OrderExport", "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));
    progress.finish();
    throw SilentAbort();
}

void OrderExport::listaPedidosParaArquivos() { exigePedidoMarcado(gravaPedidosMarcados(m_lista, m_linhas), m_progress); }

template <typename Registro>
OrderExport::Resultado OrderExport::exportaPorConsultas(
    Registro (*registro)(const db::Dataset &, int), QString Registro::*numero,
    const std::function<void(Resultado &, writers::ExportProgress &, QObject &)> &grava)
{
    exigePastaExportacao(m_pasta, m_progress);
    const auto pedidos = listaPedidos(m_lista, m_linhas, registro, numero);
    listaPedidosParaArquivos();

    QObject consultas;
    Resultado resultado = gravaERegistra(
        m_progress, [&](Resultado &r, writers::ExportProgress &progress) { grava(r, progress, consultas); },
        [&](const Resultado &r) { registraPedidosEnviados(pedidos.registros(), r.arquivoPedidos); });
    resultado.pedidos = int(pedidos.size());
    return resultado;
}

OrderExport::Resultado OrderExport::exportaRemessa()
{
    using writers::RemessaQuery;
    return exportaPorConsultas(
        pedidoRoteirizador, &TPedidoRoteirizador::FNumeroPedido,
        [&](Resultado &r, writers::ExportProgress &progress, QObject &consultas) {
            r.arquivos << writers::geraRemessaCliente(
                m_pasta, m_codigoEmpresa, *writers::createRemessaQuery(RemessaQuery::Cliente, &consultas), progress);
            r.arquivos << writers::geraRemessaProduto(
                m_pasta, m_codigoEmpresa, false, *writers::createRemessaQuery(RemessaQuery::Produto, &consultas),
                progress);
            r.arquivoPedidos = writers::geraRemessaPedido(
                m_pasta, m_codigoEmpresa, *writers::createRemessaQuery(RemessaQuery::Pedido, &consultas),
                *writers::createRemessaQuery(RemessaQuery::ItensPedido, &consultas), progress);
            r.arquivos << r.arquivoPedidos;
        });
}

OrderExport::Resultado OrderExport::exportaRoadnet()
{
    using writers::RemessaQuery;
    return exportaPorConsultas(
        pedidoRoadnet, &TPedidoRoadnet::FNumeroPedido,
        [&](Resultado &r, writers::ExportProgress &progress, QObject &consultas) {
            r.arquivos << writers::geraRemessaClienteRoadnet(
                m_pasta, m_codigoEmpresa, *writers::createRemessaQuery(RemessaQuery::Cliente, &consultas), progress);
            const writers::ArquivosRoadnet roadnet = writers::geraPedidoProdutoRoadnet(
                m_pasta, m_codigoEmpresa, *writers::createRemessaQuery(RemessaQuery::Pedido, &consultas),
                *writers::createRemessaQuery(RemessaQuery::ItensPedido, &consultas), progress);
            r.arquivoPedidos = roadnet.pedido;
            r.arquivos << roadnet.pedido << roadnet.produto;
        });
}

} // namespace norda::routing
