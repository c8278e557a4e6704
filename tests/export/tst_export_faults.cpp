// The export under real faults (tests/support/FaultInjection.h): a full disk for each layout, the
// exporting process killed at each crash point, its database backend terminated during the
// registration and during COMMIT, and the answer to a COMMIT the server executed lost. After each,
// the files in place and the register of sent orders agree, at once or after the completion that
// the next opening of the routing window runs (concluiExportacoesPendentes), which tells the user.

#include "ExportChecks.h"
#include "FaultInjection.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "frame/NewFile.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "routing/OrderLists.h"
#include "routing/export/DiarioExportacao.h"
#include "routing/export/OrderExport.h"

#include <QDir>
#include <QSet>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/stat.h>

using namespace norda;
using namespace norda::routing;
using namespace norda::test;
using Kind = ui::Dialogs::Kind;

namespace {

QStringList temporarios(const QStringList &arquivos)
{
    QStringList t;
    for (const QString &a : arquivos)
        if (a.startsWith(u'.'))
            t << a;
    return t;
}

QStringList definitivos(const QStringList &arquivos)
{
    QStringList d;
    for (const QString &a : arquivos)
        if (!a.startsWith(u'.'))
            d << a;
    return d;
}

int linhasDoDiario()
{
    return linhasSql(QStringLiteral("SELECT count(*) FROM norda_ven.exportacao_pendente")).value(0).toInt();
}

} // namespace

class ExportFaultsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    QString pasta;

    // Four pending orders of client 1 for the company of the layout.
    void pedidos(int layout)
    {
        for (int n = 1; n <= 4; ++n)
            fixture->addPendingOrder(layout * 100 + n, layout);
    }

    fault::ChildResult exportaEmOutroProcesso(int layout, const fault::ChildFaults &faults,
                                              const std::function<void()> &enquanto = {})
    {
        return fault::runChild(QStringLiteral(EXPORT_CHILD),
                               {database->databaseName(), QString::number(layout), pasta}, faults, enquanto);
    }

    // The orders of the planner files in place: the order file's order numbers, by layout.
    QSet<int> pedidosNosArquivos(int layout) const
    {
        QSet<int> numeros;
        for (const QString &nome : definitivos(arquivosDaPasta(pasta))) {
            const QString path = QDir(pasta).filePath(nome);
            if (layout == 3 && nome.startsWith(u"REMESSA_PEDIDO"))
                for (const QByteArray &l : linhasArquivo(path))
                    numeros.insert(l.mid(43, 15).toInt());
            if (layout == 1 && nome.startsWith(u"PED"))
                for (const QByteArray &l : linhasArquivo(path))
                    numeros.insert(l.mid(15, 15).trimmed().toInt());
        }
        return numeros;
    }

    QSet<int> pedidosRegistrados() const
    {
        QSet<int> numeros;
        for (const QString &l : registroPedidos())
            numeros.insert(l.section(u' ', 0, 0).toInt());
        return numeros;
    }

    // Files and register agree: every line of every file in place fits its format, the orders of
    // the order file are exactly the registered ones, and no temporary file is left.
    void confereAcordo(int layout)
    {
        const QStringList arquivos = arquivosDaPasta(pasta);
        QCOMPARE(temporarios(arquivos), QStringList());
        QCOMPARE(QDir(pasta).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        for (const QString &nome : definitivos(arquivos))
            QCOMPARE(confereLinhas(QDir(pasta).filePath(nome)), QString());
        QCOMPARE(pedidosNosArquivos(layout), pedidosRegistrados());
        QCOMPARE(linhasDoDiario(), 0);
    }

    // The pending list of the company, every row marked.
    std::unique_ptr<db::Dataset> marcados(int empresa, QList<int> &linhas)
    {
        std::unique_ptr<db::Dataset> pendentes(createOrderList(OrderList::Pending, nullptr));
        bindSearch(*pendentes, empresa, RoutingFixture::periodStart(), RoutingFixture::periodEnd());
        pendentes->open();
        for (int row = 0; row < pendentes->rowCount(); ++row) {
            pendentes->setValue(row, QStringLiteral("SELECIONADO"), 1);
            linhas << row;
        }
        return pendentes;
    }

    // The next opening of the routing window.
    QStringList proximaAbertura()
    {
        ui::ScopedScriptedDialogs dialogs;
        concluiExportacoesPendentes(pasta);
        return dialogs->texts(Kind::Information) + dialogs->texts(Kind::Warning);
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<TestDatabase>();
        fixture = std::make_unique<RoutingFixture>(*database);
        temp = std::make_unique<QTemporaryDir>();
        pasta = temp->filePath(QStringLiteral("saida"));
    }

    void cleanup()
    {
        fault::clearFaults();
        fixture.reset();
        database.reset();
        temp.reset();
    }

    // Writes beyond the limit fail with EFBIG as on a full disk: the export stops with a message,
    // leaves no file (the earlier complete files of the export included) and registers nothing.
    void discoCheio_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<qint64>("limite");
        QTest::newRow("1: order file after the client file") << 1 << qint64(240);
        QTest::newRow("2: first workbook") << 2 << qint64(1000);
        QTest::newRow("3: product file after the client file") << 3 << qint64(300);
        QTest::newRow("5: first file") << 5 << qint64(100);
    }

    void discoCheio()
    {
        QFETCH(int, layout);
        QFETCH(qint64, limite);
        pedidos(layout);
        fault::ChildFaults faults;
        faults.fileSizeLimit = limite;

        const fault::ChildResult r = exportaEmOutroProcesso(layout, faults);

        QVERIFY2(!r.killed && (r.exitCode == 3 || r.exitCode == 4), QByteArray(r.out + r.err).constData());
        QVERIFY2(!r.out.contains("sucesso"), r.out.constData());
        if (layout != 2)  // the workbook message names the file only
            QVERIFY2(r.out.contains(qPrintable(QString::fromLocal8Bit(strerror(EFBIG)))), r.out.constData());
        QCOMPARE(arquivosDaPasta(pasta), QStringList());
        QCOMPARE(registroPedidos(), QStringList());
        QCOMPARE(linhasDoDiario(), 0);
    }

    // The process killed at each crash point: at once files and register agree, or the journal
    // holds the export and the next opening completes it and says so.
    void processoMorto_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<bool>("registrado");  // the orders end registered
        for (int layout : {1, 3}) {
            const QByteArray l = QByteArray::number(layout);
            QTest::newRow(QByteArray(l + ": files written").constData()) << layout << "export.files-written" << false;
            QTest::newRow(QByteArray(l + ": orders registered, journal not").constData()) << layout << "export.registering" << false;
            QTest::newRow(QByteArray(l + ": before COMMIT").constData()) << layout << "export.before-commit" << false;
            QTest::newRow(QByteArray(l + ": after COMMIT").constData()) << layout << "export.committed" << true;
            QTest::newRow(QByteArray(l + ": one file in place").constData()) << layout << "export.file-published" << true;
            QTest::newRow(QByteArray(l + ": final name linked, temporary name not removed").constData())
                << layout << "file.linked" << true;
        }
        QTest::newRow("2: workbook being written in its private folder") << 2 << "file.external-writer" << false;
    }

    void processoMorto()
    {
        QFETCH(int, layout);
        QFETCH(QString, passo);
        QFETCH(bool, registrado);
        pedidos(layout);
        fault::ChildFaults faults;
        faults.killAt = passo;

        const fault::ChildResult r = exportaEmOutroProcesso(layout, faults);

        QVERIFY2(r.killed, QByteArray(r.out + r.err).constData());
        QCOMPARE(pedidosRegistrados().size(), registrado ? 4 : 0);
        QCOMPARE(linhasDoDiario(), registrado ? 1 : 0);
        QVERIFY(!temporarios(arquivosDaPasta(pasta)).isEmpty());  // what the process left

        const QStringList mensagens = proximaAbertura();
        confereAcordo(layout);
        QCOMPARE(pedidosRegistrados().size(), registrado ? 4 : 0);
        if (registrado)
            QVERIFY2(mensagens.size() == 1 && mensagens.first().startsWith(u"Uma exportação interrompida foi concluída"),
                     qPrintable(mensagens.join(u'|')));
        else
            QCOMPARE(mensagens, QStringList());
    }

    // The process killed while the server is still carrying out its COMMIT (here held 2 s by a
    // deferred trigger): the next opening, started meanwhile, waits for that COMMIT instead of
    // taking the files for leftovers of an export that registered nothing, and completes it.
    void processoMortoDuranteOCommit()
    {
        pedidos(1);
        database->exec(QStringLiteral(
            "CREATE FUNCTION norda_ven.commit_lento() RETURNS trigger LANGUAGE plpgsql AS"
            " $$ BEGIN PERFORM pg_sleep(2); RETURN NULL; END $$;"
            " CREATE CONSTRAINT TRIGGER commit_lento AFTER INSERT ON norda_ven.exportacao_pendente"
            " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION norda_ven.commit_lento()"));
        const auto mataNoCommit = [this] {
            if (linhasSql(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'"))
                != QStringList{"1"})
                return;
            for (const QString &nome : temporarios(arquivosDaPasta(pasta)))
                if (const qint64 processo = tempFileWriter(nome))
                    ::kill(pid_t(processo), SIGKILL);
        };

        const fault::ChildResult r = exportaEmOutroProcesso(1, {}, mataNoCommit);
        QVERIFY2(r.killed, QByteArray(r.out + r.err).constData());
        const QStringList mensagens = proximaAbertura();

        confereAcordo(1);
        QCOMPARE(pedidosRegistrados().size(), 4);
        QVERIFY2(mensagens.size() == 1 && mensagens.first().startsWith(u"Uma exportação interrompida foi concluída"),
                 qPrintable(mensagens.join(u'|')));
    }

    // Another program puts a file at each final name after the registration committed (names no
    // export holds are not reserved against it): the files are placed under the next free names,
    // the register rows and the journal follow them, the other program's files stay as they are.
    // By the exporter itself, or by the next opening after the exporter died there.
    void nomeTomadoPorOutroPrograma_data()
    {
        QTest::addColumn<bool>("processoMorto");
        QTest::newRow("the exporter places") << false;
        QTest::newRow("the next opening places") << true;
    }

    void nomeTomadoPorOutroPrograma()
    {
        QFETCH(bool, processoMorto);
        pedidos(3);
        QStringList alheios;
        const auto tomaOsNomes = [&] {
            for (const QString &t : temporarios(arquivosDaPasta(pasta))) {
                alheios << QDir(pasta).filePath(t.section(u'~', 5));
                QFile alheio(alheios.last());
                QVERIFY(alheio.open(QIODevice::WriteOnly));
                alheio.write("de outro programa");
            }
        };
        QStringList mensagens;
        if (processoMorto) {
            fault::ChildFaults faults;
            faults.killAt = QStringLiteral("export.committed");
            QVERIFY(exportaEmOutroProcesso(3, faults).killed);
            tomaOsNomes();
            mensagens = proximaAbertura();
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(mensagens.first().startsWith(u"Uma exportação interrompida foi concluída"), qPrintable(mensagens.first()));
        } else {
            setFaultHandler([&](const char *passo) {
                if (qstrcmp(passo, "export.committed") == 0)
                    tomaOsNomes();
            });
            QList<int> linhas;
            const std::unique_ptr<db::Dataset> pendentes = marcados(3, linhas);
            ui::ScopedScriptedDialogs dialogs;
            const OrderExport::Resultado resultado = OrderExport(3, 3, pasta, *pendentes, linhas).executa();
            QCOMPARE(dialogs->texts(Kind::Warning), QStringList());
            QCOMPARE(resultado.arquivos.size(), 3);
            for (const QString &arquivo : resultado.arquivos)
                QVERIFY2(arquivo.endsWith(u"_1.txt") && QFileInfo::exists(arquivo), qPrintable(arquivo));
        }
        QCOMPARE(alheios.size(), 3);
        for (const QString &alheio : std::as_const(alheios)) {
            QCOMPARE(conteudo(alheio), QByteArray("de outro programa"));
            QVERIFY(QFile::remove(alheio));
        }
        const QString pedidoFinal = QDir(pasta).filePath(definitivos(arquivosDaPasta(pasta)).filter(u"REMESSA_PEDIDO").value(0));
        QVERIFY2(pedidoFinal.endsWith(u"_1.txt"), qPrintable(pedidoFinal));
        for (const QString &registro : registroPedidos())
            QVERIFY2(registro.endsWith(u' ' + pedidoFinal), qPrintable(registro));
        confereAcordo(3);
        QCOMPARE(pedidosRegistrados().size(), 4);
    }

    // A completion killed right after linking a file under "_1" (its target held by another
    // program), before the new name was committed; the other program's files then go. The next
    // opening finishes with the "_1" name: no file of the export stands under two names, and the
    // register names the one that holds the orders.
    void nomeNumeradoDeUmaColocacaoInterrompida()
    {
        pedidos(3);
        fault::ChildFaults faults;
        faults.killAt = QStringLiteral("export.committed");
        QVERIFY(exportaEmOutroProcesso(3, faults).killed);
        QStringList alheios;
        for (const QString &t : temporarios(arquivosDaPasta(pasta))) {
            alheios << QDir(pasta).filePath(t.section(u'~', 5));
            QFile alheio(alheios.last());
            QVERIFY(alheio.open(QIODevice::WriteOnly));
            alheio.write("de outro programa");
        }
        faults.killAt = QStringLiteral("file.linked-under-free-name");
        QVERIFY(fault::runChild(QStringLiteral(EXPORT_CHILD),
                                {database->databaseName(), QStringLiteral("3"), pasta, QStringLiteral("recover")}, faults)
                    .killed);
        const QStringList numerados = definitivos(arquivosDaPasta(pasta)).filter(QStringLiteral("_1."));
        QCOMPARE(numerados.size(), 1);
        for (const QString &alheio : std::as_const(alheios))
            QVERIFY(QFile::remove(alheio));

        const QStringList mensagens = proximaAbertura();

        QVERIFY2(mensagens.size() == 1 && mensagens.first().startsWith(u"Uma exportação interrompida foi concluída"),
                 qPrintable(mensagens.join(u'|')));
        const QStringList finais = definitivos(arquivosDaPasta(pasta));
        QCOMPARE(finais.size(), 3);
        QVERIFY2(finais.contains(numerados.first()), qPrintable(finais.join(u' ')));
        QSet<quint64> inodes;
        for (const QString &nome : finais) {
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(QDir(pasta).filePath(nome)).constData(), &st), 0);
            QCOMPARE(st.st_nlink, nlink_t(1));
            inodes.insert(st.st_ino);
        }
        QCOMPARE(inodes.size(), 3);
        const QString pedidoFinal = QDir(pasta).filePath(finais.filter(u"REMESSA_PEDIDO").value(0));
        for (const QString &registro : registroPedidos())
            QVERIFY2(registro.endsWith(u' ' + pedidoFinal), qPrintable(registro));
        confereAcordo(3);
        QCOMPARE(pedidosRegistrados().size(), 4);
    }

    // Someone with write access to the folder swaps a workbook's temporary file for a link to a
    // file elsewhere between its creation and the library's write: the library writes into the
    // export's private folder, the link's target stays as it was, a real workbook is placed.
    void planilhaComTemporarioTrocadoPorLink()
    {
        pedidos(2);
        const QString vitima = temp->filePath(QStringLiteral("vitima"));
        {
            QFile f(vitima);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("de outro usuario");
        }
        int trocados = 0;
        setFaultHandler([&](const char *passo) {
            if (qstrcmp(passo, "file.external-writer") != 0)
                return;
            // The temporary file of the workbook about to be written: its target is the one of
            // the private folder just made (finished workbooks wait under theirs too).
            const QDir dir(pasta);
            for (const QString &privada : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
                for (const QString &t : temporarios(arquivosDaPasta(pasta)).filter(u'~' + privada.section(u'~', 5)))
                    if (QFile::remove(dir.filePath(t)) && QFile::link(vitima, dir.filePath(t)))
                        ++trocados;
        });
        QList<int> linhas;
        const std::unique_ptr<db::Dataset> pendentes = marcados(2, linhas);
        ui::ScopedScriptedDialogs dialogs;
        const OrderExport::Resultado resultado = OrderExport(2, 2, pasta, *pendentes, linhas).executa();
        fault::clearFaults();

        QVERIFY(trocados > 0);
        QCOMPARE(conteudo(vitima), QByteArray("de outro usuario"));
        QVERIFY(!resultado.arquivos.isEmpty());
        for (const QString &arquivo : resultado.arquivos) {
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(arquivo).constData(), &st), 0);
            QVERIFY2(S_ISREG(st.st_mode), qPrintable(arquivo));
            QVERIFY2(conteudo(arquivo).startsWith("PK"), qPrintable(arquivo));
        }
        QCOMPARE(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 resultado.arquivos.size());
        QCOMPARE(pedidosRegistrados().size(), 4);
    }

    // The connection lost after the first file is written: the failure names the file the export
    // was at, and nothing stays.
    void backendTerminadoNaGravacao()
    {
        pedidos(3);
        fault::ChildFaults faults;
        faults.terminateAt = QStringLiteral("file.finished");

        const fault::ChildResult r = exportaEmOutroProcesso(3, faults);

        QVERIFY2(!r.killed && r.exitCode == 3, QByteArray(r.out + r.err).constData());
        QVERIFY2(r.out.contains("produtos!") && r.out.contains(QDir(pasta).filePath(QStringLiteral("REMESSA_PRODUTO")).toUtf8()),
                 r.out.constData());
        QCOMPARE(arquivosDaPasta(pasta), QStringList());
        QCOMPARE(registroPedidos(), QStringList());
    }

    // The backend terminated from a second connection while the orders are being registered: the
    // export fails at once, removes its files and registers nothing.
    void backendTerminadoNoRegistro()
    {
        pedidos(3);
        fault::ChildFaults faults;
        faults.terminateAt = QStringLiteral("export.registering");

        const fault::ChildResult r = exportaEmOutroProcesso(3, faults);

        QVERIFY2(!r.killed && r.exitCode == 4, QByteArray(r.out + r.err).constData());
        QCOMPARE(arquivosDaPasta(pasta), QStringList());
        QCOMPARE(registroPedidos(), QStringList());
        QCOMPARE(linhasDoDiario(), 0);
    }

    // The backend terminated while it executes the COMMIT (a deferred trigger keeps it busy): the
    // exporter cannot know the outcome, keeps its files hidden and says the next opening decides;
    // the next opening finds nothing registered and removes them.
    void backendTerminadoNoCommit()
    {
        pedidos(3);
        database->exec(QStringLiteral(
            "CREATE FUNCTION public.demora() RETURNS trigger LANGUAGE plpgsql AS"
            " $$BEGIN PERFORM pg_sleep(5); RETURN NULL; END$$;"
            "CREATE CONSTRAINT TRIGGER demora AFTER INSERT ON norda_ven.exportacao_pendente"
            " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.demora()"));
        bool terminado = false;

        const fault::ChildResult r = exportaEmOutroProcesso(3, {}, [&] {
            if (!terminado)
                terminado = fault::terminateBackendInCommit(database->databaseName());
        });

        QVERIFY(terminado);
        QVERIFY2(!r.killed && r.exitCode == 3, QByteArray(r.out + r.err).constData());
        QVERIFY2(r.out.contains("Não foi possível confirmar o registro dos pedidos"), r.out.constData());
        QCOMPARE(definitivos(arquivosDaPasta(pasta)), QStringList());
        QCOMPARE(registroPedidos(), QStringList());

        QCOMPARE(proximaAbertura(), QStringList());
        confereAcordo(3);
        QCOMPARE(registroPedidos(), QStringList());
    }

    // A temporary file that cannot be removed when the registration fails is reported by its path
    // (here it was replaced by a folder of the same name holding another file, which stays).
    void remocaoQueFalhaEAvisada()
    {
        pedidos(3);
        database->exec(QStringLiteral(
            "CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS"
            " $$BEGIN RAISE EXCEPTION 'registro indisponível'; END$$;"
            "CREATE TRIGGER recusa BEFORE INSERT OR UPDATE ON norda_ven.pedido_integracao"
            " FOR EACH STATEMENT EXECUTE FUNCTION public.recusa()"));
        QString bloqueado;
        setFaultHandler([&](const char *passo) {
            if (qstrcmp(passo, "export.files-written") != 0)
                return;
            bloqueado = QDir(pasta).filePath(temporarios(arquivosDaPasta(pasta)).first());
            QFile::remove(bloqueado);
            QDir().mkdir(bloqueado);
            QFile outro(bloqueado + QStringLiteral("/outro"));
            QVERIFY(outro.open(QIODevice::WriteOnly));
        });
        QList<int> linhas;
        const std::unique_ptr<db::Dataset> pendentes = marcados(3, linhas);
        ui::ScopedScriptedDialogs dialogs;

        QVERIFY_THROWS_EXCEPTION(DatabaseError, OrderExport(3, 3, pasta, *pendentes, linhas).executa());

        QVERIFY(!bloqueado.isEmpty());
        QCOMPARE(dialogs->texts(Kind::Warning), QStringList{"Não foi possível remover o arquivo \"" + bloqueado + "\"."});
        QCOMPARE(arquivosDaPasta(pasta), QStringList());
        QCOMPARE(registroPedidos(), QStringList());
    }

    // The server commits but its answer is lost with the connection: the exporter cannot know, keeps
    // its files hidden and says so; the next opening finds the export registered, puts its files in
    // place and tells the user.
    void respostaDoCommitPerdida()
    {
        pedidos(3);
        QList<int> linhas;
        const std::unique_ptr<db::Dataset> pendentes = marcados(3, linhas);
        fault::CommitAnswerDropper relay(TestDatabase::socketDir());
        const host::EmbeddedPostgres &cluster = TestDatabase::cluster();
        host::openSocketConnection(QStringLiteral("relayed"), relay.socketDir(), host::EmbeddedPostgres::loginRole(),
                                   cluster.loginPassword(), database->databaseName());
        db::Database::attach(QStringLiteral("relayed"));
        relay.arm();
        {
            ui::ScopedScriptedDialogs dialogs;
            QVERIFY_THROWS_EXCEPTION(SilentAbort, OrderExport(3, 3, pasta, *pendentes, linhas).executa());
            QVERIFY(relay.dropped());
            QCOMPARE(dialogs->texts(Kind::Information), QStringList());
            QCOMPARE(dialogs->texts(Kind::Warning).size(), 1);
            QVERIFY(dialogs->texts(Kind::Warning).first().startsWith(u"Não foi possível confirmar o registro"));
        }
        db::Database::attach(database->connectionName());
        QSqlDatabase::database(QStringLiteral("relayed"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("relayed"));

        QCOMPARE(pedidosRegistrados().size(), 4);
        QCOMPARE(definitivos(arquivosDaPasta(pasta)), QStringList());
        QCOMPARE(temporarios(arquivosDaPasta(pasta)).size(), 3);

        const QStringList mensagens = proximaAbertura();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens.first().startsWith(u"Uma exportação interrompida foi concluída"));
        QCOMPARE(definitivos(arquivosDaPasta(pasta)).size(), 3);
        confereAcordo(3);
    }
};

QTEST_MAIN(ExportFaultsTest)
#include "tst_export_faults.moc"
