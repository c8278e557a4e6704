// The file imports under real faults (tests/support/FaultInjection.h), for Roadnet and Pathfind
// (with a toll expense): the importing process killed before and after its COMMIT, its backend
// terminated while the COMMIT runs, and the answer to a COMMIT the server executed lost. The
// database holds the whole return or nothing, and what the user is told matches what it holds.

#include "FaultInjection.h"
#include "ImportFixture.h"
#include "PathfindLines.h"
#include "TestDatabase.h"
#include "frame/FaultPoint.h"
#include "frame/db/Database.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "routing/import/TF_ImportacaoPathFindRotas.h"
#include "routing/import/TF_ImportacaoRoadnetRotas.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::test;
namespace pf = norda::test::pathfind;
using Kind = ui::Dialogs::Kind;

namespace {

QByteArray returnFile(const QString &importer)
{
    if (importer == u"roadnet")
        return "ABC1234;1;1;2024-01-01;501;1\nXYZ9876;1;1;2024-01-01;502;2\n";
    return pf::header("ABC1234", "1", "10", "7.5") + pf::stop("ABC1234", 1, 1, 501) + pf::header("XYZ9876", "1", "20", "0")
        + pf::stop("XYZ9876", 1, 1, 502);
}

} // namespace

class ImportFaultsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;

    // The database holds the whole return (header, two loads, two links, two orders placed, and for
    // Pathfind the first route's toll expense) or nothing of it.
    void checkHeld(const QString &importer, bool stored) const
    {
        QCOMPARE(fixture->storedSummary(), stored ? QStringLiteral("1 2 2 0 2") : QStringLiteral("0 0 0 0 0"));
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT count(*) FROM norda_fro.lancamento_despesa")).toInt(),
                 stored && importer == u"pathfind" ? 1 : 0);
    }

    fault::ChildResult importInChild(const QString &importer, const fault::ChildFaults &faults,
                                     const std::function<void()> &whileRunning = {})
    {
        return fault::runChild(QStringLiteral(IMPORT_CHILD),
                               {database->databaseName(), importer,
                                fixture->writeFile(returnFile(importer), QStringLiteral("Retorno.txt"))},
                               faults, whileRunning);
    }

    int importHere(const QString &importer)
    {
        const QString path = fixture->writeFile(returnFile(importer), QStringLiteral("Retorno.txt"));
        if (importer == u"roadnet")
            return TF_ImportacaoRoadnetRotas().processaRetorno(path, 5);
        TF_ImportacaoPathFindRotas pathfind;
        pathfind.idTipoDespesaPedagio = 40;
        return pathfind.processaRetorno(path, 5);
    }

    // Runs `body` with the module attached through a relay that loses the next COMMIT's answer.
    void throughRelayLosingCommit(const std::function<void(fault::CommitAnswerDropper &)> &body)
    {
        fault::CommitAnswerDropper relay(test::TestDatabase::socketDir());
        const host::EmbeddedPostgres &cluster = test::TestDatabase::cluster();
        host::openSocketConnection(QStringLiteral("relayed"), relay.socketDir(), host::EmbeddedPostgres::loginRole(),
                                   cluster.loginPassword(), database->databaseName());
        db::Database::attach(QStringLiteral("relayed"));
        relay.arm();
        body(relay);
        db::Database::attach(database->connectionName());
        QSqlDatabase::database(QStringLiteral("relayed"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("relayed"));
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::ImportFixture>(*database);
        fixture->configureTolls();
    }
    void cleanup()
    {
        fault::clearFaults();
        fixture.reset();
        database.reset();
    }

    // Killed with the return written but not committed, nothing stays; killed after the COMMIT,
    // the whole return does.
    void processKilled_data()
    {
        QTest::addColumn<QString>("importer");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("stored");
        for (const char *importer : {"roadnet", "pathfind"}) {
            QTest::addRow("%s: orders placed", importer) << importer << "import.placed" << false;
            QTest::addRow("%s: before COMMIT", importer) << importer << "import.before-commit" << false;
            QTest::addRow("%s: after COMMIT", importer) << importer << "import.committed" << true;
        }
    }
    void processKilled()
    {
        QFETCH(QString, importer);
        QFETCH(QString, step);
        QFETCH(bool, stored);
        fault::ChildFaults faults;
        faults.killAt = step;
        const fault::ChildResult r = importInChild(importer, faults);
        QVERIFY2(r.killed, QByteArray(r.out + r.err).constData());
        checkHeld(importer, stored);
    }

    // The backend terminated while it runs the COMMIT (a deferred trigger keeps it busy): the
    // COMMIT did not happen, the import finds that out and reports the failure; nothing stays.
    void backendTerminatedDuringCommit_data()
    {
        QTest::addColumn<QString>("importer");
        QTest::newRow("roadnet") << "roadnet";
        QTest::newRow("pathfind") << "pathfind";
    }
    void backendTerminatedDuringCommit()
    {
        QFETCH(QString, importer);
        database->exec(QStringLiteral(
            "CREATE FUNCTION public.demora() RETURNS trigger LANGUAGE plpgsql AS"
            " $$BEGIN PERFORM pg_sleep(5); RETURN NULL; END$$;"
            "CREATE CONSTRAINT TRIGGER demora AFTER INSERT ON norda_ven.retorno_roteirizador"
            " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.demora()"));
        bool terminated = false;
        const fault::ChildResult r = importInChild(importer, {}, [&] {
            if (!terminated)
                terminated = fault::terminateBackendInCommit(database->databaseName());
        });
        QVERIFY(terminated);
        QVERIFY2(!r.killed && r.out.contains("result -1") && r.out.contains("Não foi possível importar o arquivo."),
                 r.out.constData());
        QVERIFY2(!r.out.contains("sucesso"), r.out.constData());
        checkHeld(importer, false);
    }

    // The server commits but the answer is lost with the connection: the import asks the database
    // on a connection of its own, finds its return stored and reports the success it was.
    void commitAnswerLost_data()
    {
        QTest::addColumn<QString>("importer");
        QTest::newRow("roadnet") << "roadnet";
        QTest::newRow("pathfind") << "pathfind";
    }
    void commitAnswerLost()
    {
        QFETCH(QString, importer);
        ui::ScopedScriptedDialogs dialogs;
        int result = 0;
        throughRelayLosingCommit([&](fault::CommitAnswerDropper &relay) {
            result = importHere(importer);
            QVERIFY(relay.dropped());
        });
        checkHeld(importer, true);
        QCOMPARE(dialogs->texts(Kind::Warning), QStringList());
        QCOMPARE(result, fixture->scalar(QStringLiteral("SELECT id_retorno_roteirizador"
                                                        " FROM norda_ven.retorno_roteirizador")).toInt());
        // The result message comes from the import's result alone: the connection may be gone.
        QCOMPARE(dialogs->texts(Kind::Information).size(), 1);
        const QString report = dialogs->texts(Kind::Information).first();
        QCOMPARE(report.section(u'\n', 0, 2), QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1").arg(result));
        QVERIFY2(report.endsWith(QStringLiteral("\nRomaneios criados: 2\n  Romaneio 1: 1 pedido(s)\n  Romaneio 2: 1 pedido(s)\n"
                                                "Pedidos importados: 2\nInconsistências: 0")),
                 qPrintable(report));
        QCOMPARE(dialogs->texts(Kind::Error), QStringList());
    }

    // When the database cannot be asked at all after the lost answer, the import says it does not
    // know and names the return to look for, instead of reporting a failure.
    void commitOutcomeUnknown()
    {
        ui::ScopedScriptedDialogs dialogs;
        int result = 0;
        throughRelayLosingCommit([&](fault::CommitAnswerDropper &relay) {
            const QString socket = QDir(relay.socketDir()).filePath(QStringLiteral(".s.PGSQL.5432"));
            setFaultHandler([&](const char *step) {
                if (qstrcmp(step, "import.before-commit") == 0)
                    QFile::remove(socket);  // no new connection reaches the server
            });
            result = importHere(QStringLiteral("pathfind"));
            QVERIFY(relay.dropped());
        });
        QCOMPARE(result, -1);
        checkHeld(QStringLiteral("pathfind"), true);
        const qint64 id = fixture->scalar(QStringLiteral("SELECT id_retorno_roteirizador"
                                                         " FROM norda_ven.retorno_roteirizador")).toLongLong();
        QCOMPARE(dialogs->texts(Kind::Error), QStringList());
        QCOMPARE(dialogs->texts(Kind::Warning).size(), 1);
        QVERIFY2(dialogs->texts(Kind::Warning).first().startsWith(u"Não foi possível confirmar a importação")
                     && dialogs->texts(Kind::Warning).first().contains(QStringLiteral("retorno %1 ").arg(id)),
                 qPrintable(dialogs->texts(Kind::Warning).first()));
    }
};

QTEST_MAIN(ImportFaultsTest)
#include "tst_import_faults.moc"
