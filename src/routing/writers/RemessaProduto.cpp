/*
 * Writes the product file REMESSA_PRODUTO in one of two line formats: fixed-width lines of 153
 * characters, or "code;description;" lines. geraProdutos opens the product query, binding no
 * company on an initial load, and writes one line per row through gravaLinhas inside
 * executaGerador. The two public writers differ only in their line function and success text.
 */
#include "RemessaTexts.h"
#include "RemessaWriters.h"
#include "WriterFrame.h"

#include <QDir>

namespace norda::routing::writers {

namespace {

QString linhaProduto(const Registro &r)
{
    QString linha;
    // 153 = 15+10+60+2+5+15+15+15+15+1, with three blank fields among them.
    linha.reserve(153);
    r.acrescenta(linha, "CODIGO_PRODUTO", Campo::A, 15);
    r.acrescenta(linha, "SEQUENCIAL_LINHA", Campo::A, 10);
    r.acrescenta(linha, "DESCRICAO", Campo::A, 60);
    acrescentaCampo(linha, {}, Campo::A, 2);
    r.acrescenta(linha, "QUANTIDADE_CAIXA", Campo::N, 5);
    r.acrescenta(linha, "PESO_BRUTO", Campo::N, 15);
    r.acrescenta(linha, "PESO_LIQUIDO", Campo::N, 15);
    acrescentaCampo(linha, {}, Campo::N, 15);
    acrescentaCampo(linha, {}, Campo::N, 15);
    r.acrescenta(linha, "SITUACAO", Campo::A, 1);
    return linha;
}

QString linhaProdutoRoadnet(const Registro &r)
{
    return campoSeparado(r("CODIGO_PRODUTO")) + u';' + campoSeparado(r("DESCRICAO")) + u';';
}

QString geraProdutos(const QString &pasta, int codigoEmpresa, bool cargaInicial, db::Dataset &qryProduto,
                     ExportProgress &progress, const QString &sucesso, QString (*linha)(const Registro &))
{
    const Mensagens mensagens{RemessaTexts::falhaProdutos(), sucesso, QDir(pasta).filePath(QStringLiteral("REMESSA_PRODUTO"))};
    return executaGerador(mensagens, progress, [&] {
        // With cargaInicial, codigoEmpresa is ignored and CODIGO_EMPRESA is left unbound.
        QueryAberta query(qryProduto, cargaInicial ? std::nullopt : std::optional<int>(codigoEmpresa));
        return gravaLinhas(pasta, QStringLiteral("REMESSA_PRODUTO"), *query, progress, linha);
    });
}

} // namespace

QString geraRemessaProduto(const QString &pasta, int codigoEmpresa, bool cargaInicial, db::Dataset &qryProduto,
                           ExportProgress &progress)
{
    return geraProdutos(pasta, codigoEmpresa, cargaInicial, qryProduto, progress,
                        cargaInicial ? RemessaTexts::arquivoGerado() : QString(), linhaProduto);
}

QString geraRemessaProdutoRoadnet(const QString &pasta, int codigoEmpresa, bool cargaInicial, db::Dataset &qryProduto,
                                  ExportProgress &progress)
{
    return geraProdutos(pasta, codigoEmpresa, cargaInicial, qryProduto, progress, RemessaTexts::arquivoGerado(),
                        linhaProdutoRoadnet);
}

} // namespace norda::routing::writers
