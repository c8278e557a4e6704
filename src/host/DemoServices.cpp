#include "DemoServices.h"

#include "frame/Errors.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace norda::host {

namespace {

QString randomSecret()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16);
}

void exec(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        throw DatabaseError(query.lastError().databaseText(), sql);
}

} // namespace

DemoServices::DemoServices(QSqlDatabase db)
{
    const QString user = QStringLiteral("demo");
    const QString password = randomSecret();
    const QString cepKey = randomSecret();
    const QString ravexPassword = randomSecret();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NORDA_FAKE_EDOC_USER"), user);
    env.insert(QStringLiteral("NORDA_FAKE_EDOC_PASSWORD"), password);
    env.insert(QStringLiteral("NORDA_FAKE_CEP_KEY"), cepKey);
    env.insert(QStringLiteral("NORDA_FAKE_RAVEX_USER"), user);
    env.insert(QStringLiteral("NORDA_FAKE_RAVEX_PASSWORD"), ravexPassword);
    // The Ravex stand-in plans the orders sent to it on the first active vehicle of the fleet.
    QSqlQuery placa(db);
    if (placa.exec(QStringLiteral("SELECT numero_placa FROM norda_fro.equipamento WHERE ativo_inativo = 'A'"
                                  " ORDER BY codigo_equipamento LIMIT 1")) &&
        placa.next())
        env.insert(QStringLiteral("NORDA_FAKE_RAVEX_PLACA"), placa.value(0).toString());
    m_fakes.setProcessEnvironment(env);
    m_fakes.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_fakes.start(QCoreApplication::applicationDirPath() + QStringLiteral("/norda-fakes"), {QStringLiteral("0")});

    // The fake prints "norda-fakes listening on http://127.0.0.1:<port>" once it listens.
    QByteArray output;
    while (!output.contains('\n') && m_fakes.waitForReadyRead(10000))
        output += m_fakes.readAllStandardOutput();
    const auto match = QRegularExpression(QStringLiteral("listening on (\\S+)")).match(QString::fromUtf8(output));
    if (!match.hasMatch())
        throw NordaError(QStringLiteral("norda-fakes não iniciou."));
    const QUrl url(match.captured(1));

    exec(db, QStringLiteral("INSERT INTO norda_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo,"
                            " edoc_usuario, edoc_senha) SELECT codigo_empresa, ?, ?, 'DEMO', ?, ? FROM norda_fis.empresa"
                            " ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_host = excluded.edoc_host,"
                            " edoc_porta = excluded.edoc_porta, edoc_grupo = excluded.edoc_grupo,"
                            " edoc_usuario = excluded.edoc_usuario, edoc_senha = excluded.edoc_senha"),
         {url.host(), url.port(), user, password});
    exec(db, QStringLiteral("UPDATE norda.config_norda SET cep_ws_endereco = ?, cep_ws_chave = ?"),
         {QStringLiteral("%1:%2").arg(url.host()).arg(url.port()), cepKey});

    // The trip-monitoring console: the Ravex API with its resources on the stand-in. The monitoring
    // service is chosen by company 1's sales parameters, so they name Ravex for every company.
    const int idApi = 1;
    exec(db, QStringLiteral("DELETE FROM norda_mat.integracao_log WHERE id_integracao_recurso IN"
                            " (SELECT id_integracao_recurso FROM norda_mat.integracao_recurso WHERE id_integracao_api = ?)"),
         {idApi});
    exec(db, QStringLiteral("DELETE FROM norda_mat.integracao_recurso WHERE id_integracao_api = ?"), {idApi});
    exec(db, QStringLiteral("INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token)"
                            " VALUES (?, 'Ravex', ?, ?, ?, NULL) ON CONFLICT (id_integracao_api) DO UPDATE"
                            " SET url = excluded.url, usuario = excluded.usuario, senha = excluded.senha, token = NULL"),
         {idApi, QString(url.toString() + QStringLiteral("/ravex/api")), user, ravexPassword});
    const QList<QPair<QString, QString>> recursos{
        {QStringLiteral("Authenticate"), QStringLiteral("/token")},
        {QStringLiteral("enviarTipoVeiculo"), QStringLiteral("/tipos-veiculo")},
        {QStringLiteral("localizarTransportadora"), QStringLiteral("/transportadoras/")},
        {QStringLiteral("enviarVeiculo"), QStringLiteral("/veiculos")},
        {QStringLiteral("enviarGrupoReferencia"), QStringLiteral("/grupos-referencia")},
        {QStringLiteral("enviarPontoReferencia"), QStringLiteral("/pontos-referencia")},
        {QStringLiteral("enviarProdutos"), QStringLiteral("/produtos")},
        {QStringLiteral("enviarPedido"), QStringLiteral("/pedidos")},
        {QStringLiteral("enviarItensPedido"), QStringLiteral("/pedidos/:id_pedido/itens")},
        {QStringLiteral("obterRotas"), QStringLiteral("/rotas?")},
        {QStringLiteral("obterItensRota"), QStringLiteral("/rotas/:id_rota/itens")}};
    for (const auto &[nome, caminho] : recursos)
        exec(db, QStringLiteral("INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)"
                                " VALUES (?, ?, ?)"),
             {idApi, nome, caminho});
    exec(db, QStringLiteral("UPDATE norda_ven.parametros SET layout_integracao = 'X', id_api_ravex = ?"
                            " WHERE codigo_empresa = 1"),
         {idApi});
}

DemoServices::~DemoServices()
{
    m_fakes.terminate();
    if (!m_fakes.waitForFinished(3000))
        m_fakes.kill();
}

} // namespace norda::host
