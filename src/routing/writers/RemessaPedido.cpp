/*
 * Writes the planner's order files from two queries, one of orders and one holding the items of
 * all orders. Each writer opens both queries, groups the item rows by SEQUENCIAL_PEDIDO in one
 * pass, then walks the orders in query order and takes each order's items from that grouping.
 * geraRemessaPedido writes one fixed-width line per order, with its items appended;
 * geraPedidoProdutoRoadnet writes two semicolon files side by side. Both run inside
 * executaGerador, which reports the outcome.
 */
#include "RemessaFile.h"
#include "RemessaTexts.h"
#include "RemessaWriters.h"
#include "WriterFrame.h"

#include "frame/FormatSettings.h"
#include "frame/TextHelpers.h"
#include "frame/db/Dataset.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

namespace norda::routing::writers {

namespace {

// The key that ties an item row to its order; a null or non-numeric value reads as 0, so all such
// rows meet under one key.
qlonglong numeroPedido(const Registro &r) { return r.valor("SEQUENCIAL_PEDIDO").toLongLong(); }

// The item rows of each order, in query order, from one read of all orders' items.
QHash<qlonglong, QList<int>> itensPorPedido(const db::Dataset &itens)
{
    // One pass over the items: each row goes under its order's key in row order, so rows 0, 1, 2
    // of orders 7, 8, 7 give {7: [0, 2], 8: [1]}. An order with no items gets no entry, and
    // value() then yields an empty list.
    QHash<qlonglong, QList<int>> rows;
    for (int row = 0; row < itens.rowCount(); ++row)
        rows[numeroPedido({itens, row})].append(row);
    return rows;
}

// The order's part of its line (118 characters), appended to the line.
void acrescentaPedido(QString &linha, const Registro &p)
{
    // Room for the order part (118 = 15+1+3+15+1+4+2+2+15+3+8+40+9) and four items of 68; a longer
    // line grows past it.
    linha.reserve(118 + 68 * 4);
    acrescentaCampo(linha, {}, Campo::A, 15);
    acrescentaCampo(linha, {}, Campo::A, 1);
    acrescentaCampo(linha, {}, Campo::A, 3);
    p.acrescenta(linha, "CODIGO_CLIENTE", Campo::A, 15);
    p.acrescenta(linha, "TIPO_ENTREGA", Campo::A, 1);
    p.acrescenta(linha, "ANO", Campo::N, 4);
    p.acrescenta(linha, "MES", Campo::N, 2);
    p.acrescenta(linha, "DIA", Campo::N, 2);
    // Kind N fields go through acrescentaNumero, which refuses a value wider than its picture and
    // names the record, here "pedido <n>".
    p.acrescenta(linha, "SEQUENCIAL_PEDIDO", Campo::N, 15);
    acrescentaCampo(linha, {}, Campo::A, 3);
    p.acrescenta(linha, "CODIGO_REPRESENTANTE", Campo::N, 8);
    p.acrescenta(linha, "NOME_REPRESENTANTE", Campo::A, 40);
    p.acrescenta(linha, "VALOR_TOTAL", Campo::N, 9);
}

// One item's part of the order's line (68 characters), appended to the line.
void acrescentaItem(QString &linha, const Registro &i)
{
    i.acrescenta(linha, "CODIGO_PRODUTO", Campo::A, 15);
    i.acrescenta(linha, "PESO_BRUTO", Campo::N, 15);
    i.acrescenta(linha, "VOLUME", Campo::N, 15);
    acrescentaCampo(linha, {}, Campo::N, 16);
    i.acrescenta(linha, "QUANTIDADE_CAIXA", Campo::N, 7);
}

// A number of a semicolon line with a decimal comma; a number the query could not write (a value
// too large for its picture comes out as "#") is refused.
QString numeroComVirgula(const Registro &r, const char *field)
{
    const QString valor = r(field);
    // Checked before the comma swap, so a "#" value stops the whole file with a refusal naming the
    // record and the field.
    if (valor.contains(u'#'))
        throw valorForaDoFormato(r.identificacao(), QString::fromLatin1(field), valor);
    return trocaCaractere(valor, u'.', u',');
}

// The weight of "CCO" products with thousands grouping and three decimals, in the process's format.
QString pesoCco(const Registro &r)
{
    // Unlike numeroComVirgula, the separators here follow FormatSettings::current(); a null
    // PESO_CCO converts to 0.
    return FormatSettings::current().formatFloat(QStringLiteral(",0.000"), r.valor("PESO_CCO").toDouble());
}

QString linhaSeparada(const QStringList &campos)
{
    QStringList limpos;
    for (const QString &campo : campos)
        limpos << campoSeparado(campo);
    return limpos.join(u';');
}

QString linhaPedidoRoadnet(const Registro &p)
{
    return linhaSeparada({p("SEQUENCIAL_PEDIDO"), p("CODIGO_CLIENTE"), p("CODIGO_REPRESENTANTE"),
                          p("NOME_REPRESENTANTE"), numeroComVirgula(p, "TOTAL_PESO"), pesoCco(p),
                          numeroComVirgula(p, "TOTAL_QTDE")});
}

QString linhaProdutoRoadnet(const Registro &i, int numero)
{
    return linhaSeparada({i("SEQUENCIAL_PEDIDO"), i("CODIGO_PRODUTO"), numeroComVirgula(i, "PESO_BRUTO"), pesoCco(i),
                          numeroComVirgula(i, "QUANTIDADE_CAIXA"), QString::number(numero)});
}

} // namespace

QString geraRemessaPedido(const QString &pasta, int codigoEmpresa, db::Dataset &qryPedido, db::Dataset &qryItens,
                          ExportProgress &progress)
{
    return executaGerador({RemessaTexts::falhaPedidos(), RemessaTexts::arquivosGerados(),
                           QDir(pasta).filePath(QStringLiteral("REMESSA_PEDIDO"))},
                          progress, [&] {
        QueryAberta pedidos(qryPedido, codigoEmpresa);
        QueryAberta itens(qryItens, codigoEmpresa);
        // Built once, after both queries are open, instead of searching the items for each order.
        const auto itensDe = itensPorPedido(*itens);
        return gravaLinhas(pasta, QStringLiteral("REMESSA_PEDIDO"), *pedidos, progress, [&](const Registro &pedido) {
            QString linha;
            acrescentaPedido(linha, pedido);
            for (int item : itensDe.value(numeroPedido(pedido)))
                acrescentaItem(linha, {*itens, item});
            return linha;
        });
    });
}

ArquivosRoadnet geraPedidoProdutoRoadnet(const QString &pasta, int codigoEmpresa, db::Dataset &qryPedido,
                                         db::Dataset &qryItens, ExportProgress &progress)
{
    ArquivosRoadnet arquivos;
    arquivos.pedido = executaGerador({RemessaTexts::falhaPedidos(), RemessaTexts::arquivosGerados(),
                                      QDir(pasta).filePath(QStringLiteral("Pedido"))},
                                     progress, [&] {
        QueryAberta pedidos(qryPedido, codigoEmpresa);
        QueryAberta itens(qryItens, codigoEmpresa);
        const auto itensDe = itensPorPedido(*itens);
        // Starts as the folder plus "Pedido" so that a failure before the files exist still names
        // something; it then becomes the chosen name, which the body returns as arquivos.pedido.
        QString caminhoPedido = QDir(pasta).filePath(QStringLiteral("Pedido"));
        nomeiaFalha(caminhoPedido, [&] {
            RemessaFile arquivoPedido(caminhoNovoArquivo(pasta, QStringLiteral("Pedido")));
            caminhoPedido = arquivoPedido.path();
            // Each file takes its own free name, so on the same date the two may differ in suffix;
            // Pedido's name is reserved first.
            RemessaFile arquivoProduto(caminhoNovoArquivo(pasta, QStringLiteral("Produto")));
            anunciaArquivo(progress, arquivoPedido.path(), pedidos->rowCount());
            // Runs across all orders: the two items of the first order are 1 and 2, and the next
            // order's first item is 3.
            int numero = 0;
            for (int row = 0; row < pedidos->rowCount(); ++row) {
                progress.step(row);
                const Registro pedido{*pedidos, row};
                arquivoPedido.writeLine(linhaPedidoRoadnet(pedido));
                for (int item : itensDe.value(numeroPedido(pedido)))
                    arquivoProduto.writeLine(linhaProdutoRoadnet({*itens, item}, ++numero));
            }
            // Produto is committed first; if Pedido's commit then fails, the Produto already in
            // place is deleted before the error goes on. If Produto's commit fails, Pedido stays
            // uncommitted and RemessaFile removes it, so neither file is left.
            arquivoProduto.commit();
            try {
                arquivoPedido.commit();
            } catch (...) {
                QFile::remove(arquivoProduto.path());
                throw;
            }
            // Set only after both commits; on any failure executaGerador throws, so the caller
            // never receives half a result.
            arquivos.produto = arquivoProduto.path();
        });
        return caminhoPedido;
    });
    return arquivos;
}

} // namespace norda::routing::writers
