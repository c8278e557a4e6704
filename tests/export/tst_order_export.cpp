// The export of marked orders by layout, end to end on the real schema: marked rows of the pending
// list → files (text files byte for byte against tests/data/export, workbooks read back with
// python's zipfile) → register of sent orders and clients. Then the export's all-or-nothing rules.

#include "ExportChecks.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "routing/OrderLists.h"
#include "routing/export/ArquivoExportacao.h"
#include "routing/export/Completa.h"
#include "routing/export/OrderExport.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::routing;
using namespace norda::test;
using Kind = ui::Dialogs::Kind;

namespace {

// Makes the file whose progress caption names `arquivo` fail at its second record.
struct FalhaNoArquivo : writers::ExportProgress {
    // Substring looked for in each file's progress caption. When empty, no caption arms the
    // failure.
    QString arquivo;
    bool ativo = false;
    // Re-evaluated at the start of every file, so only the steps of the matching file throw; the
    // next file's start disarms it again.
    void start(const QString &caption, int) override { ativo = !arquivo.isEmpty() && caption.contains(arquivo); }
    void step(int position) override
    {
        // Position 1 throws only after position 0 has gone through. The failing file is therefore
        // already partly written when the export has to withdraw it.
        if (ativo && position == 1)
            throw NordaError(QStringLiteral("disco cheio"));
    }
};

// Client register rows as loaded from fixture.sql, before any export. After a failed export,
// registroClientes() must equal this list again.
const QStringList kClientesDoFixture{QStringLiteral("3 P CLI01012026.xlsx"), QStringLiteral("4 E CLI01012026.xlsx")};

} // namespace

// Each test slot gets a fresh database, routing fixture and temporary folder from init(). The
// pending list is opened per test, and its rows are marked and then passed to the export by index.
class OrderExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<db::Dataset> pendentes;
    // Output folder of the export, inside the temporary folder. Some tests repoint it, to a blank
    // string or to a path under a regular file.
    QString pasta;

    // Four pending orders of the company: <n>01 and <n>03 of client 1 (the first weighing 1234.5 kg),
    // <n>02 of client 4 (70-character name), <n>04 of client 3. All marked.
    void preparaPedidos(int empresa)
    {
        // The layout number doubles as the company, so its orders are numbered layout*100+n. For
        // layout 3 that gives 301 to 304.
        fixture->addExportOrders(empresa);
        pendentes.reset(createOrderList(OrderList::Pending, nullptr));
        bindSearch(*pendentes, empresa, test::RoutingFixture::periodStart(), test::RoutingFixture::periodEnd());
        pendentes->open();
        // Guards the fixture: exactly four pending orders fall inside the fixture's period, so row
        // indexes 0 to 3 exist.
        QCOMPARE(pendentes->rowCount(), 4);
        // Setting SELECIONADO to 1 is how a row counts as marked; preparaPedidos marks every row.
        for (int row = 0; row < pendentes->rowCount(); ++row)
            pendentes->setValue(row, QStringLiteral("SELECIONADO"), 1);
    }

    // Row indexes in order, for example [0, 1, 2, 3] after preparaPedidos, so the export receives
    // every marked row.
    QList<int> todas() const
    {
        QList<int> rows;
        for (int row = 0; row < pendentes->rowCount(); ++row)
            rows << row;
        return rows;
    }

    // The progress defaults to none. Only falhaNaoDeixaNada injects one, to make a chosen file
    // fail partway through.
    OrderExport::Resultado exporta(int layout, const QList<int> &linhas,
                                   writers::ExportProgress &progress = writers::ExportProgress::none())
    {
        return OrderExport(layout, layout, pasta, *pendentes, linhas, progress).executa();
    }

    // Every file of the folder, temporary ones included.
    QStringList arquivos() const
    {
        // Hidden files are listed too, so a leftover temporary file such as one starting with a
        // dot makes an expected-empty listing fail.
        return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
        // Loads the export test data into the schema after RoutingFixture is built, before any
        // test slot runs.
        database->exec(QString::fromUtf8(conteudo(QStringLiteral(EXPORT_DATA "/fixture.sql"))));
        temp = std::make_unique<QTemporaryDir>();
        // The folder is not created here. recusas relies on that to prove a refused export never
        // creates temp/saida.
        pasta = temp->filePath(QStringLiteral("saida"));  // created by the export
    }

    void cleanup()
    {
        // The pending list goes first, since it was opened against the test database. The
        // temporary folder goes last, taking every exported file with it.
        pendentes.reset();
        fixture.reset();
        database.reset();
        temp.reset();
    }

    void completa_data()
    {
        QTest::addColumn<bool>("esquerda");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("esperado");
        // Left padding: 7 digits at width 15 get 8 blanks in front, giving "        1234567".
        QTest::newRow("client code of 7 digits") << true << "1234567" << 15 << "        1234567";
        // When the text is longer than the width, it is cut to its first characters: "123456" at
        // width 4 becomes "1234".
        QTest::newRow("longer text keeps its beginning (left)") << true << "123456" << 4 << "1234";
        QTest::newRow("70 characters cut to 60") << false << QString(70, u'x') << 60 << QString(60, u'x');
        // An empty text at width 1 comes back as one blank, never as an empty string.
        QTest::newRow("empty flag") << false << "" << 1 << " ";
        // The emoji is a surrogate pair but counts as one character. Width 3 therefore holds "P",
        // the emoji and one blank, which is four UTF-16 units.
        QTest::newRow("an emoji is one character") << false << u"P\U0001F600"_qs << 3 << u"P\U0001F600 "_qs;
        // "a\r\nb\t" has 5 characters. Each of \r, \n and \t becomes a blank, giving "a  b ", and
        // left padding to 6 then gives " a  b ".
        QTest::newRow("line breaks and tabs become blanks") << true << "a\r\nb\t" << 6 << " a  b ";
    }

    void completa()
    {
        QFETCH(bool, esquerda);
        QFETCH(QString, texto);
        QFETCH(int, largura);
        QFETCH(QString, esperado);
        const QString pad = QStringLiteral(" ");
        // The pad argument is a one-blank string, so every filled position in the expected values
        // is a space.
        QCOMPARE(esquerda ? completaEsquerda(texto, largura, pad) : completaDireita(texto, largura, pad), esperado);
    }

    void carimbo_data()
    {
        QTest::addColumn<QDateTime>("momento");
        QTest::addColumn<QString>("esperado");
        // The stamp is day, month, year, an underscore, then hour, minute and second: 15/12/2026
        // 13:05:09 becomes "15122026_130509".
        QTest::newRow("afternoon") << QDateTime({2026, 12, 15}, {13, 5, 9}) << "15122026_130509";
        // At exactly 00:00:00 the time part and its underscore are dropped, leaving only
        // "15122026".
        QTest::newRow("exactly midnight") << QDateTime({2026, 12, 15}, {0, 0}) << "15122026";
    }

    void carimbo()
    {
        QFETCH(QDateTime, momento);
        QFETCH(QString, esperado);
        QCOMPARE(carimboExportacao(momento), esperado);
    }

    // Marks → files → register, per layout. The expected files are tests/data/export/layout<n>/.
    void exportaPorLayout_data()
    {
        // Each row gives the expected file names with the stamp removed, in name order as listed,
        // and the information messages in the order shown.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QStringList>("clientes");
        const QString gerado = QStringLiteral("Arquivo gerado com sucesso!");
        const QString gerados = QStringLiteral("Arquivos gerados com sucesso!");
        // The client column equals the fixture's register, so layout 1 leaves the client register
        // unchanged.
        QTest::newRow("1 generic planner") << 1 << QStringList{"CLI.txt", "PED.txt"} << QStringList{gerado}
                                           << kClientesDoFixture;
        // Client 1 new ("I"), client 3 to be sent again ("A"), client 4 already sent: not in the workbook.
        QTest::newRow("2 Visilog") << 2 << QStringList{"CLI.xlsx", "PED.xlsx"} << QStringList{gerado}
                                   << QStringList{"1 E CLI", "3 E CLI", "4 E CLI01012026.xlsx"};
        QTest::newRow("3 Pathfind") << 3
                                    << QStringList{"REMESSA_CLIENTE.txt", "REMESSA_PEDIDO.txt", "REMESSA_PRODUTO.txt"}
                                    << QStringList{gerados} << kClientesDoFixture;
        // Layout 5 shows two information messages, the singular one and then the plural one.
        QTest::newRow("5 Roadnet") << 5 << QStringList{"Pedido.txt", "Produto.txt", "REMESSA_CLIENTE.txt"}
                                   << QStringList{gerado, gerados} << kClientesDoFixture;
    }

    void exportaPorLayout()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, esperados);
        QFETCH(QStringList, mensagens);
        QFETCH(QStringList, clientes);
        // Dialogs are scripted for the scope of the test, so their texts are recorded instead of
        // shown and can be compared below.
        ui::ScopedScriptedDialogs dialogs;
        preparaPedidos(layout);

        const OrderExport::Resultado resultado = exporta(layout, todas());

        QStringList nomes;
        for (const QString &nome : arquivos())
            nomes << semCarimbo(nome);
        // Only stamp-free names are compared, so the test does not depend on the second the export
        // ran in.
        QCOMPARE(nomes, esperados);
        QCOMPARE(resultado.arquivos.size(), esperados.size());
        for (const QString &arquivo : resultado.arquivos) {
            // The expected file is looked up by layout and stamp-free name. Workbooks are compared
            // as a text dump against "<name>.dump", and text files byte for byte.
            const QString esperado = QStringLiteral(EXPORT_DATA "/layout%1/").arg(layout) + semCarimbo(QFileInfo(arquivo).fileName());
            if (arquivo.endsWith(QStringLiteral(".xlsx")))
                QCOMPARE(planilhaComoTexto(arquivo), conteudo(esperado + QStringLiteral(".dump")));
            else
                QCOMPARE(conteudo(arquivo), conteudo(esperado));
        }
        QCOMPARE(dialogs->texts(Kind::Information), mensagens);
        QVERIFY(dialogs->texts(Kind::Error).isEmpty());

        QCOMPARE(resultado.pedidos, 4);
        QStringList registro;
        // One register row per order: for layout 3 the first is "301 F E " followed by the order
        // file path.
        for (int n = 1; n <= 4; ++n)
            registro << QStringLiteral("%1 F E %2").arg(layout * 100 + n).arg(resultado.arquivoPedidos);
        QCOMPARE(registroPedidos(), registro);
        QStringList registroCli = registroClientes();
        // When a client file is named in the result, its path is replaced by "CLI" in every
        // register row, so layout 2 expects "1 E CLI" regardless of the stamp.
        if (!resultado.arquivoClientes.isEmpty())
            registroCli.replaceInStrings(resultado.arquivoClientes, QStringLiteral("CLI"));
        QCOMPARE(registroCli, clientes);
    }

    // A file that fails, an unwritable folder or a failing registration: the export leaves no file
    // and registers nothing.
    void falhaNaoDeixaNada_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("falha");  // file whose writing fails; "pasta" or "registro"
        QTest::addColumn<bool>("avisado");   // the user was told (SilentAbort) or the error goes on
        QTest::newRow("1: order file fails after the client file") << 1 << "PED" << false;
        QTest::newRow("1: folder cannot be created") << 1 << "pasta" << false;
        QTest::newRow("2: order workbook fails after the client workbook") << 2 << "PED" << true;
        QTest::newRow("2: registration fails") << 2 << "registro" << false;
        QTest::newRow("3: REMESSA_PEDIDO fails after client and product files") << 3 << "REMESSA_PEDIDO" << true;
        QTest::newRow("3: folder cannot be created") << 3 << "pasta" << true;
        QTest::newRow("3: registration fails") << 3 << "registro" << false;
        QTest::newRow("5: Pedido fails after REMESSA_CLIENTE") << 5 << "Pedido-" << true;
        QTest::newRow("5: registration fails after every file") << 5 << "registro" << false;
    }

    void falhaNaoDeixaNada()
    {
        QFETCH(int, layout);
        QFETCH(QString, falha);
        QFETCH(bool, avisado);
        ui::ScopedScriptedDialogs dialogs;
        preparaPedidos(layout);
        // The folder is set under a regular file named "bloqueio", so the export cannot create it.
        if (falha == u"pasta") {
            QFile bloqueio(temp->filePath(QStringLiteral("bloqueio")));
            QVERIFY(bloqueio.open(QIODevice::WriteOnly));
            pasta = bloqueio.fileName() + QStringLiteral("/saida");
        }
        // The trigger raises on any insert or update of norda_ven.pedido_integracao. Registration
        // therefore fails after the files have been written.
        if (falha == u"registro")
            database->exec(QStringLiteral(
                "CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS"
                " $$BEGIN RAISE EXCEPTION 'registro indisponível'; END$$;"
                "CREATE TRIGGER recusa BEFORE INSERT OR UPDATE ON norda_ven.pedido_integracao"
                " FOR EACH STATEMENT EXECUTE FUNCTION public.recusa()"));
        FalhaNoArquivo progress;
        progress.arquivo = falha;

        // silencioso records that the failure came as SilentAbort, which avisado expects for rows
        // where the user was already told. Any other exception type escapes and fails the test.
        bool silencioso = false;
        bool falhou = false;
        try {
            exporta(layout, todas(), progress);
        } catch (const SilentAbort &) {
            falhou = silencioso = true;
        } catch (const NordaError &) {
            falhou = true;
        }
        QVERIFY(falhou);
        QCOMPARE(silencioso, avisado);
        // Hidden files are listed too, so this also catches temporary files left behind by the
        // withdrawn export.
        QCOMPARE(arquivos(), QStringList());
        QCOMPARE(registroPedidos(), QStringList());
        // The client register must be back at the fixture's rows, not merely free of new ones.
        QCOMPARE(registroClientes(), kClientesDoFixture);
        // Nobody is told of files that were withdrawn.
        QCOMPARE(dialogs->texts(ui::Dialogs::Kind::Information), QStringList());
    }

    // Files of the same second exist already (an earlier export): they stay as they were, the
    // export takes the next free names ("_1") without asking and registers those.
    void mesmoSegundo_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("extensao");
        QTest::newRow("text files") << 1 << ".txt";
        QTest::newRow("workbooks") << 2 << ".xlsx";
    }

    void mesmoSegundo()
    {
        QFETCH(int, layout);
        QFETCH(QString, extensao);
        ui::ScopedScriptedDialogs dialogs;
        preparaPedidos(layout);
        // The order and client files of every second of the next minute exist already.
        QVERIFY(QDir().mkpath(pasta));
        // Old files are stamped from the server's clock for each of the next 60 seconds. Whatever
        // second the export runs in, its plain CLI and PED names are then already taken.
        const QDateTime agora = dataHoraServidor();
        QStringList antigos;
        for (int s = 0; s < 60; ++s)
            for (const QString &prefixo : {QStringLiteral("CLI"), QStringLiteral("PED")}) {
                antigos << prefixo + carimboExportacao(agora.addSecs(s)) + extensao;
                QFile antigo(QDir(pasta).filePath(antigos.last()));
                QVERIFY(antigo.open(QIODevice::WriteOnly));
                // The marker content "antigo" is checked after the export to prove no old file was
                // overwritten.
                antigo.write("antigo");
            }

        const OrderExport::Resultado resultado = exporta(layout, todas());
        const QString novo = QFileInfo(resultado.arquivoPedidos).fileName();
        // Removing "_1" from the new name must give one of the old names, so the export kept the
        // stamp and only added the suffix.
        QVERIFY2(antigos.contains(QString(novo).replace(QStringLiteral("_1") + extensao, extensao)), qPrintable(novo));
        QVERIFY2(novo.endsWith(QStringLiteral("_1") + extensao), qPrintable(novo));
        for (const QString &antigo : std::as_const(antigos))
            QCOMPARE(conteudo(QDir(pasta).filePath(antigo)), QByteArray("antigo"));
        // The folder holds the 120 old files plus exactly the files the result reports, and
        // nothing else.
        QCOMPARE(arquivos().size(), antigos.size() + resultado.arquivos.size());
        QCOMPARE(registroPedidos().size(), 4);
        for (const QString &registro : registroPedidos())
            QVERIFY2(registro.endsWith(u' ' + resultado.arquivoPedidos), qPrintable(registro));
        // No question dialog appears: the taken names are resolved without asking the user.
        QCOMPARE(dialogs->texts(Kind::Question), QStringList());
    }

    // Names held by things other than files: every order and client name of the next minute is a
    // dangling link, a link to a file elsewhere, a folder, or another machine's temporary file. The
    // export takes the "_1" names; what held the names stays as it was.
    void nomesOcupados_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("tipo");
        // This produces eight rows, "1 dangling" through "2 reserved", one for each layout and
        // kind of occupant.
        for (int layout : {1, 2})
            for (const char *tipo : {"dangling", "link", "folder", "reserved"})
                QTest::addRow("%d %s", layout, tipo) << layout << QString::fromLatin1(tipo);
    }

    void nomesOcupados()
    {
        QFETCH(int, layout);
        QFETCH(QString, tipo);
        ui::ScopedScriptedDialogs dialogs;
        preparaPedidos(layout);
        QVERIFY(QDir().mkpath(pasta));
        // The link target lies outside the output folder; its content must survive the export
        // untouched.
        const QString alvo = temp->filePath(QStringLiteral("alheio.txt"));
        const QString extensao = layout == 2 ? QStringLiteral(".xlsx") : QStringLiteral(".txt");
        const QDateTime agora = dataHoraServidor();
        for (int s = 0; s < 60; ++s)
            for (const QString &prefixo : {QStringLiteral("CLI"), QStringLiteral("PED")}) {
                const QString nome = prefixo + carimboExportacao(agora.addSecs(s)) + extensao;
                const QString caminho = QDir(pasta).filePath(nome);
                // Each dangling link points to temp/nada, which does not exist. The check near the
                // end proves the export never created it through the link.
                if (tipo == u"dangling")
                    QVERIFY(QFile::link(temp->filePath(QStringLiteral("nada")), caminho));
                else if (tipo == u"link")
                    QVERIFY(QFile::link(alvo, caminho));
                else if (tipo == u"folder")
                    QVERIFY(QDir(pasta).mkdir(nome));
                else
                    QVERIFY(QFile(QDir(pasta).filePath(QStringLiteral(".~norda~outra~1~1~") + nome)).open(QIODevice::WriteOnly));
            }
        {
            // The target is written after the links exist, so the "link" rows point at a real file
            // holding "alheio".
            QFile f(alvo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alheio");
        }
        const OrderExport::Resultado resultado = exporta(layout, todas());
        const QString novo = QFileInfo(resultado.arquivoPedidos).fileName();
        QVERIFY2(novo.endsWith(QStringLiteral("_1") + extensao), qPrintable(novo));
        // The new order file must be a regular file written in place, not a link that was
        // followed.
        QVERIFY(QFileInfo(resultado.arquivoPedidos).isFile() && !QFileInfo(resultado.arquivoPedidos).isSymLink());
        QCOMPARE(conteudo(alvo), QByteArray("alheio"));
        QVERIFY(!QFileInfo::exists(temp->filePath(QStringLiteral("nada"))));
        for (const QString &registro : registroPedidos())
            QVERIFY2(registro.endsWith(u' ' + resultado.arquivoPedidos), qPrintable(registro));
    }

    // With a user filter on the grid, the marked rows it hides go neither into the files (nor the
    // scratch list they are read from) nor into the register.
    void filtroDoUsuario()
    {
        ui::ScopedScriptedDialogs dialogs;
        // Layout 3 gives orders 301 to 304; only 304 belongs to client 3.
        preparaPedidos(3);
        ui::DataGrid grid;
        grid.setDataset(pendentes.get());
        grid.setColumns(orderGridColumns(OrderList::Pending));
        // The filter on the client's name leaves only the row of order 304 visible.
        grid.setUserFilter(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("casa de carnes"));

        // linhasMarcadas keeps the marked rows among those the grid displays, so the hidden marked
        // rows are left out here.
        const OrderExport::Resultado resultado =
            exporta(3, OrderExport::linhasMarcadas(*pendentes, grid.rowsInDisplayOrder()));

        // The scratch list under key 1 holds only 304, so the files are built from the visible row
        // alone.
        QCOMPARE(linhasSql(QStringLiteral("SELECT numero::text FROM norda.clausula_in WHERE chave = 1")),
                 QStringList{"304"});
        const QByteArray linhas = conteudo(resultado.arquivoPedidos);
        // One CRLF means exactly one order record was written.
        QCOMPARE(linhas.count("\r\n"), 1);
        // The 15-character field at offset 19 trims to "3", the client of order 304.
        QCOMPARE(linhas.mid(19, 15).trimmed(), QByteArray("3"));
        QCOMPARE(registroPedidos(), QStringList{"304 F E " + resultado.arquivoPedidos});
    }

    // Refusals before anything is written: no folder, nothing marked.
    void recusas_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("pastaExportacao");
        QTest::addColumn<bool>("marcados");
        // Layouts 1 and 2 with nothing marked expect no message: the export returns quietly
        // instead of refusing.
        QTest::addColumn<QString>("mensagem");  // error shown; empty = the export does nothing
        const QString semPasta = QStringLiteral(
            "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda "
            "aba \"Roteirização\". Por favor verifique.");
        const QString semPedido = QStringLiteral(
            "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.");
        QTest::newRow("1 without folder") << 1 << "  " << true << semPasta;
        QTest::newRow("2 without folder") << 2 << "" << true << semPasta;
        QTest::newRow("3 without folder") << 3 << " " << true << semPasta;
        QTest::newRow("5 without folder") << 5 << "" << true << semPasta;
        QTest::newRow("3 nothing marked") << 3 << "saida" << false << semPedido;
        QTest::newRow("5 nothing marked") << 5 << "saida" << false << semPedido;
        QTest::newRow("1 nothing marked") << 1 << "saida" << false << QString();
        QTest::newRow("2 nothing marked") << 2 << "saida" << false << QString();
    }

    void recusas()
    {
        QFETCH(int, layout);
        QFETCH(QString, pastaExportacao);
        QFETCH(bool, marcados);
        QFETCH(QString, mensagem);
        ui::ScopedScriptedDialogs dialogs;
        preparaPedidos(layout);
        // A blank folder stays exactly as given, so "  " reaches the export unchanged. Any other
        // value is placed under the temporary folder, so "saida" becomes temp/saida.
        pasta = pastaExportacao.trimmed().isEmpty() ? pastaExportacao : temp->filePath(pastaExportacao);

        if (mensagem.isEmpty()) {
            // With no rows and no message expected, the export returns no files and opens no
            // dialog at all.
            QCOMPARE(exporta(layout, {}).arquivos, QStringList());
            QVERIFY(dialogs->calls.isEmpty());
        } else {
            // Folder rows pass every row as marked, so the folder check alone causes the refusal.
            // Nothing-marked rows pass an empty list.
            QVERIFY_THROWS_EXCEPTION(SilentAbort, exporta(layout, marcados ? todas() : QList<int>{}));
            QCOMPARE(dialogs->texts(Kind::Error), QStringList{mensagem});
        }
        // In every row temp/saida must not exist, so a refusal happens before the folder is
        // created.
        QVERIFY(!QDir(temp->filePath(QStringLiteral("saida"))).exists());
        QCOMPARE(registroPedidos(), QStringList());
    }
};

// QTEST_MAIN supplies main(), creating the application and running each private slot between
// init() and cleanup(). The moc include is needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(OrderExportTest)
#include "tst_order_export.moc"
