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

qlonglong numeroPedido(const Registro &r) { return r.valor("SEQUENCIAL_PEDIDO").toLongLong(); }

// The item rows of each order, in query order, from one read of all orders' items.
QHash<qlonglong, QList<int>> itensPorPedido(const db::Dataset &itens)
{
    QHash<qlonglong, QList<int>> rows;
    for (int row = 0; row < itens.rowCount(); ++row)
        rows[numeroPedido({itens, row})].append(row);
    return rows;
}

QString parteDoPedido(const Registro &p)
{
    return formataCampo({}, Campo::A, 15) + formataCampo({}, Campo::A, 1) + formataCampo({}, Campo::A, 3)
        + p.campo("CODIGO_CLIENTE", Campo::A, 15) + p.campo("TIPO_ENTREGA", Campo::A, 1) + p.campo("ANO", Campo::N, 4)
        + p.campo("MES", Campo::N, 2) + p.campo("DIA", Campo::N, 2) + p.campo("SEQUENCIAL_PEDIDO", Campo::N, 15)
        + formataCampo({}, Campo::A, 3) + p.campo("CODIGO_REPRESENTANTE", Campo::N, 8)
        + p.campo("NOME_REPRESENTANTE", Campo::A, 40) + p.campo("VALOR_TOTAL", Campo::N, 9);
}

QString parteDoItem(const Registro &i)
{
    return i.campo("CODIGO_PRODUTO", Campo::A, 15) + i.campo("PESO_BRUTO", Campo::N, 15)
        + i.campo("VOLUME", Campo::N, 15) + formataCampo({}, Campo::N, 16) + i.campo("QUANTIDADE_CAIXA", Campo::N, 7);
}

// A number of a semicolon line with a decimal comma; a number the query could not write (a value
// too large for its picture comes out as "#") is refused.
QString numeroComVirgula(const Registro &r, const char *field)
{
    const QString valor = r(field);
    if (valor.contains(u'#'))
        throw valorForaDoFormato(r.identificacao(), QString::fromLatin1(field), valor);
    return trocaCaractere(valor, u'.', u',');
}

// The weight of "CCO" products with thousands grouping and three decimals, in the process's format.
QString pesoCco(const Registro &r)
{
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
        const auto itensDe = itensPorPedido(*itens);
        return gravaLinhas(pasta, QStringLiteral("REMESSA_PEDIDO"), *pedidos, progress, [&](const Registro &pedido) {
            QString linha = parteDoPedido(pedido);
            for (int item : itensDe.value(numeroPedido(pedido)))
                linha += parteDoItem({*itens, item});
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
        QString caminhoPedido = QDir(pasta).filePath(QStringLiteral("Pedido"));
        nomeiaFalha(caminhoPedido, [&] {
            RemessaFile arquivoPedido(caminhoNovoArquivo(pasta, QStringLiteral("Pedido")));
            caminhoPedido = arquivoPedido.path();
            RemessaFile arquivoProduto(caminhoNovoArquivo(pasta, QStringLiteral("Produto")));
            anunciaArquivo(progress, arquivoPedido.path(), pedidos->rowCount());
            int numero = 0;
            for (int row = 0; row < pedidos->rowCount(); ++row) {
                progress.step(row);
                const Registro pedido{*pedidos, row};
                arquivoPedido.writeLine(linhaPedidoRoadnet(pedido));
                for (int item : itensDe.value(numeroPedido(pedido)))
                    arquivoProduto.writeLine(linhaProdutoRoadnet({*itens, item}, ++numero));
            }
            arquivoProduto.commit();
            try {
                arquivoPedido.commit();
            } catch (...) {
                QFile::remove(arquivoProduto.path());
                throw;
            }
            arquivos.produto = arquivoProduto.path();
        });
        return caminhoPedido;
    });
    return arquivos;
}

} // namespace norda::routing::writers
