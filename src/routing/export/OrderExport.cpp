#include "OrderExport.h"

#include "ArquivoExportacao.h"
#include "ExportRecords.h"
#include "DiarioExportacao.h"
#include "RegistroEnvio.h"
#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "frame/NewFile.h"
#include "frame/TextHelpers.h"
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
#include <QUuid>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

namespace norda::routing {

namespace {

const QString kCodigoCliente = QStringLiteral("CODIGO_CLIENTE");

// A re-send to Visilog writes at most this many characters of the house number.
constexpr int kNumeroReenvio = 15;

TPedidoRastreador pedidoRastreadorReenviado(const db::Dataset &lista, int row)
{
    TPedidoRastreador pedido = pedidoRastreador(lista, row);
    pedido.FNumero = primeirosCaracteres(pedido.FNumero, kNumeroReenvio);
    return pedido;
}

TClienteRastreador clienteRastreadorReenviado(const db::Dataset &lista, int row)
{
    TClienteRastreador cliente = clienteRastreador(lista, row, QStringLiteral("A"));
    cliente.FNumero = primeirosCaracteres(cliente.FNumero, kNumeroReenvio);
    return cliente;
}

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

QString tr(const char *text) { return QCoreApplication::translate("OrderExport", text); }

// The lines of a text file, read block by block (0 when it cannot be read).
int linhasDoArquivo(const QString &caminho)
{
    QFile texto(caminho);
    if (!texto.open(QIODevice::ReadOnly))
        return 0;
    int linhas = 0;
    char bloco[64 * 1024];
    qint64 lidos;
    while ((lidos = texto.read(bloco, sizeof bloco)) > 0)
        linhas += int(std::count(bloco, bloco + lidos, '\n'));
    return linhas;
}

// The COMMIT of the registration failed: whether it took effect is unknown until the journal is
// asked. Committed: returns, and the export goes on to place its files. Not committed: the
// temporary files go and the failure goes on. No answer: the files stay where they are for the
// next completion (concluiExportacoesPendentes), the user is told, and SilentAbort is thrown.
void confirmaRegistro(const QUuid &id, DeferredPublication &arquivos, std::exception_ptr falha)
{
    bool registrado = false;
    try {
        registrado = diarioExiste(id);
    } catch (const std::exception &) {
        QString motivo;
        try {
            std::rethrow_exception(falha);
        } catch (const std::exception &e) {
            motivo = errorMessage(e);
        }
        ui::Dialogs::instance().warning(
            tr("Não foi possível confirmar o registro dos pedidos: a conexão com o banco de dados foi perdida (%1). "
               "A exportação será concluída, ou desfeita, na próxima abertura da janela de roteirização.")
                .arg(motivo.trimmed()));
        throw FailureTold();
    }
    if (registrado)
        return;
    relataArquivosNaoRemovidos(arquivos.discard());
    std::rethrow_exception(falha);
}

// Writes the files of one export under temporary names, then registers its orders (`registra`,
// which claims them) and records its files in the journal in one transaction, and only then moves
// the files into place and clears the journal row. A failure before the registration is committed
// removes the files (a file that cannot be removed is reported by its path); orders another
// session took are named to the user after the rollback. After the commit, the files are placed by
// the next completion if not now. Crash points are named for the fault-injection tests.
// What the registration registered, by file: the orders and the clients whose rows name it.
struct Registrados {
    QList<int> pedidos;
    QList<int> clientes;
};
using RegistradosPorArquivo = QHash<QString, Registrados>;

// The journal's entries of the files held for placement.
QList<ArquivoDiario> arquivosDoDiario(const QList<PendingFile> &arquivos, const RegistradosPorArquivo &registrados)
{
    QList<ArquivoDiario> diario;
    for (const PendingFile &arquivo : arquivos) {
        const Registrados r = registrados.value(arquivo.target);
        diario.append({arquivo, r.pedidos, r.clientes});
    }
    return diario;
}

// The result after placement: a file that had to take another name is shown by it.
void aplicaNomesFinais(OrderExport::Resultado &resultado, const QList<ArquivoDiario> &antes,
                       const QList<ArquivoDiario> &depois)
{
    for (int i = 0; i < antes.size(); ++i) {
        const QString &antigo = antes.at(i).arquivo.target, &novo = depois.at(i).arquivo.target;
        if (antigo == novo)
            continue;
        std::replace(resultado.arquivos.begin(), resultado.arquivos.end(), antigo, novo);
        if (resultado.arquivoPedidos == antigo)
            resultado.arquivoPedidos = novo;
        if (resultado.arquivoClientes == antigo)
            resultado.arquivoClientes = novo;
    }
}

OrderExport::Resultado gravaERegistra(int codigoEmpresa, writers::ExportProgress &painel,
                                      const std::function<void(OrderExport::Resultado &, writers::ExportProgress &)> &grava,
                                      const std::function<RegistradosPorArquivo(const OrderExport::Resultado &)> &registra)
{
    OrderExport::Resultado resultado;
    AvisosAposRegistro progresso(painel);
    DeferredPublication arquivos;
    QList<ArquivoDiario> diario;
    const QUuid id = QUuid::createUuid();
    {
        std::optional<db::Transaction> transacao;
        const auto desfaz = [&] {
            transacao.reset();
            relataArquivosNaoRemovidos(arquivos.discard());
        };
        try {
            grava(resultado, progresso);
            faultPoint("export.files-written");
            transacao.emplace();
            const RegistradosPorArquivo registrados = registra(resultado);
            faultPoint("export.registering");
            diario = arquivosDoDiario(arquivos.files(), registrados);
            registraDiario(id, codigoEmpresa, diario);
            faultPoint("export.before-commit");
        } catch (const PedidosTomados &e) {
            desfaz();  // the claims go with the rollback before the user reads about them
            ui::Dialogs::instance().warning(e.message());
            throw SilentAbort();
        } catch (...) {
            desfaz();
            throw;
        }
        arquivos.keep();
        try {
            transacao->commit();
        } catch (const std::exception &) {
            confirmaRegistro(id, arquivos, std::current_exception());
        }
    }
    faultPoint("export.committed");
    try {
        QList<ArquivoDiario> colocados = diario;
        concluiDiario(id, colocados);
        aplicaNomesFinais(resultado, diario, colocados);
    } catch (const std::exception &e) {
        ui::Dialogs::instance().warning(
            tr("Os pedidos foram registrados como enviados, mas os arquivos ainda não puderam ser colocados na pasta "
               "(%1). A exportação será concluída na próxima abertura da janela de roteirização.")
                .arg(errorMessage(e)));
        throw FailureTold();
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

const ArquivosListados *OrderExport::reenvio()
{
    if (!m_reenvio)
        return nullptr;
    m_arquivosListados.clear();
    const int numero = m_lista.fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
    const int arquivo = m_lista.fieldIndex(QStringLiteral("NOME_ARQUIVO"));
    for (int linha : std::as_const(m_linhas))
        m_arquivosListados.insert(m_lista.value(linha, numero).toInt(), m_lista.value(linha, arquivo).toString());
    return &m_arquivosListados;
}

OrderExport::Resultado OrderExport::executa()
{
    concluiExportacoesPendentes(m_pasta);
    Resultado resultado = exportaConformeLayout();
    for (const QString &arquivo : std::as_const(resultado.arquivos)) {
        if (arquivo.endsWith(QStringLiteral(".xlsx"))) {
            resultado.linhas << (arquivo == resultado.arquivoClientes ? resultado.clientes : resultado.pedidos);
            continue;
        }
        resultado.linhas << linhasDoArquivo(arquivo);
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
        m_codigoEmpresa, m_progress,
        [&](Resultado &r, writers::ExportProgress &progress) {
            if (!clientes.isEmpty())
                r.arquivos << geraArquivoExportacao(m_pasta, clientes.registros(), progress);
            r.arquivoPedidos = geraArquivoExportacao(m_pasta, pedidos.registros(), progress);
            r.arquivos << r.arquivoPedidos;
        },
        [&](const Resultado &r) {
            return RegistradosPorArquivo{
                {r.arquivoPedidos, {registraPedidosEnviados(pedidos.registros(), r.arquivoPedidos, reenvio()), {}}}};
        });
    resultado.pedidos = int(pedidos.size());
    m_progress.concluido(QCoreApplication::translate("OrderExport", "Arquivo gerado com sucesso!"));
    return resultado;
}

OrderExport::Resultado OrderExport::exportaPlanilhas()
{
    const auto pedidos = listaPedidos(m_lista, m_linhas, m_reenvio ? pedidoRastreadorReenviado : pedidoRastreador,
                                      &TPedidoRastreador::FDocumento);
    QList<int> codigos;
    for (int linha : std::as_const(m_linhas))
        codigos << m_lista.value(linha, kCodigoCliente).toInt();
    if (pedidos.isEmpty())
        return {};

    // A client goes when it is not registered ("I") or registered to be sent again ("P" → "A");
    // a re-send sends every client again ("A").
    const QHash<int, QString> situacoes = m_reenvio ? QHash<int, QString>() : situacaoClientesIntegrados(codigos);
    ListaRegistros<TClienteRastreador> clientes;
    for (int linha : std::as_const(m_linhas)) {
        const int codigo = m_lista.value(linha, kCodigoCliente).toInt();
        const QString chave = QString::number(codigo);
        if (clientes.contem(chave))
            continue;
        const auto situacao = situacoes.constFind(codigo);
        if (m_reenvio)
            clientes.adiciona(chave, clienteRastreadorReenviado(m_lista, linha));
        else if (situacao == situacoes.cend())
            clientes.adiciona(chave, clienteRastreador(m_lista, linha, QStringLiteral("I")));
        else if (*situacao == u"P")
            clientes.adiciona(chave, clienteRastreador(m_lista, linha, QStringLiteral("A")));
    }

    Resultado resultado = gravaERegistra(
        m_codigoEmpresa, m_progress,
        [&](Resultado &r, writers::ExportProgress &progress) {
            if (!clientes.isEmpty()) {
                r.arquivoClientes = geraArquivoExportacao(m_pasta, clientes.registros(), progress);
                r.arquivos << r.arquivoClientes;
            }
            r.arquivoPedidos = geraArquivoExportacao(m_pasta, pedidos.registros(), progress);
            r.arquivos << r.arquivoPedidos;
        },
        [&](const Resultado &r) {
            // Orders first, then clients: the order of every claim.
            RegistradosPorArquivo registrados;
            registrados[r.arquivoPedidos].pedidos = registraPedidosEnviados(pedidos.registros(), r.arquivoPedidos, reenvio());
            registrados[r.arquivoClientes].clientes = registraClientesEnviados(clientes.registros(), r.arquivoClientes);
            return registrados;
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

OrderExport::Resultado OrderExport::exportaPorConsultas(
    const std::function<void(Resultado &, writers::ExportProgress &, QObject &)> &grava)
{
    exigePastaExportacao(m_pasta, m_progress);
    const QList<PedidoEnviado> pedidos = pedidosDaLista(m_lista, m_linhas);
    listaPedidosParaArquivos();

    QObject consultas;
    Resultado resultado = gravaERegistra(
        m_codigoEmpresa, m_progress, [&](Resultado &r, writers::ExportProgress &progress) { grava(r, progress, consultas); },
        [&](const Resultado &r) {
            return RegistradosPorArquivo{{r.arquivoPedidos, {registraPedidosEnviados(pedidos, r.arquivoPedidos, reenvio()), {}}}};
        });
    resultado.pedidos = int(pedidos.size());
    return resultado;
}

OrderExport::Resultado OrderExport::exportaRemessa()
{
    using writers::RemessaQuery;
    return exportaPorConsultas(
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
