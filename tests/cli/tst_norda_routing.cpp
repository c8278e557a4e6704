// norda-routing end to end: the command runs as its own process on a test database, as cron would
// run it, and is judged by its exit status, its JSON and what it left in the database and folder.

#include "FakeServer.h"
#include "ImportFixture.h"
#include "PathfindLines.h"
#include "RavexFixture.h"
#include "TestDatabase.h"
#include "VisilogFake.h"
#include "frame/db/Statement.h"
#include "host/EmbeddedPostgres.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

using namespace norda;

namespace {

struct Execucao {
    int status = -1;
    QJsonObject json;
    QString erro;
};

} // namespace

class NordaRoutingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestDatabase> database;

    Execucao roda(const QStringList &argumentos) const { return roda(*database, argumentos); }

    // Runs the command on the database; the event loop turns meanwhile, so the stand-ins of this
    // process answer it.
    static Execucao roda(const test::TestDatabase &banco, const QStringList &argumentos)
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PGPASSWORD"), test::TestDatabase::cluster().loginPassword());
        processo.setProcessEnvironment(ambiente);
        const QString conninfo = QStringLiteral("host=%1 dbname=%2 user=%3")
                                     .arg(test::TestDatabase::socketDir(), banco.databaseName(),
                                          host::EmbeddedPostgres::loginRole());
        QEventLoop espera;
        QObject::connect(&processo, &QProcess::finished, &espera, &QEventLoop::quit);
        QObject::connect(&processo, &QProcess::errorOccurred, &espera, &QEventLoop::quit);
        QTimer::singleShot(120000, &espera, &QEventLoop::quit);
        processo.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-routing"),
                       QStringList{QStringLiteral("--db"), conninfo, QStringLiteral("--json")} + argumentos);
        espera.exec();
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished();
            return {};
        }
        Execucao e;
        e.status = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
        e.json = QJsonDocument::fromJson(processo.readAllStandardOutput()).object();
        e.erro = QString::fromUtf8(processo.readAllStandardError());
        return e;
    }

    qint64 contagem(const QString &sql) const
    {
        QSqlQuery q(database->db());
        return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
    }

    static QString mensagens(const Execucao &e)
    {
        QStringList textos;
        for (const QJsonValue &v : e.json.value(QStringLiteral("messages")).toArray())
            textos << v.toString();
        return textos.join(u'\n');
    }

    static QStringList tipos(const QJsonObject &json)
    {
        QStringList out;
        for (const QJsonValue &v : json.value(QStringLiteral("findings")).toArray())
            out << QStringLiteral("%1 %2").arg(v[QStringLiteral("order")].toInteger()).arg(v[QStringLiteral("kind")].toString());
        return out;
    }

private Q_SLOTS:
    void init() { database = std::make_unique<test::TestDatabase>(); }
    void cleanup() { database.reset(); }

    // A Pathfind company's orders: the check lists findings and changes nothing; a blocking kind
    // refuses the export (status 1, nothing written); the export writes the three REMESSA files,
    // registers every order and reports them; a second run finds the orders no longer pending.
    void exportChecksWritesAndRegisters()
    {
        test::RoutingFixture fixture(*database);
        for (int pedido : {301, 302, 303})
            fixture.addPendingOrder(pedido, 3);
        QTemporaryDir pasta;
        const QStringList periodo{QStringLiteral("--from"), QStringLiteral("01/03/2026"), QStringLiteral("--to"),
                                  QStringLiteral("31/03/2026")};
        const QStringList exportar = QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                                 QStringLiteral("--all-pending"), QStringLiteral("--folder"), pasta.path()}
            + periodo;

        Execucao conferencia = roda(exportar + QStringList{QStringLiteral("--check")});
        QCOMPARE(conferencia.status, 0);
        QVERIFY2(tipos(conferencia.json).contains(QStringLiteral("301 sem_coordenadas")), qPrintable(conferencia.erro));
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);

        fixture.exec(QStringLiteral("INSERT INTO norda_ven.conferencia_exportacao_bloqueio VALUES (3, 'sem_coordenadas')"));
        Execucao recusada = roda(exportar);
        QCOMPARE(recusada.status, 1);
        QVERIFY(recusada.json[QStringLiteral("findings")].toArray().first()[QStringLiteral("blocking")].toBool());
        QVERIFY(QDir(pasta.path()).isEmpty(QDir::Files | QDir::Hidden));
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);

        fixture.exec(QStringLiteral("DELETE FROM norda_ven.conferencia_exportacao_bloqueio"));
        Execucao feita = roda(exportar);
        QVERIFY2(feita.status == 0, qPrintable(feita.erro + QJsonDocument(feita.json).toJson()));
        const QJsonArray arquivos = feita.json[QStringLiteral("files")].toArray();
        QCOMPARE(arquivos.size(), 3);
        for (const QJsonValue &arquivo : arquivos) {
            QVERIFY(QFile::exists(arquivo[QStringLiteral("path")].toString()));
            QVERIFY(arquivo[QStringLiteral("lines")].toInt() > 0);
        }
        QCOMPARE(feita.json[QStringLiteral("orders_registered")].toArray().size(), 3);
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao WHERE situacao_integracao = 'E'")), 3);

        Execucao denovo = roda(QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                           QStringLiteral("--orders"), QStringLiteral("301")}
                               + periodo);
        QCOMPARE(denovo.status, 1);
        QCOMPARE(denovo.json[QStringLiteral("files")].toArray().size(), 0);
    }

    // A Roadnet return imports as loads (status 0 with the return and its loads), one with an
    // unknown order stores nothing (status 1 with the inconsistency), and the imported return is
    // undone once (the second undo is refused).
    void importAndUndo()
    {
        test::ImportFixture fixture(*database);
        const QString bom = fixture.writeFile("ABC-1234;152,75;1;2024-02-29;501;7\r\nABC-1234;152,75;2;2024-02-29;502;7\r\n");
        const QString ruim = fixture.writeFile("ABC-1234;10;1;2024-02-29;999999;7\r\n", QStringLiteral("Ruim.txt"));

        Execucao inconsistente = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"), ruim});
        QCOMPARE(inconsistente.status, 1);
        QCOMPARE(inconsistente.json[QStringLiteral("inconsistencies")].toArray().size(), 1);
        QCOMPARE(inconsistente.json[QStringLiteral("inconsistencies")].toArray().first()[QStringLiteral("order")].toInteger(),
                 999999);
        QCOMPARE(fixture.storedSummary(), QStringLiteral("0 0 0 0 0"));

        Execucao importado = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"), bom});
        QVERIFY2(importado.status == 0, qPrintable(QJsonDocument(importado.json).toJson()));
        const qint64 retorno = importado.json[QStringLiteral("return_id")].toInteger();
        QVERIFY(retorno > 0);
        QCOMPARE(importado.json[QStringLiteral("loads_created")].toArray().size(), 1);

        // The map of the return: one picture with its load.
        QTemporaryDir pasta;
        const QString png = pasta.filePath(QStringLiteral("mapa.png"));
        const Execucao mapa = roda({QStringLiteral("map"), QStringLiteral("--return"), QString::number(retorno),
                                    QStringLiteral("--out"), png});
        QVERIFY2(mapa.status == 0, QJsonDocument(mapa.json).toJson().constData());
        QCOMPARE(mapa.json[QStringLiteral("loads_created")], importado.json[QStringLiteral("loads_created")]);
        QCOMPARE(QImage(png).size(), QSize(900, 640));

        const QStringList desfazer{QStringLiteral("undo"), QStringLiteral("--company"), QStringLiteral("5"),
                                   QString::number(retorno)};
        QCOMPARE(roda(desfazer).status, 0);
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador")), 0);
        QCOMPARE(roda(desfazer).status, 1);
    }

    // Statuses: a wrong invocation is an error (2); a file import for a company whose planner
    // returns no file, a service import for one whose planner returns files, and a load the layout
    // does not take are refused (1); an export whose files cannot be written is an error (2) that
    // registers nothing.
    void statuses()
    {
        test::ImportFixture fixture(*database);
        QCOMPARE(roda({QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3")}).status, 2);
        const Execucao semImportador = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("1"),
                                             fixture.writeFile("x")});
        QCOMPARE(semImportador.status, 1);
        QVERIFY(mensagens(semImportador).contains(QStringLiteral("não recebe rotas em arquivo")));
        QCOMPARE(roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"), QStringLiteral("--service")})
                     .status,
                 1);
        QCOMPARE(roda({QStringLiteral("initial-load"), QStringLiteral("--company"), QStringLiteral("5"),
                       QStringLiteral("vehicles"), QStringLiteral("--all")})
                     .status,
                 1);

        fixture.addPendingOrder(301, 3);
        QTemporaryFile arquivo;
        QVERIFY(arquivo.open());
        const Execucao semPasta = roda({QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                        QStringLiteral("--all-pending"), QStringLiteral("--from"), QStringLiteral("01/03/2026"),
                                        QStringLiteral("--to"), QStringLiteral("31/03/2026"), QStringLiteral("--folder"),
                                        arquivo.fileName() + QStringLiteral("/pasta")});
        QVERIFY2(semPasta.status == 2, qPrintable(mensagens(semPasta)));
        QVERIFY(!mensagens(semPasta).isEmpty());
        QCOMPARE(semPasta.json[QStringLiteral("orders_registered")].toArray().size(), 0);
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);
    }

    // A Pathfind company's return, read in the version its parameters choose: a first line that is
    // no route header is refused with the reader's message and stores nothing; a good file becomes
    // its load with the toll as a fleet expense; the load's map is written as SVG too.
    void importsPathfindReturns()
    {
        namespace pf = test::pathfind;
        test::ImportFixture fixture(*database);
        fixture.configureTolls();
        fixture.exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_exportacao_dados = 3, id_tipo_despesa_pedagio = 40"
                                    " WHERE codigo_empresa = 5"));
        const QStringList importar{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5")};

        const Execucao ruim = roda(importar + QStringList{fixture.writeFile("HEADER curto\r\n", QStringLiteral("Ruim.txt"))});
        QCOMPARE(ruim.status, 1);
        QVERIFY2(mensagens(ruim).contains(QStringLiteral("Cabeçalho com tamanho diferente de 90")), qPrintable(mensagens(ruim)));
        QCOMPARE(fixture.storedSummary(), QStringLiteral("0 0 0 0 0"));

        const QByteArray arquivo = pf::header("ABC-1234", "2", "152.75", "12.5") + pf::stop("ABC-1234", 1, 1, 501)
            + pf::stop("ABC 1234", 2, 3, 503);
        const Execucao feita = roda(importar + QStringList{fixture.writeFile(arquivo, QStringLiteral("RetornoPathfind.txt"))});
        QVERIFY2(feita.status == 0, qPrintable(mensagens(feita)));
        QCOMPARE(feita.json[QStringLiteral("loads_created")].toArray().size(), 1);
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_fro.lancamento_despesa")), 1);

        QTemporaryDir pasta;
        const QString svg = pasta.filePath(QStringLiteral("mapa.svg"));
        const Execucao mapa = roda({QStringLiteral("map"), QStringLiteral("--return"),
                                    QString::number(feita.json[QStringLiteral("return_id")].toInteger()),
                                    QStringLiteral("--out"), svg});
        QVERIFY2(mapa.status == 0, qPrintable(mensagens(mapa)));
        QFile desenho(svg);
        QVERIFY(desenho.open(QIODevice::ReadOnly));
        const QByteArray texto = desenho.readAll();
        QVERIFY(texto.contains("<svg") && texto.contains("</svg>"));
    }

    // A Visilog company's routes come from the route service (its stand-in runs in this process):
    // what passed is stored and reported with the order that failed (1); "[]" imports nothing (0).
    void importsVisilogRoutesFromTheService()
    {
        test::ImportFixture fixture(*database);
        for (int pedido : {601, 602})
            fixture.addOrder(pedido, 2);
        fakes::FakeServer server;
        fakes::VisilogFake visilog(QStringLiteral("rotas"), QStringLiteral("s\"nh@"));
        visilog.install(server);
        server.listenLocal();
        fixture.exec(QStringLiteral("UPDATE norda.config_norda SET visilog_ws_endereco = '%1', visilog_ws_namespace = '%2';"
                                    "UPDATE norda_ven.parametros SET usuario_ws_visilog = 'rotas', senha_ws_visilog = 's\"nh@'"
                                    " WHERE codigo_empresa = 2")
                         .arg(server.url(QString::fromLatin1(fakes::VisilogFake::path)).toString(),
                              QString::fromLatin1(fakes::VisilogFake::ns)));
        const QStringList importar{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("2"),
                                   QStringLiteral("--service")};

        visilog.script(QStringLiteral(R"(T|[{"ROT_CODROTA":"70","ROT_PLACA":"ABC-1234","ROT_LISTPED":[)"
                                      R"({"PED_DOC":601,"PED_ROTA_SEQ":1,"PED_ROTA":70},{"PED_DOC":101,"PED_ROTA_SEQ":2,"PED_ROTA":70},)"
                                      R"({"PED_DOC":602,"PED_ROTA_SEQ":3,"PED_ROTA":70}]}])"));
        const Execucao parcial = roda(importar);
        QVERIFY2(parcial.status == 1, qPrintable(mensagens(parcial)));
        QVERIFY(parcial.json[QStringLiteral("return_id")].toInteger() > 0);
        QCOMPARE(parcial.json[QStringLiteral("loads_created")].toArray().size(), 1);
        const QJsonArray inconsistencias = parcial.json[QStringLiteral("inconsistencies")].toArray();
        QCOMPARE(inconsistencias.size(), 1);
        QCOMPARE(inconsistencias.first()[QStringLiteral("order")].toInteger(), 101);
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE codigo_empresa = 2"
                                         " AND sequencial_romaneio IS NOT NULL")),
                 2);
        QVERIFY(!mensagens(parcial).contains(QStringLiteral("nh@")));

        visilog.script(QStringLiteral("[]"));
        const Execucao vazia = roda(importar);
        QCOMPARE(vazia.status, 0);
        QVERIFY(mensagens(vazia).contains(QStringLiteral("Não foi Encontrada rotas Ativas nesse Período!")));
    }

    // A Ravex company's planned routes come through the monitoring core: a route becomes a load
    // (0); the next run finds nothing new and creates nothing (0); a refused token request is an
    // error (2).
    void importsRavexRoutesFromTheService()
    {
        database.reset();
        test::RavexFixture f;
        const QDateTime inicio = QDateTime::currentDateTime().addSecs(-7200);
        f.exec(QStringLiteral("UPDATE norda_mat.integracao_recurso SET ponteiro_integracao = '%1'"
                              " WHERE nome_recurso = 'obterRotas';"
                              "INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo)"
                              " VALUES (61, 'ABC 1234', 'A')")
                   .arg(inicio.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        for (int pedido : {401, 402})
            f.routing.addOrder(pedido, 4);
        f.ravex.addRoute({7001, QStringLiteral("ABC-1234"), 12500.5, inicio.addSecs(600), {{401, 1}, {402, 2}}});
        const QStringList importar{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("4"),
                                   QStringLiteral("--service")};

        const Execucao feita = roda(f.database, importar);
        QVERIFY2(feita.status == 0, qPrintable(mensagens(feita)));
        QCOMPARE(feita.json[QStringLiteral("loads_created")].toArray().size(), 1);
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE sequencial_romaneio IS NOT NULL"
                                         " AND codigo_empresa = 4"))
                     .toInt(),
                 2);

        const Execucao denovo = roda(f.database, importar);
        QVERIFY2(denovo.status == 0, qPrintable(mensagens(denovo)));
        QCOMPARE(denovo.json[QStringLiteral("loads_created")].toArray().size(), 0);
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM norda_ven.romaneio")).toInt(), 1);

        f.exec(QStringLiteral("UPDATE norda_mat.integracao_api SET senha = 'errada', token = NULL"));
        QCOMPARE(roda(f.database, importar).status, 2);
    }

    // A Ravex company's export sends its orders through the monitoring core. An order whose
    // answer was lost may be at Ravex: that run is an error (2), the next is refused (2) without
    // a request, and --send-again sends it (0).
    void exportOfARavexCompanySendsThroughTheService()
    {
        database.reset();
        test::RavexFixture f;
        f.exec(QStringLiteral("UPDATE norda_fin.tipo_cliente SET id_integracao_ravex = 1;"
                              "UPDATE norda_fin.cliente SET id_integracao_ravex = 2;"
                              "UPDATE norda_ven.produto SET id_integracao_ravex = sequencial_produto + 300"));
        f.routing.addOrder(100, 4);
        f.routing.addItem(100, {10, 0, 4, {}, {}, {}, {}, 12.5, {}});
        f.ravex.loseNextAnswer(QStringLiteral("pedido"));
        const QStringList enviar{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("4"),
                                 QStringLiteral("--orders"), QStringLiteral("100")};

        const Execucao perdida = roda(f.database, enviar);
        QVERIFY2(perdida.status == 2, qPrintable(mensagens(perdida)));
        QVERIFY(mensagens(perdida).contains(QStringLiteral("Resultado desconhecido")));
        const Execucao recusada = roda(f.database, enviar);
        QVERIFY2(recusada.status == 2, qPrintable(mensagens(recusada)));
        QVERIFY(mensagens(recusada).contains(QStringLiteral("O pedido 100 não foi enviado novamente")));
        QCOMPARE(f.requestsOn(QStringLiteral("/pedidos")), 1);

        const Execucao reenviada = roda(f.database, enviar + QStringList{QStringLiteral("--send-again")});
        QVERIFY2(reenviada.status == 0, qPrintable(mensagens(reenviada)));
        QCOMPARE(reenviada.json[QStringLiteral("orders_registered")].toArray(), QJsonArray{100});
        QCOMPARE(f.ravex.creations(QStringLiteral("pedido:100")), 2);  // sent again as told
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 100")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(NordaRoutingTest)
#include "tst_norda_routing.moc"
