#include "RegistroEnvio.h"

#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"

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
    QString numero;
    QString situacaoPedido;
    QString situacaoIntegracao;
};

void registra(const QList<PedidoEnviado> &pedidos, const QString &nomeArquivo)
{
    if (pedidos.isEmpty())
        return;
    QJsonArray linhas;
    for (int i = 0; i < pedidos.size(); ++i) {
        const PedidoEnviado &p = pedidos.at(i);
        linhas.append(QJsonObject{{QStringLiteral("ordem"), i},
                                  {QStringLiteral("sequencial_pedido"), p.numero.trimmed().toLongLong()},
                                  {QStringLiteral("situacao_pedido"), p.situacaoPedido},
                                  {QStringLiteral("situacao_integracao"), p.situacaoIntegracao}});
    }
    db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_AtualizaPedidoIntegracao")))
        .bind(QStringLiteral("PEDIDOS"), QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)))
        .bind(QStringLiteral("NOME_ARQUIVO"), nomeArquivo)
        .exec();
}

template <typename Registro>
QList<PedidoEnviado> enviados(const QList<Registro> &pedidos, QString Registro::*numero)
{
    QList<PedidoEnviado> result;
    result.reserve(pedidos.size());
    for (const Registro &r : pedidos)
        result.append({r.*numero, r.FSituacaoPedido, r.FSituacaoIntegracao});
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

void registraPedidosEnviados(const QList<TPedidoRoteirizador> &pedidos, const QString &nomeArquivo)
{
    registra(enviados(pedidos, &TPedidoRoteirizador::FNumeroPedido), nomeArquivo);
}

void registraPedidosEnviados(const QList<TPedidoRoadnet> &pedidos, const QString &nomeArquivo)
{
    registra(enviados(pedidos, &TPedidoRoadnet::FNumeroPedido), nomeArquivo);
}

void registraPedidosEnviados(const QList<TPedidoRastreador> &pedidos, const QString &nomeArquivo)
{
    registra(enviados(pedidos, &TPedidoRastreador::FDocumento), nomeArquivo);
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
