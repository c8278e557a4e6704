/*
 * Registers exported orders and clients and reads client states, each through one SQL statement
 * loaded by db::sqlResource. Lists are bound as PostgreSQL array literals or as one JSON text. The
 * PedidoEnviado overload of registraPedidosEnviados does the registering; the record overloads
 * convert their records through enviados, and pedidosDaLista builds the same list from order-list
 * rows. The registration statement returns the orders it did not take, and any such order makes
 * recusaTomados look up their present files and throw PedidosTomados. gravaPedidosMarcados fills
 * the scratch list under kChavePedidosMarcados.
 */
#include "RegistroEnvio.h"

#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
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
    // For example, {3, 17} gives "{3,17}" and an empty list gives "{}".
    return u'{' + items.join(u',') + u'}';
}

// A text list as a PostgreSQL array literal (each element quoted, a null text as NULL), bound as
// text and cast in the statement.
QString arrayLiteral(const QStringList &values)
{
    QString literal = QStringLiteral("{");
    for (const QString &value : values) {
        // A comma goes before every element except the first; once an element is added, the
        // literal is longer than its opening brace.
        if (literal.size() > 1)
            literal += u',';
        // A null text becomes NULL, while an empty non-null text becomes "". For example, A, null
        // and a"b give {"A",NULL,"a\"b"}.
        if (value.isNull()) {
            literal += QStringLiteral("NULL");
            continue;
        }
        literal += u'"';
        for (QChar c : value) {
            if (c == u'"' || c == u'\\')
                literal += u'\\';
            literal += c;
        }
        literal += u'"';
    }
    return literal + u'}';
}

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
        // A value of "E" in column 1 means the order is now registered as sent, with its file in
        // column 2. Any other value means it has no sent row now.
        linhas << (query.value(1).toString() == u"E"
                       ? tr("Pedido %1: arquivo %2").arg(pedido, query.value(2).toString())
                       : tr("Pedido %1: não está registrado como enviado").arg(pedido));
    }
    // Always throws; the message ends with one line per refused order.
    throw PedidosTomados(tr("Outra sessão exportou pedidos desta lista depois que ela foi pesquisada; nada foi "
                            "gravado nem registrado. Pesquise a lista novamente.\n%1")
                             .arg(linhas.join(u'\n')));
}

} // namespace

QList<int> registraPedidosEnviados(const QList<PedidoEnviado> &pedidos, const QString &nomeArquivo,
                                   const ArquivosListados *reenvio)
{
    // An empty list runs no statement and returns an empty list, so nothing is refused.
    if (pedidos.isEmpty())
        return {};
    QList<int> numeros;
    QStringList situacoesPedido, situacoesIntegracao, listados;
    for (const PedidoEnviado &p : pedidos) {
        numeros << p.numero;
        // Null states are bound as empty texts, so these arrays never carry a NULL element.
        situacoesPedido << (p.situacaoPedido.isNull() ? QStringLiteral("") : p.situacaoPedido);
        situacoesIntegracao << (p.situacaoIntegracao.isNull() ? QStringLiteral("") : p.situacaoIntegracao);
        // listados runs parallel to numeros. An order missing from reenvio gets a null QString and
        // so a NULL element.
        if (reenvio)
            listados << reenvio->value(p.numero);
    }
    db::Statement registro(db::sqlResource(reenvio ? QStringLiteral("routing/export/Q_RegistraReenvio")
                                                   : QStringLiteral("routing/export/Q_RegistraPedidosPendentes")));
    registro.bind(QStringLiteral("PEDIDOS"), arrayLiteral(numeros))
        .bind(QStringLiteral("SITUACOES_PEDIDO"), arrayLiteral(situacoesPedido))
        .bind(QStringLiteral("SITUACOES_INTEGRACAO"), arrayLiteral(situacoesIntegracao))
        .bind(QStringLiteral("NOME_ARQUIVO"), nomeArquivo);
    if (reenvio)
        registro.bind(QStringLiteral("ARQUIVOS_LISTADOS"), arrayLiteral(listados));
    // The statement returns one row per order it did not take, with the number in column 0. An
    // empty result means every order was taken.
    QSqlQuery naoTomados = registro.exec();
    QList<int> tomados;
    while (naoTomados.next())
        tomados << naoTomados.value(0).toInt();
    if (!tomados.isEmpty())
        recusaTomados(tomados);
    return numeros;
}

QList<PedidoEnviado> pedidosDaLista(const db::Dataset &lista, const QList<int> &linhas)
{
    // The field indexes are looked up once, outside the loop.
    const int numero = lista.fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
    const int situacao = lista.fieldIndex(QStringLiteral("SITUACAO"));
    QList<PedidoEnviado> pedidos;
    QSet<int> vistos;
    for (int linha : linhas) {
        const int n = lista.value(linha, numero).toInt();
        // Rows of the same order give one entry, carrying the first row's SITUACAO. For example,
        // rows of orders 5, 5 and 8 give 5 and 8, each with integration state "E".
        if (!vistos.contains(n)) {
            vistos.insert(n);
            pedidos.append({n, lista.value(linha, situacao).toString(), QStringLiteral("E")});
        }
    }
    return pedidos;
}

namespace {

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
    // The key's list is emptied before the closed-list and no-row check, so those cases leave it
    // empty and return 0.
    limpaClausulaIn(kChavePedidosMarcados);
    if (!lista.isOpen() || linhas.isEmpty())
        return 0;
    QList<int> pedidos;
    pedidos.reserve(linhas.size());
    // Unlike pedidosDaLista, there is no de-duplication here: each row's order is listed in row
    // order.
    for (int linha : linhas)
        pedidos << lista.value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt();
    db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_GravaPedidosMarcados")))
        .bind(QStringLiteral("CHAVE"), kChavePedidosMarcados)
        .bind(QStringLiteral("PEDIDOS"), arrayLiteral(pedidos))
        .exec();
    return int(pedidos.size());
}

QList<int> registraPedidosEnviados(const QList<TPedidoRoteirizador> &pedidos, const QString &nomeArquivo,
                                   const ArquivosListados *reenvio)
{
    return registraPedidosEnviados(enviados(pedidos, &TPedidoRoteirizador::FNumeroPedido), nomeArquivo, reenvio);
}

QList<int> registraPedidosEnviados(const QList<TPedidoRastreador> &pedidos, const QString &nomeArquivo,
                                   const ArquivosListados *reenvio)
{
    return registraPedidosEnviados(enviados(pedidos, &TPedidoRastreador::FDocumento), nomeArquivo, reenvio);
}

QList<int> registraClientesEnviados(const QList<TClienteRastreador> &clientes, const QString &nomeArquivo)
{
    if (clientes.isEmpty())
        return {};
    QJsonArray linhas;
    QList<int> codigos;
    for (int i = 0; i < clientes.size(); ++i) {
        // The client code is FCNPJ, trimmed and read as a 64-bit integer and then as int. Each
        // JSON object also carries its position in ordem.
        codigos << int(clientes.at(i).FCNPJ.trimmed().toLongLong());
        linhas.append(QJsonObject{{QStringLiteral("ordem"), i},
                                  {QStringLiteral("codigo_cliente"), codigos.last()},
                                  {QStringLiteral("situacao_integracao"), clientes.at(i).FSituacaoIntegracao}});
    }
    // All clients go as one compact JSON array text in a single statement.
    db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_AtualizaClienteIntegracao")))
        .bind(QStringLiteral("CLIENTES"), QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)))
        .bind(QStringLiteral("NOME_ARQUIVO"), nomeArquivo)
        .exec();
    return codigos;
}

QHash<int, QString> situacaoClientesIntegrados(const QList<int> &codigosCliente)
{
    QHash<int, QString> situacoes;
    // Empty codes run no query and give an empty hash; codes with no registered row are absent
    // from the result.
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
