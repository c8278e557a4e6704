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

// The outcome of one run of the command: exit status, the JSON report parsed from stdout, stdout
// as text and stderr.
struct Execucao {
    // Stays -1 when the run timed out or the process did not exit normally, so any comparison with
    // a real status fails.
    int status = -1;
    // An empty object when stdout is not a JSON object, as with --help text.
    QJsonObject json;
    QString saida;  // stdout as text
    QString erro;
};

} // namespace

// Each test function, and each data row, gets a fresh test database through init and cleanup. The
// command under test always runs as a child process, and the tests judge it only from outside:
// status, JSON, database counts and files.
class NordaRoutingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestDatabase> database;

    // Runs against the per-test database; the Ravex tests drop it and call the static overload
    // with their fixture's own database.
    Execucao roda(const QStringList &argumentos) const { return roda(*database, argumentos); }

    // Runs the command on the database, with --json, in Portuguese whatever this machine's language.
    static Execucao roda(const test::TestDatabase &banco, const QStringList &argumentos)
    {
        // The connection string carries socket folder, database and role; the password travels in
        // PGPASSWORD instead.
        const QString conninfo = QStringLiteral("host=%1 dbname=%2 user=%3")
                                     .arg(test::TestDatabase::socketDir(), banco.databaseName(),
                                          host::EmbeddedPostgres::loginRole());
        // --db and --json come before the test's own arguments. Clearing LC_ALL and LC_MESSAGES
        // leaves LANG pt_BR to decide the language, so the Portuguese messages compared below hold
        // on any machine.
        return rodaComo(QStringList{QStringLiteral("--db"), conninfo, QStringLiteral("--json")} + argumentos,
                        {{QStringLiteral("PGPASSWORD"), test::TestDatabase::cluster().loginPassword()},
                         {QStringLiteral("LC_ALL"), QString()},
                         {QStringLiteral("LC_MESSAGES"), QString()},
                         {QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8")}});
    }

    // Runs the command with exactly these arguments, the environment's variables set as given (an
    // empty value removes one); the event loop turns meanwhile, so the stand-ins of this process
    // answer it.
    static Execucao rodaComo(const QStringList &argumentos, const QHash<QString, QString> &variaveis)
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (auto v = variaveis.cbegin(); v != variaveis.cend(); ++v)
            v.value().isEmpty() ? ambiente.remove(v.key()) : ambiente.insert(v.key(), v.value());
        processo.setProcessEnvironment(ambiente);
        // A local event loop instead of waitForFinished keeps this process's fake servers
        // answering the child's requests while it runs.
        QEventLoop espera;
        QObject::connect(&processo, &QProcess::finished, &espera, &QEventLoop::quit);
        // errorOccurred also ends the wait when the binary cannot be started, since finished would
        // then never come.
        QObject::connect(&processo, &QProcess::errorOccurred, &espera, &QEventLoop::quit);
        // 120000 ms caps each run at two minutes.
        QTimer::singleShot(120000, &espera, &QEventLoop::quit);
        // NORDA_BIN_DIR must name the folder holding the built norda-routing binary.
        processo.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-routing"), argumentos);
        espera.exec();
        // Still running here means the timer fired: the child is killed and reaped, and the
        // default Execucao, status -1, is returned.
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished();
            return {};
        }
        Execucao e;
        // A crash gives -1, the same as a timeout, rather than an exit code that could match an
        // expected status.
        e.status = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
        e.saida = QString::fromUtf8(processo.readAllStandardOutput());
        // Output that does not parse gives a null document, whose object() is empty, so every
        // lookup on it is undefined.
        e.json = QJsonDocument::fromJson(e.saida.toUtf8()).object();
        // Kept only to explain failures in QVERIFY2 messages.
        e.erro = QString::fromUtf8(processo.readAllStandardError());
        return e;
    }

    // The first column of the first row as an integer; -1 when the query fails or returns no row,
    // so it never passes for a real count of 0.
    qint64 contagem(const QString &sql) const
    {
        QSqlQuery q(database->db());
        return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
    }

    // Joins the report's "messages" array with newlines; empty when there is no JSON report.
    static QString mensagens(const Execucao &e)
    {
        QStringList textos;
        for (const QJsonValue &v : e.json.value(QStringLiteral("messages")).toArray())
            textos << v.toString();
        return textos.join(u'\n');
    }

    // Each finding as "order kind": order 301 with kind sem_coordenadas becomes "301
    // sem_coordenadas", the form the export test looks for.
    static QStringList tipos(const QJsonObject &json)
    {
        QStringList out;
        for (const QJsonValue &v : json.value(QStringLiteral("findings")).toArray())
            out << QStringLiteral("%1 %2").arg(v[QStringLiteral("order")].toInteger()).arg(v[QStringLiteral("kind")].toString());
        return out;
    }

private Q_SLOTS:
    // A new database per test function and per data row, so no run sees rows another left.
    void init() { database = std::make_unique<test::TestDatabase>(); }
    void cleanup() { database.reset(); }

    // A Pathfind company's orders: the check lists findings and changes nothing; a blocking kind
    // refuses the export (status 1, nothing written); the export writes the three REMESSA files,
    // registers every order and reports them; a second run finds the orders no longer pending.
    void exportChecksWritesAndRegisters()
    {
        test::RoutingFixture fixture(*database);
        // Three pending orders of company 3, the company the export names.
        for (int pedido : {301, 302, 303})
            fixture.addPendingOrder(pedido, 3);
        QTemporaryDir pasta;
        const QStringList periodo{QStringLiteral("--from"), QStringLiteral("01/03/2026"), QStringLiteral("--to"),
                                  QStringLiteral("31/03/2026")};
        const QStringList exportar = QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                                 QStringLiteral("--all-pending"), QStringLiteral("--folder"), pasta.path()}
            + periodo;

        // --check only reports: status 0 despite findings, and no order is registered.
        Execucao conferencia = roda(exportar + QStringList{QStringLiteral("--check")});
        QCOMPARE(conferencia.status, 0);
        // Order 301 is reported without coordinates; stderr is shown on failure.
        QVERIFY2(tipos(conferencia.json).contains(QStringLiteral("301 sem_coordenadas")), qPrintable(conferencia.erro));
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);

        // This row for company 3 marks the kind sem_coordenadas as blocking, so the same
        // invocation without --check must now refuse.
        fixture.exec(QStringLiteral("INSERT INTO norda_ven.conferencia_exportacao_bloqueio VALUES (3, 'sem_coordenadas')"));
        Execucao recusada = roda(exportar);
        QCOMPARE(recusada.status, 1);
        // The first finding is the one that blocks.
        QVERIFY(recusada.json[QStringLiteral("findings")].toArray().first()[QStringLiteral("blocking")].toBool());
        // Files and Hidden together: not even a hidden or partial file may be left in the folder.
        QVERIFY(QDir(pasta.path()).isEmpty(QDir::Files | QDir::Hidden));
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);

        // With the block removed, the identical command line exports.
        fixture.exec(QStringLiteral("DELETE FROM norda_ven.conferencia_exportacao_bloqueio"));
        Execucao feita = roda(exportar);
        // On failure, both stderr and the JSON report are printed.
        QVERIFY2(feita.status == 0, qPrintable(feita.erro + QJsonDocument(feita.json).toJson()));
        const QJsonArray arquivos = feita.json[QStringLiteral("files")].toArray();
        QCOMPARE(arquivos.size(), 3);
        // Each of the three reported files must exist and hold at least one line.
        for (const QJsonValue &arquivo : arquivos) {
            QVERIFY(QFile::exists(arquivo[QStringLiteral("path")].toString()));
            QVERIFY(arquivo[QStringLiteral("lines")].toInt() > 0);
        }
        QCOMPARE(feita.json[QStringLiteral("orders_registered")].toArray().size(), 3);
        // All three orders are now registered with situacao_integracao 'E'.
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao WHERE situacao_integracao = 'E'")), 3);

        // Order 301, just exported, is no longer pending: naming it is refused with status 1 and
        // no file.
        Execucao denovo = roda(QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                           QStringLiteral("--orders"), QStringLiteral("301")}
                               + periodo);
        QCOMPARE(denovo.status, 1);
        QCOMPARE(denovo.json[QStringLiteral("files")].toArray().size(), 0);
    }

    // Invocations refused before any database is opened: each is status 2 in the language asked
    // for (--language over LC_ALL over LC_MESSAGES over LANG), a JSON report with --json. A data
    // folder without a cluster is named and left as it was (no new empty cluster).
    void invocations_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("local");     // LANG
        QTest::addColumn<QString>("mensagens"); // LC_MESSAGES
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("comando");   // of the JSON report; empty: no --json
        QTest::addColumn<QString>("texto");     // the report's first message, or the start of stdout
        // The temporary folder exists but holds no cluster; --language 3 makes the message
        // English, and the report names the subcommand, undo, though it never ran.
        QTest::newRow("folder that holds no cluster")
            << QStringList{QStringLiteral("--json"), QStringLiteral("--language"), QStringLiteral("3"),
                           QStringLiteral("--data-dir"), QDir::tempPath(), QStringLiteral("undo"),
                           QStringLiteral("--company"), QStringLiteral("5"), QStringLiteral("7")}
            << QString() << QString() << 2 << QStringLiteral("undo")
            << QStringLiteral("The data folder %1 holds no norda-host database (use --create-data-dir to create a new one "
                              "in it).")
                   .arg(QDir::tempPath());
        // --json sits after the arguments that are wrong, yet the report is still JSON, and
        // --language 3 beats the Spanish LANG.
        QTest::newRow("English usage error as JSON, --json after the error")
            << QStringList{QStringLiteral("--language"), QStringLiteral("3"), QStringLiteral("export"),
                           QStringLiteral("--company"), QStringLiteral("3"), QStringLiteral("--json")}
            << QStringLiteral("es_ES.UTF-8") << QString() << 2 << QStringLiteral("export")
            << QStringLiteral("export needs --orders or --all-pending (one of the two)");
        // With no --language and no LC_MESSAGES, LANG es_ES picks Spanish for the bad company
        // number.
        QTest::newRow("the environment's Spanish")
            << QStringList{QStringLiteral("--json"), QStringLiteral("import"), QStringLiteral("--company"),
                           QStringLiteral("cinco"), QStringLiteral("x.txt")}
            << QStringLiteral("es_ES.UTF-8") << QString() << 2 << QStringLiteral("import")
            << QStringLiteral("--company: número inválido \"cinco\"");
        // LC_MESSAGES es_AR beats LANG pt_BR: the unknown command is reported in Spanish.
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{QStringLiteral("--json"), QStringLiteral("frobnicate")}
                                               << QStringLiteral("pt_BR.UTF-8") << QStringLiteral("es_AR.UTF-8") << 2
                                               << QStringLiteral("frobnicate")
                                               << QStringLiteral("comando desconocido: frobnicate");
        // --language 1 gives Portuguese although the environment says English.
        QTest::newRow("--language over the environment")
            << QStringList{QStringLiteral("--json"), QStringLiteral("--language"), QStringLiteral("1"), QStringLiteral("map")}
            << QStringLiteral("en_US.UTF-8") << QString() << 2 << QStringLiteral("map")
            << QStringLiteral("map precisa de --return e --out");
        // The value 9 names no language, so the message that says so is in the environment's
        // English.
        QTest::newRow("a language that is none")
            << QStringList{QStringLiteral("--json"), QStringLiteral("--language"), QStringLiteral("9"), QStringLiteral("map")}
            << QStringLiteral("en_US.UTF-8") << QString() << 2 << QStringLiteral("map")
            << QStringLiteral("--language: 1 (Portuguese), 2 (Spanish) or 3 (English), not \"9\"");
        // Help goes to stdout as plain text with status 0; no JSON, so only the start of stdout is
        // compared.
        QTest::newRow("help in English") << QStringList{QStringLiteral("--help")} << QStringLiteral("en_GB.UTF-8") << QString()
                                         << 0 << QString() << QStringLiteral("usage: norda-routing");
        // -h after a subcommand still prints help, in Spanish from LANG, and the missing --company
        // is not checked.
        QTest::newRow("help in Spanish, nothing else checked")
            << QStringList{QStringLiteral("export"), QStringLiteral("-h")} << QStringLiteral("es_ES.UTF-8") << QString() << 0
            << QString() << QStringLiteral("uso: norda-routing [--db CONNINFO | --data-dir CARPETA");
    }
    void invocations()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, local);
        QFETCH(QString, mensagens);
        QFETCH(int, status);
        QFETCH(QString, comando);
        QFETCH(QString, texto);
        // An empty row value removes the variable: the first row runs with no LANG at all, and
        // LC_ALL is always removed so it cannot outrank the others.
        const Execucao e = rodaComo(argumentos, {{QStringLiteral("LC_ALL"), QString()},
                                                 {QStringLiteral("LC_MESSAGES"), mensagens},
                                                 {QStringLiteral("LANG"), local}});
        QCOMPARE(e.status, status);
        if (comando.isEmpty()) {
            QVERIFY2(e.saida.startsWith(texto), qPrintable(e.saida));
        } else {
            // The report repeats the subcommand and the same status as the exit code.
            QCOMPARE(e.json.value(QStringLiteral("command")).toString(), comando);
            QCOMPARE(e.json.value(QStringLiteral("status")).toInt(), status);
            QCOMPARE(e.json.value(QStringLiteral("messages")).toArray().first().toString(), texto);
            // Every report carries all these members, even for a refusal before any database is
            // opened.
            for (const char *membro : {"company", "files", "orders_registered", "loads_created", "return_id", "return_ids",
                                       "inconsistencies", "findings"})
                QVERIFY2(e.json.contains(QLatin1String(membro)), membro);
        }
    }

    // A data folder without a cluster is an error naming it, and nothing is created there; with
    // --create-data-dir a new cluster is made (its empty database has no such return: 1), and the
    // next run opens it without being told.
    void createsADataFolderOnlyWhenAsked()
    {
        QTemporaryDir raiz;
        // Run as root, the server's user (postgres) must pass through the folder.
        QVERIFY(QFile::setPermissions(raiz.path(), QFile::permissions(raiz.path()) | QFile::ExeOther));
        // pgdata does not exist yet; the folder itself must not be created by a refused run.
        const QString pasta = raiz.filePath(QStringLiteral("pgdata"));
        // Asks for the map of return 5, which a new empty database cannot have.
        const QStringList mapa{QStringLiteral("--json"), QStringLiteral("--data-dir"), pasta, QStringLiteral("map"),
                               QStringLiteral("--return"), QStringLiteral("5"), QStringLiteral("--out"),
                               raiz.filePath(QStringLiteral("mapa.png"))};
        const QHash<QString, QString> portugues{{QStringLiteral("LC_ALL"), QString()},
                                                {QStringLiteral("LC_MESSAGES"), QString()},
                                                {QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8")}};

        // Without --create-data-dir the missing folder is an error, status 2, and stays missing.
        const Execucao semPasta = rodaComo(mapa, portugues);
        QCOMPARE(semPasta.status, 2);
        QCOMPARE(mensagens(semPasta),
                 QStringLiteral("A pasta de dados %1 não existe (use --create-data-dir para criar um banco novo nela).").arg(pasta));
        QVERIFY(!QFileInfo::exists(pasta));

        // With the flag a cluster is created (its PG_VERSION file appears); status 1 from the
        // missing return shows the database was then opened and queried.
        const Execucao criada = rodaComo(mapa + QStringList{QStringLiteral("--create-data-dir")}, portugues);
        QVERIFY2(criada.status == 1, qPrintable(mensagens(criada) + criada.erro));
        QCOMPARE(mensagens(criada), QStringLiteral("O retorno 5 não tem romaneios."));
        QVERIFY(QFileInfo::exists(pasta + QStringLiteral("/PG_VERSION")));
        // The cluster now exists, so the flag is not needed and the same refusal follows.
        const Execucao denovo = rodaComo(mapa, portugues);
        QCOMPARE(denovo.status, 1);
        QCOMPARE(mensagens(denovo), mensagens(criada));
    }

    // A day without pending orders is done (0) and says so; an order that is not pending is refused
    // (1); a value that does not fit its field is refused too (1), with nothing written or
    // registered.
    void quietDaysAndRefusals()
    {
        test::RoutingFixture fixture(*database);
        const QStringList periodo{QStringLiteral("--from"), QStringLiteral("01/03/2026"), QStringLiteral("--to"),
                                  QStringLiteral("31/03/2026")};
        QTemporaryDir pasta;
        // No order was added, so the period has nothing pending: status 0 with a message saying
        // so.
        const Execucao quieto = roda(QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                                 QStringLiteral("--all-pending"), QStringLiteral("--folder"), pasta.path()}
                                     + periodo);
        QVERIFY2(quieto.status == 0, qPrintable(mensagens(quieto)));
        QCOMPARE(mensagens(quieto),
                 QStringLiteral("Nenhum pedido pendente da empresa 3 de 01/03/2026 a 31/03/2026: nada a exportar."));
        // Order 301 was never created here, so naming it is refused with status 1.
        QCOMPARE(roda(QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                  QStringLiteral("--orders"), QStringLiteral("301")}
                      + periodo)
                     .status,
                 1);

        // Layout 1 writes the weight as 000000000.000000: ten integer digits do not fit.
        fixture.addOrder(101, 1);
        // An item whose weight overflows the layout's fixed-width weight field.
        test::RoutingFixture::Item pesado;
        pesado.pesoMedioEstoque = 12345678901.0;
        fixture.addItem(101, pesado);
        // The export fails while formatting: status 1, the folder stays empty and no order is
        // registered.
        const Execucao naoCabe = roda(QStringList{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("1"),
                                                  QStringLiteral("--orders"), QStringLiteral("101"), QStringLiteral("--folder"),
                                                  pasta.path()}
                                      + periodo);
        QVERIFY2(naoCabe.status == 1, qPrintable(mensagens(naoCabe) + naoCabe.erro));
        QVERIFY2(mensagens(naoCabe).contains(QStringLiteral("não cabe no formato do arquivo")), qPrintable(mensagens(naoCabe)));
        QVERIFY(QDir(pasta.path()).isEmpty(QDir::Files | QDir::Hidden));
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);
    }

    // A return file that cannot be read is refused (1) with the window's text and the value as the
    // file has it: an order number that is no order key is never taken for another order, and a NUL
    // is named by its line before anything reaches the database.
    void refusesUnreadableReturns_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("motivo");
        // A fraction is refused instead of being truncated to 501, an order number that other
        // tests use.
        QTest::newRow("fraction of a real order") << QByteArray("ABC-1234;10;1;2024-02-29;501.5;7\r\n")
                                                  << QStringLiteral("Linha 1, campo 5: \"501.5\" não é um número de pedido válido.");
        QTest::newRow("20 digits") << QByteArray("ABC-1234;10;1;2024-02-29;501;7\r\nABC-1234;10;2;2024-02-29;99999999999999999999;7\r\n")
                                   << QStringLiteral("Linha 2, campo 5: \"99999999999999999999\" não é um número de pedido válido.");
        QTest::newRow("NUL in a plate") << QByteArray("ABC-1234;10;1;2024-02-29;501;7\r\nAB\0C-1234;10;2;2024-02-29;502;7\r\n", 65)
                                        << QStringLiteral("Linha 2: o arquivo tem um caractere nulo (NUL), que um arquivo de "
                                                          "retorno não pode ter.");
    }
    void refusesUnreadableReturns()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, motivo);
        test::ImportFixture fixture(*database);
        const Execucao e = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"),
                                 fixture.writeFile(arquivo)});
        QVERIFY2(e.status == 1, qPrintable(mensagens(e) + e.erro));
        // The window's fixed prefix followed by the reader's reason for each row.
        QCOMPARE(mensagens(e), QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ") + motivo);
        // A file that cannot be read lists no order inconsistencies.
        QCOMPARE(e.json[QStringLiteral("inconsistencies")].toArray().size(), 0);
        // Every stored count must still be zero.
        QCOMPARE(fixture.storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // A Roadnet return imports as loads (status 0 with the return and its loads), one with an
    // unknown order stores nothing (status 1 with the inconsistency), and the imported return is
    // undone once (the second undo is refused).
    void importAndUndo()
    {
        test::ImportFixture fixture(*database);
        // Two stops with the same plate and a decimal comma in the distance; they become one load.
        const QString bom = fixture.writeFile("ABC-1234;152,75;1;2024-02-29;501;7\r\nABC-1234;152,75;2;2024-02-29;502;7\r\n");
        // Order 999999 does not exist, which makes the whole return inconsistent.
        const QString ruim = fixture.writeFile("ABC-1234;10;1;2024-02-29;999999;7\r\n", QStringLiteral("Ruim.txt"));

        // The inconsistent return gives status 1, one inconsistency naming 999999, and stores
        // nothing.
        Execucao inconsistente = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"), ruim});
        QCOMPARE(inconsistente.status, 1);
        QCOMPARE(inconsistente.json[QStringLiteral("inconsistencies")].toArray().size(), 1);
        QCOMPARE(inconsistente.json[QStringLiteral("inconsistencies")].toArray().first()[QStringLiteral("order")].toInteger(),
                 999999);
        QCOMPARE(fixture.storedSummary(), QStringLiteral("0 0 0 0 0"));

        Execucao importado = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"), bom});
        QVERIFY2(importado.status == 0, qPrintable(QJsonDocument(importado.json).toJson()));
        // The good import reports the new return's key, which map and undo use below.
        const qint64 retorno = importado.json[QStringLiteral("return_id")].toInteger();
        QVERIFY(retorno > 0);
        QCOMPARE(importado.json[QStringLiteral("loads_created")].toArray().size(), 1);

        // The map of the return: one picture with its load.
        QTemporaryDir pasta;
        const QString png = pasta.filePath(QStringLiteral("mapa.png"));
        // The map of the return is a 900 by 640 PNG, and reports the same loads the import
        // created.
        const Execucao mapa = roda({QStringLiteral("map"), QStringLiteral("--return"), QString::number(retorno),
                                    QStringLiteral("--out"), png});
        QVERIFY2(mapa.status == 0, QJsonDocument(mapa.json).toJson().constData());
        QCOMPARE(mapa.json[QStringLiteral("loads_created")], importado.json[QStringLiteral("loads_created")]);
        QCOMPARE(QImage(png).size(), QSize(900, 640));

        // The same undo runs twice: the first removes the return, the second finds none and is
        // refused with 1.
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
        // export without --orders or --all-pending is a wrong invocation, status 2.
        QCOMPARE(roda({QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3")}).status, 2);
        // Company 1's planner takes no route files, so a file import is refused even before the
        // file's contents matter.
        const Execucao semImportador = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("1"),
                                             fixture.writeFile("x")});
        QCOMPARE(semImportador.status, 1);
        QVERIFY(mensagens(semImportador).contains(QStringLiteral("não recebe rotas em arquivo")));
        // Company 5 receives files, so a service import is refused.
        QCOMPARE(roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"), QStringLiteral("--service")})
                     .status,
                 1);
        // The initial vehicle load is not accepted for company 5's layout: status 1.
        QCOMPARE(roda({QStringLiteral("initial-load"), QStringLiteral("--company"), QStringLiteral("5"),
                       QStringLiteral("vehicles"), QStringLiteral("--all")})
                     .status,
                 1);

        fixture.addPendingOrder(301, 3);
        // The temporary file must be opened so it exists; a folder below a regular file cannot be
        // created, so writing fails.
        QTemporaryFile arquivo;
        QVERIFY(arquivo.open());
        const Execucao semPasta = roda({QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("3"),
                                        QStringLiteral("--all-pending"), QStringLiteral("--from"), QStringLiteral("01/03/2026"),
                                        QStringLiteral("--to"), QStringLiteral("31/03/2026"), QStringLiteral("--folder"),
                                        arquivo.fileName() + QStringLiteral("/pasta")});
        // An unwritable folder is status 2 with a message, and the pending order 301 stays
        // unregistered.
        QVERIFY2(semPasta.status == 2, qPrintable(mensagens(semPasta)));
        QVERIFY(!mensagens(semPasta).isEmpty());
        QCOMPARE(semPasta.json[QStringLiteral("orders_registered")].toArray().size(), 0);
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);
    }

    // import --check previews a return: the loads it would create with their figures, status 0,
    // nothing stored; the import then creates as many; an inconsistent return is status 1 with its
    // inconsistencies, and still nothing stored.
    void checksAReturnBeforeImporting()
    {
        test::ImportFixture fixture(*database);
        test::RoutingFixture::Item item;
        // Only order 501 gets an item, weighing 700, and every vehicle's capacity is set to 500,
        // so the load is over capacity.
        item.pesoMedioEstoque = 700;
        fixture.addItem(501, item);
        fixture.exec(QStringLiteral("UPDATE norda_fro.equipamento SET capacidade_carga = 500"));
        const QString bom = fixture.writeFile("ABC-1234;152,75;1;2024-02-29;501;7\r\nABC-1234;152,75;2;2024-02-29;502;7\r\n");
        const QStringList conferir{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"),
                                   QStringLiteral("--check")};

        const Execucao previa = roda(conferir + QStringList{bom});
        QVERIFY2(previa.status == 0, qPrintable(mensagens(previa)));
        const QJsonArray cargas = previa.json[QStringLiteral("loads_previewed")].toArray();
        QCOMPARE(cargas.size(), 1);
        const QJsonObject carga = cargas.first().toObject();
        // The preview lists the orders in the file's stop order, weight 700 against capacity 500,
        // and the distance 152,75 read as 152.75.
        QCOMPARE(carga[QStringLiteral("orders")].toArray(), (QJsonArray{501, 502}));
        QCOMPARE(carga[QStringLiteral("weight")].toDouble(), 700.0);
        QCOMPARE(carga[QStringLiteral("capacity")].toDouble(), 500.0);
        QVERIFY(carga[QStringLiteral("over_capacity")].toBool());
        QCOMPARE(carga[QStringLiteral("distance")].toDouble(), 152.75);
        // A preview has no return key and creates no loads.
        QVERIFY(previa.json[QStringLiteral("return_id")].isNull());
        QCOMPARE(previa.json[QStringLiteral("loads_created")].toArray().size(), 0);
        QCOMPARE(fixture.storedSummary(), QStringLiteral("0 0 0 0 0"));

        // The real import of the same file creates as many loads as the preview showed.
        const Execucao importado = roda({QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5"), bom});
        QCOMPARE(importado.status, 0);
        QCOMPARE(importado.json[QStringLiteral("loads_created")].toArray().size(), cargas.size());

        // Order 503 makes this file inconsistent: status 1, one inconsistency, no previewed load.
        const Execucao ruim = roda(conferir + QStringList{fixture.writeFile("ABC-1234;10;1;2024-02-29;503;7\r\n"
                                                                            "ABC-1234;10;2;2024-02-29;501;7\r\n",
                                                                            QStringLiteral("Ruim.txt"))});
        QCOMPARE(ruim.status, 1);
        QCOMPARE(ruim.json[QStringLiteral("inconsistencies")].toArray().size(), 1);
        QCOMPARE(ruim.json[QStringLiteral("loads_previewed")].toArray().size(), 0);
        // The only stored return is the one imported above; the check added none.
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador")), 1);
    }

    // A Pathfind company's return, read in the version its parameters choose: a first line that is
    // no route header is refused with the reader's message and stores nothing; a good file becomes
    // its load with the toll as a fleet expense; the load's map is written as SVG too.
    void importsPathfindReturns()
    {
        namespace pf = test::pathfind;
        test::ImportFixture fixture(*database);
        fixture.configureTolls();
        // layout_exportacao_dados 3 selects the Pathfind reader for company 5, and expense type 40
        // is the toll.
        fixture.exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_exportacao_dados = 3, id_tipo_despesa_pedagio = 40"
                                    " WHERE codigo_empresa = 5"));
        const QStringList importar{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("5")};

        // A one-line header shorter than a route header is refused with the reader's own message,
        // and nothing is stored.
        const Execucao ruim = roda(importar + QStringList{fixture.writeFile("HEADER curto\r\n", QStringLiteral("Ruim.txt"))});
        QCOMPARE(ruim.status, 1);
        QVERIFY2(mensagens(ruim).contains(QStringLiteral("Cabeçalho com tamanho diferente de 90")), qPrintable(mensagens(ruim)));
        QCOMPARE(fixture.storedSummary(), QStringLiteral("0 0 0 0 0"));

        // A route header followed by two stops becomes one load and one fleet expense row for the
        // toll.
        const QByteArray arquivo = pf::header("ABC-1234", "2", "152.75", "12.5") + pf::stop("ABC-1234", 1, 1, 501)
            + pf::stop("ABC 1234", 2, 3, 503);
        const Execucao feita = roda(importar + QStringList{fixture.writeFile(arquivo, QStringLiteral("RetornoPathfind.txt"))});
        QVERIFY2(feita.status == 0, qPrintable(mensagens(feita)));
        QCOMPARE(feita.json[QStringLiteral("loads_created")].toArray().size(), 1);
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_fro.lancamento_despesa")), 1);

        QTemporaryDir pasta;
        // The .svg name gives an SVG document, checked by its opening and closing tags.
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
        // Orders 601 and 602 exist for company 2; 101, named by the service below, is none of its
        // orders.
        for (int pedido : {601, 602})
            fixture.addOrder(pedido, 2);
        fakes::FakeServer server;
        // The password holds a double quote and an at sign: it must reach the service intact and
        // never appear in the messages.
        fakes::VisilogFake visilog(QStringLiteral("rotas"), QStringLiteral("s\"nh@"));
        visilog.install(server);
        server.listenLocal();
        // Points the service address and namespace at the fake, and gives company 2 the same user
        // and password the fake expects.
        fixture.exec(QStringLiteral("UPDATE norda.config_norda SET visilog_ws_endereco = '%1', visilog_ws_namespace = '%2';"
                                    "UPDATE norda_ven.parametros SET usuario_ws_visilog = 'rotas', senha_ws_visilog = 's\"nh@'"
                                    " WHERE codigo_empresa = 2")
                         .arg(server.url(QString::fromLatin1(fakes::VisilogFake::path)).toString(),
                              QString::fromLatin1(fakes::VisilogFake::ns)));
        const QStringList importar{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("2"),
                                   QStringLiteral("--service")};

        // The scripted answer is one route, 70, whose orders are 601, 101 and 602.
        visilog.script(QStringLiteral(R"(T|[{"ROT_CODROTA":"70","ROT_PLACA":"ABC-1234","ROT_LISTPED":[)"
                                      R"({"PED_DOC":601,"PED_ROTA_SEQ":1,"PED_ROTA":70},{"PED_DOC":101,"PED_ROTA_SEQ":2,"PED_ROTA":70},)"
                                      R"({"PED_DOC":602,"PED_ROTA_SEQ":3,"PED_ROTA":70}]}])"));
        // The two valid orders are stored as a load of a new return; the unknown 101 makes the
        // status 1 and is the single inconsistency.
        const Execucao parcial = roda(importar);
        QVERIFY2(parcial.status == 1, qPrintable(mensagens(parcial)));
        QVERIFY(parcial.json[QStringLiteral("return_id")].toInteger() > 0);
        QCOMPARE(parcial.json[QStringLiteral("loads_created")].toArray().size(), 1);
        const QJsonArray inconsistencias = parcial.json[QStringLiteral("inconsistencies")].toArray();
        QCOMPARE(inconsistencias.size(), 1);
        QCOMPARE(inconsistencias.first()[QStringLiteral("order")].toInteger(), 101);
        // Only 601 and 602 are linked to a load.
        QCOMPARE(contagem(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE codigo_empresa = 2"
                                         " AND sequencial_romaneio IS NOT NULL")),
                 2);
        QVERIFY(!mensagens(parcial).contains(QStringLiteral("nh@")));

        // An empty list imports nothing and is status 0 with the service's no-routes message.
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
        // The Ravex fixture brings its own database, so the per-test one is dropped and runs pass
        // f.database.
        database.reset();
        test::RavexFixture f;
        // The integration pointer is set two hours back, so a route planned ten minutes after it
        // counts as new.
        const QDateTime inicio = QDateTime::currentDateTime().addSecs(-7200);
        f.exec(QStringLiteral("UPDATE norda_mat.integracao_recurso SET ponteiro_integracao = '%1'"
                              " WHERE nome_recurso = 'obterRotas';"
                              "INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo)"
                              " VALUES (61, 'ABC 1234', 'A')")
                   .arg(inicio.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        for (int pedido : {401, 402})
            f.routing.addOrder(pedido, 4);
        // Route 7001 carries orders 401 and 402 in that sequence.
        f.ravex.addRoute({7001, QStringLiteral("ABC-1234"), 12500.5, inicio.addSecs(600), {{401, 1}, {402, 2}}});
        const QStringList importar{QStringLiteral("import"), QStringLiteral("--company"), QStringLiteral("4"),
                                   QStringLiteral("--service")};

        const Execucao feita = roda(f.database, importar);
        QVERIFY2(feita.status == 0, qPrintable(mensagens(feita)));
        QCOMPARE(feita.json[QStringLiteral("loads_created")].toArray().size(), 1);
        // The reported return key is the one the new load points to.
        QCOMPARE(feita.json[QStringLiteral("return_id")].toInteger(),
                 f.scalar(QStringLiteral("SELECT id_retorno_roteirizador FROM norda_ven.romaneio")).toLongLong());
        QVERIFY(feita.json[QStringLiteral("return_id")].toInteger() > 0);
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE sequencial_romaneio IS NOT NULL"
                                         " AND codigo_empresa = 4"))
                     .toInt(),
                 2);

        // The second run finds no new route: status 0, no load, a null return key, and still a
        // single load stored.
        const Execucao denovo = roda(f.database, importar);
        QVERIFY2(denovo.status == 0, qPrintable(mensagens(denovo)));
        QCOMPARE(denovo.json[QStringLiteral("loads_created")].toArray().size(), 0);
        QVERIFY(denovo.json[QStringLiteral("return_id")].isNull());
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM norda_ven.romaneio")).toInt(), 1);

        // A wrong password with no cached token forces a token request that fails: status 2.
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
        // Client types, clients and products get Ravex ids so order 100 can be sent.
        f.exec(QStringLiteral("UPDATE norda_fin.tipo_cliente SET id_integracao_ravex = 1;"
                              "UPDATE norda_fin.cliente SET id_integracao_ravex = 2;"
                              "UPDATE norda_ven.produto SET id_integracao_ravex = sequencial_produto + 300"));
        f.routing.addOrder(100, 4);
        f.routing.addItem(100, {10, 0, 4, {}, {}, {}, {}, 12.5, {}});
        // The next answer to an order creation is lost, so the command cannot know whether Ravex
        // has the order.
        f.ravex.loseNextAnswer(QStringLiteral("pedido"));
        const QStringList enviar{QStringLiteral("export"), QStringLiteral("--company"), QStringLiteral("4"),
                                 QStringLiteral("--orders"), QStringLiteral("100")};

        // The lost answer is status 2 with "Resultado desconhecido".
        const Execucao perdida = roda(f.database, enviar);
        QVERIFY2(perdida.status == 2, qPrintable(mensagens(perdida)));
        QVERIFY(mensagens(perdida).contains(QStringLiteral("Resultado desconhecido")));
        // The next run refuses to send order 100 again, and no second request reaches /pedidos.
        const Execucao recusada = roda(f.database, enviar);
        QVERIFY2(recusada.status == 2, qPrintable(mensagens(recusada)));
        QVERIFY(mensagens(recusada).contains(QStringLiteral("O pedido 100 não foi enviado novamente")));
        QCOMPARE(f.requestsOn(QStringLiteral("/pedidos")), 1);

        // --send-again sends it anyway: status 0, order 100 registered.
        const Execucao reenviada = roda(f.database, enviar + QStringList{QStringLiteral("--send-again")});
        QVERIFY2(reenviada.status == 0, qPrintable(mensagens(reenviada)));
        QCOMPARE(reenviada.json[QStringLiteral("orders_registered")].toArray(), QJsonArray{100});
        QCOMPARE(f.ravex.creations(QStringLiteral("pedido:100")), 2);  // sent again as told
        // The order has one integration row after both sends, not two.
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 100")).toInt(), 1);
    }
};

// Runs the tests under a non-GUI application, whose event loop rodaComo relies on.
QTEST_GUILESS_MAIN(NordaRoutingTest)
#include "tst_norda_routing.moc"
