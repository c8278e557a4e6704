/*
 * Starts a local helper process of fake web services for a demo database and points the database's
 * settings at it. The constructor makes random credentials and passes them, with a few values read
 * from the database, to the helper through its environment. It then reads the address the helper
 * prints. That address and the same credentials go into the invoice, CEP, route and
 * trip-monitoring settings, so the clients and the helper agree without fixed passwords. The
 * environment queries must run before the start, and the settings can be written only once the
 * address is known. The destructor stops the helper.
 */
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

// Each call gives a new 64-bit system-random value in lowercase hexadecimal, up to 16 digits since
// leading zeros are dropped.
QString randomSecret()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16);
}

// Binds the values to the '?' placeholders in order; a failure throws DatabaseError with the
// server's text and the statement, ending the constructor.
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
    const QString visilogPassword = randomSecret();
    QSqlQuery rotas(db);
    // The single result goes to the helper's environment; with no row the constructor throws
    // before the helper is started.
    if (!rotas.exec(QStringLiteral("SELECT norda.demo_rotas_visilog()")) || !rotas.next())
        throw DatabaseError(rotas.lastError().databaseText(), rotas.lastQuery());
    const QString trafegusPassword = randomSecret();
    // A random six-digit code from 100000 to 999998 (bounded excludes its upper end), shared by
    // the helper's environment and config_norda below.
    const QString trafegusApp = QString::number(QRandomGenerator::system()->bounded(100000, 999999));
    const QString pathfindUuid = randomSecret();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NORDA_FAKE_EDOC_USER"), user);
    env.insert(QStringLiteral("NORDA_FAKE_EDOC_PASSWORD"), password);
    env.insert(QStringLiteral("NORDA_FAKE_CEP_KEY"), cepKey);
    env.insert(QStringLiteral("NORDA_FAKE_RAVEX_USER"), user);
    env.insert(QStringLiteral("NORDA_FAKE_RAVEX_PASSWORD"), ravexPassword);
    env.insert(QStringLiteral("NORDA_FAKE_VISILOG_USER"), user);
    env.insert(QStringLiteral("NORDA_FAKE_VISILOG_PASSWORD"), visilogPassword);
    env.insert(QStringLiteral("NORDA_FAKE_VISILOG_ROTAS"), rotas.value(0).toString());
    env.insert(QStringLiteral("NORDA_FAKE_TRAFEGUS_USER"), user);
    env.insert(QStringLiteral("NORDA_FAKE_TRAFEGUS_PASSWORD"), trafegusPassword);
    env.insert(QStringLiteral("NORDA_FAKE_TRAFEGUS_APP"), trafegusApp);
    env.insert(QStringLiteral("NORDA_FAKE_PATHFIND_OPERATION"), QStringLiteral("DEMO"));
    env.insert(QStringLiteral("NORDA_FAKE_PATHFIND_USER"), user);
    env.insert(QStringLiteral("NORDA_FAKE_PATHFIND_UUID"), pathfindUuid);
    // The Ravex stand-in plans the orders sent to it on the first active vehicle of the fleet.
    QSqlQuery placa(db);
    // Unlike the query above, a failure or an empty result here is no error: the variable is just
    // left out of the environment.
    if (placa.exec(QStringLiteral("SELECT numero_placa FROM norda_fro.equipamento WHERE ativo_inativo = 'A'"
                                  " ORDER BY codigo_equipamento LIMIT 1")) &&
        placa.next())
        env.insert(QStringLiteral("NORDA_FAKE_RAVEX_PLACA"), placa.value(0).toString());
    m_fakes.setProcessEnvironment(env);
    // The helper's stderr goes to this process's stderr, while stdout is kept for reading the
    // listening line.
    m_fakes.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_fakes.start(QCoreApplication::applicationDirPath() + QStringLiteral("/norda-fakes"), {QStringLiteral("0")});

    // The fake prints "norda-fakes listening on http://127.0.0.1:<port>" once it listens.
    QByteArray output;
    // Reads until a whole line has arrived. A wait that gets nothing within 10 seconds, or a
    // helper that never starts, ends the loop, and the failed match below then raises NordaError.
    while (!output.contains('\n') && m_fakes.waitForReadyRead(10000))
        output += m_fakes.readAllStandardOutput();
    const auto match = QRegularExpression(QStringLiteral("listening on (\\S+)")).match(QString::fromUtf8(output));
    if (!match.hasMatch())
        throw NordaError(QStringLiteral("norda-fakes não iniciou."));
    const QUrl url(match.captured(1));

    // One parameters row per company in norda_fis.empresa, inserted or overwritten through ON
    // CONFLICT, so a rerun on the same database only refreshes the host, port, group, user and
    // password.
    exec(db, QStringLiteral("INSERT INTO norda_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo,"
                            " edoc_usuario, edoc_senha) SELECT codigo_empresa, ?, ?, 'DEMO', ?, ? FROM norda_fis.empresa"
                            " ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_host = excluded.edoc_host,"
                            " edoc_porta = excluded.edoc_porta, edoc_grupo = excluded.edoc_grupo,"
                            " edoc_usuario = excluded.edoc_usuario, edoc_senha = excluded.edoc_senha"),
         {url.host(), url.port(), user, password});
    // The CEP address is stored as host:port without a scheme, unlike the route and API addresses,
    // which keep the full URL.
    exec(db, QStringLiteral("UPDATE norda.config_norda SET cep_ws_endereco = ?, cep_ws_chave = ?"),
         {QStringLiteral("%1:%2").arg(url.host()).arg(url.port()), cepKey});
    // The Visilog route service, with the user and password of the Visilog company.
    exec(db, QStringLiteral("UPDATE norda.config_norda SET visilog_ws_endereco = ?, visilog_ws_namespace = ?"),
         {QString(url.toString() + QStringLiteral("/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx")),
          QStringLiteral("http://tempuri.org/")});
    // Only parameter rows with layout_exportacao_dados = 2 get the route-service credentials.
    exec(db, QStringLiteral("UPDATE norda_ven.parametros SET usuario_ws_visilog = ?, senha_ws_visilog = ?"
                            " WHERE layout_exportacao_dados = 2"),
         {user, visilogPassword});

    // The trip-monitoring console: the Ravex, Trafegus and Pathfind APIs with their resources on
    // the stand-ins. The service is chosen by company 1's sales parameters (letter "X" here); each
    // API has its id there, so setting company 1's LAYOUT_INTEGRACAO to "T" or "P" switches the
    // load-level operations to Trafegus or the Pathfind API.
    using Recursos = QList<QPair<QString, QString>>;
    // Makes API row idApi match the given values. The log rows tied to its resources are deleted
    // first, then the resources, then the API row is inserted or updated with its token cleared.
    // Finally the resources are inserted anew, so repeated runs leave exactly the given list. Each
    // resource maps a name to a path that follows url.
    const auto api = [&db](int idApi, const QString &nome, const QString &url, const QString &usuario, const QString &senha,
                           const QString &dominio, const Recursos &recursos) {
        exec(db, QStringLiteral("DELETE FROM norda_mat.integracao_log WHERE id_integracao_recurso IN"
                                " (SELECT id_integracao_recurso FROM norda_mat.integracao_recurso WHERE id_integracao_api = ?)"),
             {idApi});
        exec(db, QStringLiteral("DELETE FROM norda_mat.integracao_recurso WHERE id_integracao_api = ?"), {idApi});
        exec(db, QStringLiteral("INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio, token)"
                                " VALUES (?, ?, ?, ?, ?, ?, NULL) ON CONFLICT (id_integracao_api) DO UPDATE"
                                " SET nome = excluded.nome, url = excluded.url, usuario = excluded.usuario,"
                                " senha = excluded.senha, dominio = excluded.dominio, token = NULL"),
             {idApi, nome, url, usuario, senha, dominio});
        for (const auto &[recurso, caminho] : recursos)
            exec(db, QStringLiteral("INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)"
                                    " VALUES (?, ?, ?)"),
                 {idApi, recurso, caminho});
    };
    const QString base = url.toString();
    api(1, QStringLiteral("Ravex"), base + QStringLiteral("/ravex/api"), user, ravexPassword, QString(),
        {{QStringLiteral("Authenticate"), QStringLiteral("/token")},
         {QStringLiteral("enviarTipoVeiculo"), QStringLiteral("/tipos-veiculo")},
         {QStringLiteral("localizarTransportadora"), QStringLiteral("/transportadoras/")},
         {QStringLiteral("enviarVeiculo"), QStringLiteral("/veiculos")},
         {QStringLiteral("enviarGrupoReferencia"), QStringLiteral("/grupos-referencia")},
         {QStringLiteral("enviarPontoReferencia"), QStringLiteral("/pontos-referencia")},
         {QStringLiteral("enviarProdutos"), QStringLiteral("/produtos")},
         {QStringLiteral("enviarPedido"), QStringLiteral("/pedidos")},
         {QStringLiteral("enviarItensPedido"), QStringLiteral("/pedidos/:id_pedido/itens")},
         {QStringLiteral("obterRotas"), QStringLiteral("/rotas?")},
         {QStringLiteral("obterItensRota"), QStringLiteral("/rotas/:id_rota/itens")},
         {QStringLiteral("localizarViagemFaturadaIdentificador"), QStringLiteral("/viagens-faturadas/identificador/")},
         {QStringLiteral("enviarViagemFaturada"), QStringLiteral("/viagens-faturadas")},
         {QStringLiteral("localizarEntrega"),
          QStringLiteral("/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido")},
         {QStringLiteral("enviarEntregas"), QStringLiteral("/viagens-faturadas/:id_viagem_monitoramento/entregas")},
         {QStringLiteral("enviarNotasFiscais"),
          QStringLiteral("/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas")},
         {QStringLiteral("enviarItensNotasFiscais"), QStringLiteral("/viagens-faturadas/:id_viagem_monitoramento/entregas/"
                                                                    ":id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens")},
         {QStringLiteral("cancelarViagemFaturada"), QStringLiteral("/viagens-faturadas/:id_viagem_monitoramento/cancelar")}});
    api(2, QStringLiteral("Trafegus"), base + QStringLiteral("/trafegus/api"), user, trafegusPassword, QString(),
        {{QStringLiteral("Authenticate"), QStringLiteral("/")},
         {QStringLiteral("BuscarVeiculo"), QStringLiteral("/veiculos/")},
         {QStringLiteral("EnviarVeiculo"), QStringLiteral("/veiculos")},
         {QStringLiteral("BuscarMotorista"), QStringLiteral("/motoristas/")},
         {QStringLiteral("EnviarMotorista"), QStringLiteral("/motoristas")},
         {QStringLiteral("BuscarAjudante"), QStringLiteral("/ajudantes/")},
         {QStringLiteral("EnviarAjudante"), QStringLiteral("/ajudantes")},
         {QStringLiteral("BuscarTransportador"), QStringLiteral("/transportadores/")},
         {QStringLiteral("EnviarTransportador"), QStringLiteral("/transportadores")},
         {QStringLiteral("InserirViagem"), QStringLiteral("/viagens")},
         {QStringLiteral("AtualizarViagem"), QStringLiteral("/viagens/:id_viagem/status")},
         {QStringLiteral("cancelarViagem"), QStringLiteral("/viagens/:id_viagem/status")}});
    // API 3 stores pathfindUuid in its password column and "DEMO" as its domain, the same UUID and
    // operation values given to the helper's environment.
    api(3, QStringLiteral("Pathfind"), base + QStringLiteral("/pathfind/api"), user, pathfindUuid, QStringLiteral("DEMO"),
        {{QStringLiteral("Authenticate"), QStringLiteral("/auth")},
         {QStringLiteral("confirmarCarregamento"), QStringLiteral("/routes/confirm-loading")},
         {QStringLiteral("consultarliberacaoViagem"), QStringLiteral("/routes/:idRoute/release")},
         {QStringLiteral("liberarViagem"), QStringLiteral("/routes/:idRoute/release")},
         {QStringLiteral("consultaliberacaoViagem"), QStringLiteral("/routes/:idRoute/release")},
         {QStringLiteral("reverterliberacaoViagem"), QStringLiteral("/routes/:idRoute/revert")}});
    exec(db, QStringLiteral("UPDATE norda.config_norda SET codigo_aplicacao_trafegus = ?"), {trafegusApp});
    // Company 1 is pointed at APIs 1, 2 and 3 by these ids, so they must match the idApi values
    // passed to api() above.
    exec(db, QStringLiteral("UPDATE norda_ven.parametros SET layout_integracao = 'X', id_api_ravex = 1, id_api_carga_trafegus = 2,"
                            " id_api_carga_pathfind = 3, codigo_pgr_padrao = 1, id_embarcador_ravex = 9100"
                            " WHERE codigo_empresa = 1"),
         {});
}

DemoServices::~DemoServices()
{
    // terminate asks the helper to stop; if it has not ended within 3 seconds it is killed, so the
    // destructor waits no longer.
    m_fakes.terminate();
    if (!m_fakes.waitForFinished(3000))
        m_fakes.kill();
}

} // namespace norda::host
