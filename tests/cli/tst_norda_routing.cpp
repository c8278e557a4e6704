// norda-routing end to end: the command runs as its own process on a test database, as cron would
// run it, and is judged by its exit status, its JSON and what it left in the database and folder.

#include "ImportFixture.h"
#include "TestDatabase.h"
#include "host/EmbeddedPostgres.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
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

    Execucao roda(const QStringList &argumentos) const
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PGPASSWORD"), test::TestDatabase::cluster().loginPassword());
        processo.setProcessEnvironment(ambiente);
        const QString conninfo = QStringLiteral("host=%1 dbname=%2 user=%3")
                                     .arg(test::TestDatabase::socketDir(), database->databaseName(),
                                          host::EmbeddedPostgres::loginRole());
        processo.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-routing"),
                       QStringList{QStringLiteral("--db"), conninfo, QStringLiteral("--json")} + argumentos);
        if (!processo.waitForFinished(120000))
            return {};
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

    // Statuses of what the command line cannot do: a wrong invocation and a layout whose importer
    // this build lacks are errors (2); a load the layout does not take is refused (1).
    void statuses()
    {
        test::ImportFixture fixture(*database);
        QCOMPARE(roda({QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3")}).status, 2);
        const Execucao semImportador = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("3"),
                                             fixture.writeFile("x")});
        QCOMPARE(semImportador.status, 2);
        QVERIFY(!semImportador.json[QStringLiteral("messages")].toArray().isEmpty());
        QCOMPARE(roda({QStringLiteral("initial-load"), QStringLiteral("--company"), QStringLiteral("5"),
                       QStringLiteral("vehicles"), QStringLiteral("--all")})
                     .status,
                 1);
    }
};

QTEST_GUILESS_MAIN(NordaRoutingTest)
#include "tst_norda_routing.moc"
