#include "RavexFixture.h"

#include "frame/db/Statement.h"

namespace norda::test {

RavexFixture::RavexFixture()
{
    // The server must already listen before url() is read, because the stored URL has to carry the
    // port that listenLocal picked.
    ravex.install(server);
    server.listenLocal();
    const QString base = server.url(QString::fromLatin1(fakes::RavexFake::base)).toString();
    // %2 to %4 are filled in one multi-argument arg() call, so a % sequence inside the URL or the
    // credentials is not replaced again by a later argument.
    database.exec(QStringLiteral("INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                                 " VALUES (%1, 'Ravex', '%2', '%3', '%4');")
                      .arg(idApi)
                      .arg(base, QString::fromLatin1(usuario), QString::fromLatin1(senha)));
    // Every %1, in the VALUES list and in the UPDATE, takes the same idApi, so all eleven
    // resources belong to the API inserted above and company 1 selects it.
    database.exec(QStringLiteral(
                      "INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES"
                      " (%1, 'Authenticate', '/token'), (%1, 'enviarTipoVeiculo', '/tipos-veiculo'),"
                      " (%1, 'localizarTransportadora', '/transportadoras/'), (%1, 'enviarVeiculo', '/veiculos'),"
                      " (%1, 'enviarGrupoReferencia', '/grupos-referencia'),"
                      " (%1, 'enviarPontoReferencia', '/pontos-referencia'), (%1, 'enviarProdutos', '/produtos'),"
                      " (%1, 'enviarPedido', '/pedidos'), (%1, 'enviarItensPedido', '/pedidos/:id_pedido/itens'),"
                      " (%1, 'obterRotas', '/rotas?'), (%1, 'obterItensRota', '/rotas/:id_rota/itens');"
                      "UPDATE norda_ven.parametros SET layout_integracao = 'X', id_api_ravex = %1, id_empresa_ravex = 55"
                      " WHERE codigo_empresa = 1;")
                      .arg(idApi));
}

QVariant RavexFixture::scalar(const QString &sql) const { return db::Statement(sql).scalar(); }

qsizetype RavexFixture::requestsOn(const QString &tail) const
{
    // Passes the full path (base plus tail) to the server's receivedOn and returns how many
    // requests it lists; requestsUnder is the prefix-matching count.
    return server.receivedOn(QString::fromLatin1(fakes::RavexFake::base) + tail).size();
}

qsizetype RavexFixture::requestsUnder(const QString &tail) const
{
    // Prefix count: with tail "/pedidos", a request on base + "/pedidos/5/itens" counts, and so
    // does one on base + "/pedidos" itself.
    qsizetype n = 0;
    for (const fakes::ReceivedRequest &r : server.received())
        n += r.path.startsWith(QString::fromLatin1(fakes::RavexFake::base) + tail) ? 1 : 0;
    return n;
}

} // namespace norda::test
