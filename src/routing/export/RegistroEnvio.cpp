#include "RegistroEnvio.h"

#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace norda::routing {

namespace {

// An integer list as a PostgreSQL array literal, bound as text and cast in the statement.
QString arrayLiteral(const QList<int> &values)
{
    QStringList items;
    items.reserve(values.size());
    for (int value : values)
        items << QString::number(value);
    return u'{' + items.join(u',') + u'}';
}

struct PedidoEnviado {
    int numero;
    QString situacaoPedido;
    QString situacaoIntegracao;
};

QString tr(const char *text) { return QCoreApplication::translate("OrderExport", text); }

// The refusal of orders the registration did not take, each with the file it is registered to now.
[[noreturn]] void recusaTomados(const QList<int> &tomados)
{
    QStringList linhas;
    QSqlQuery query = db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_PedidosTomados")))
                          .bind(QStringLiteral("PEDIDOS"), arrayLiteral(tomados))
                          .exec();
    while (query.next()) {
        const QString pedido = query.value(0).toString();
        linhas << (query.value(1).toString() == u"E"
                       ? tr("Pedido %1: arquivo %2").arg(pedido, query.value(2).toString())
                       : tr("Pedido %1: não está registrado como enviado").arg(pedido));
    }
    throw PedidosTomados(tr("Outra sessão exportou pedidos desta lista depois que ela foi pesquisada; nada foi "
                            "gravado nem registrado. Pesquise a lista novamente.\n%1")
                             .arg(linhas.join(u'\n')));
}

void registra(const QList<PedidoEnviado> &pedidos, const QString &nomeArquivo, const ArquivosListados *reenvio)
{
    if (pedidos.isEmpty())
        return;
    QJsonArray linhas;
    for (const PedidoEnviado &p : pedidos) {
        QJsonObject linha{{QStringLiteral("sequencial_pedido"), p.numero},
                          {QStringLiteral("situacao_pedido"), p.situacaoPedido},
                          {QStringLiteral("situacao_integracao"), p.situacaoIntegracao}};
        if (reenvio) {
            const auto listado = reenvio->constFind(p.numero);
            linha.insert(QStringLiteral("arquivo_listado"),
                         listado == reenvio->cend() ? QJsonValue() : QJsonValue(*listado));
        }
        linhas.append(linha);
    }
    QSqlQuery naoTomados =
        db::Statement(db::sqlResource(reenvio ? QStringLiteral("routing/export/Q_RegistraReenvio")
                                              : QStringLiteral("routing/export/Q_RegistraPedidosPendentes")))
            .bind(QStringLiteral("PEDIDOS"), QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)))
            .bind(QStringLiteral("NOME_ARQUIVO"), nomeArquivo)
            .exec();
    QList<int> tomados;
    while (naoTomados.next())
        tomados << naoTomados.value(0).toInt();
    if (!tomados.isEmpty())
        recusaTomados(tomados);
}

template <typename Registro>
QList<PedidoEnviado> enviados(const QList<Registro> &pedidos, QString Registro::*numero)
{
    QList<PedidoEnviado> result;
    result.reserve(pedidos.size());
    for (const Registro &r : pedidos)
        result.append({int((r.*numero).trimmed().toLongLong()), r.FSituacaoPedido, r.FSituacaoIntegracao});
    return result;
}

} // namespace

int gravaPedidosMarcados(const db::Dataset &lista, const QList<int> &linhas)
{
    limpaClausulaIn(kChavePedidosMarcados);
    if (!lista.isOpen() || linhas.isEmpty())
        return 0;
    QList<int> pedidos;
    pedidos.reserve(linhas.size());
    for (int linha : linhas)
        pedidos << lista.value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt();
    db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_GravaPedidosMarcados")))
        .bind(QStringLiteral("CHAVE"), kChavePedidosMarcados)
        .bind(QStringLiteral("PEDIDOS"), arrayLiteral(pedidos))
        .exec();
    return int(pedidos.size());
}

void registraPedidosEnviados(const QList<TPedidoRoteirizador> &pedidos, const QString &nomeArquivo,
                             const ArquivosListados *reenvio)
{
    registra(enviados(pedidos, &TPedidoRoteirizador::FNumeroPedido), nomeArquivo, reenvio);
}

void registraPedidosEnviados(const QList<TPedidoRoadnet> &pedidos, const QString &nomeArquivo,
                             const ArquivosListados *reenvio)
{
    registra(enviados(pedidos, &TPedidoRoadnet::FNumeroPedido), nomeArquivo, reenvio);
}

void registraPedidosEnviados(const QList<TPedidoRastreador> &pedidos, const QString &nomeArquivo,
                             const ArquivosListados *reenvio)
{
    registra(enviados(pedidos, &TPedidoRastreador::FDocumento), nomeArquivo, reenvio);
}

void registraClientesEnviados(const QList<TClienteRastreador> &clientes, const QString &nomeArquivo)
{
    if (clientes.isEmpty())
        return;
    QJsonArray linhas;
    for (int i = 0; i < clientes.size(); ++i)
        linhas.append(QJsonObject{{QStringLiteral("ordem"), i},
                                  {QStringLiteral("codigo_cliente"), clientes.at(i).FCNPJ.trimmed().toLongLong()},
                                  {QStringLiteral("situacao_integracao"), clientes.at(i).FSituacaoIntegracao}});
    db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_AtualizaClienteIntegracao")))
        .bind(QStringLiteral("CLIENTES"), QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)))
        .bind(QStringLiteral("NOME_ARQUIVO"), nomeArquivo)
        .exec();
}

QHash<int, QString> situacaoClientesIntegrados(const QList<int> &codigosCliente)
{
    QHash<int, QString> situacoes;
    if (codigosCliente.isEmpty())
        return situacoes;
    QSqlQuery query = db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_VerificaClienteIntegrado")))
                          .bind(QStringLiteral("CLIENTES"), arrayLiteral(codigosCliente))
                          .exec();
    while (query.next())
        situacoes.insert(query.value(0).toInt(), query.value(1).toString());
    return situacoes;
}

} // namespace norda::routing
