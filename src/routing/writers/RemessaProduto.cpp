#include "RemessaTexts.h"
#include "RemessaWriters.h"
#include "WriterFrame.h"

#include <QDir>

namespace norda::routing::writers {

namespace {

QString linhaProduto(const Registro &r)
{
    return r.campo("CODIGO_PRODUTO", Campo::A, 15) + r.campo("SEQUENCIAL_LINHA", Campo::A, 10)
        + r.campo("DESCRICAO", Campo::A, 60) + formataCampo({}, Campo::A, 2) + r.campo("QUANTIDADE_CAIXA", Campo::N, 5)
        + r.campo("PESO_BRUTO", Campo::N, 15) + r.campo("PESO_LIQUIDO", Campo::N, 15) + formataCampo({}, Campo::N, 15)
        + formataCampo({}, Campo::N, 15) + r.campo("SITUACAO", Campo::A, 1);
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
