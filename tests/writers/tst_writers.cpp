// The planner file writers, checked byte for byte against the expected files in tests/data/writers
// (fixture.sql holds the rows they are written from).

#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "routing/writers/FormataCampo.h"
#include "routing/writers/RemessaFile.h"
#include "routing/writers/RemessaQueries.h"
#include "routing/writers/RemessaWriters.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace norda;
using namespace norda::routing::writers;
using Kind = ui::Dialogs::Kind;

namespace {

// Registered as a metatype below so it can be a test data column. Each value selects one writer
// call in gera.
enum class Gerador {
    Cliente, ClienteRoadnet, Produto, ProdutoCarga, ProdutoRoadnetCarga, Pedido, PedidoProdutoRoadnet, Veiculo
};

// qFatal ends the whole test run on a file that cannot be read, instead of failing only the
// current case.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The server date in dd-MM-yyyy, the date part of the writers' file names, such as
// REMESSA_VEICULO-05-01-2027.txt.
QString dataArquivo() { return dataHoraServidor().date().toString(QStringLiteral("dd-MM-yyyy")); }

// Records what a writer reports, one text per call.
struct ProgressLog : ExportProgress {
    QStringList events;
    // start gives "caption|maximum", which arquivos compares with "Gerando arquivo
    // <path>...|<lines>".
    void start(const QString &caption, int maximum) override { events << caption + u'|' + QString::number(maximum); }
    void step(int position) override { events << QString::number(position); }
    void finish() override { events << QStringLiteral("finish"); }
};

// A product query of an initial load: no company parameter, a 70-character description and a
// weight longer than its field.
const char *kCargaProduto =
    "SELECT '900' AS codigo_produto, '1' AS sequencial_linha, repeat('ABCDEFGHIJ', 7) AS descricao,"
    " '8.00' AS quantidade_caixa, '123456789012345.00' AS peso_bruto, '.50' AS peso_liquido, 'A' AS situacao"
    " UNION ALL SELECT '901', NULL, 'Contrafilé Maturado ½ peça', NULL, NULL, NULL, 'A' ORDER BY 1";

} // namespace

Q_DECLARE_METATYPE(Gerador)

class WritersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // Held by pointer so init can give each test a new, empty temporary folder and cleanup can
    // remove it before the database.
    std::unique_ptr<QTemporaryDir> temp;
    // A folder two levels under the temporary one that init does not create, so the writers must
    // create it; falhas replaces it per data row.
    QString pasta;

    // IN-clause list 1 is cleared first, so only the given order numbers are in it.
    void listaPedidos(const QList<int> &pedidos)
    {
        limpaClausulaIn(1);
        for (int pedido : pedidos)
            gravaClausulaIn(1, pedido);
    }

    QString gera(Gerador gerador, ExportProgress &progress, const QString &itensSql = {}, const QString &querySql = {})
    {
        // Passed to every createRemessaQuery call, and lives only for this call of gera.
        QObject owner;
        auto query = [&](RemessaQuery which) {
            db::Dataset *dataset = createRemessaQuery(which, &owner);
            // querySql replaces the SQL of every query except the items one, and itensSql replaces
            // only the items one. In the Pedido cases, querySql therefore replaces the order
            // query.
            if (!querySql.isEmpty() && which != RemessaQuery::ItensPedido)
                dataset->setSql(querySql);
            if (!itensSql.isEmpty() && which == RemessaQuery::ItensPedido)
                dataset->setSql(itensSql);
            return dataset;
        };
        // Built from kCargaProduto for every writer, though only the two initial-load cases pass
        // it, in place of a created product query.
        db::Dataset carga(QStringLiteral("qryCargaInicialProduto"), QString::fromUtf8(kCargaProduto));
        switch (gerador) {
        case Gerador::Cliente: return geraRemessaCliente(pasta, 1, *query(RemessaQuery::Cliente), progress);
        case Gerador::ClienteRoadnet:
            return geraRemessaClienteRoadnet(pasta, 1, *query(RemessaQuery::Cliente), progress);
        case Gerador::Produto: return geraRemessaProduto(pasta, 1, false, *query(RemessaQuery::Produto), progress);
        // true selects the initial load, the case whose query has no company parameter.
        case Gerador::ProdutoCarga: return geraRemessaProduto(pasta, 1, true, carga, progress);
        case Gerador::ProdutoRoadnetCarga: return geraRemessaProdutoRoadnet(pasta, 1, true, carga, progress);
        case Gerador::Pedido:
            return geraRemessaPedido(pasta, 1, *query(RemessaQuery::Pedido), *query(RemessaQuery::ItensPedido),
                                     progress);
        case Gerador::PedidoProdutoRoadnet:
            return geraPedidoProdutoRoadnet(pasta, 1, *query(RemessaQuery::Pedido), *query(RemessaQuery::ItensPedido),
                                            progress).pedido;
        case Gerador::Veiculo: return geraRemessaVeiculo(pasta, *query(RemessaQuery::Veiculo), progress);
        }
        // Reached only for a value outside the enumeration.
        return {};
    }

    QStringList arquivosDaPasta() const
    {
        // Hidden files are listed too, so a leftover temporary file with a dot name would make the
        // folder comparison fail. Names come back sorted.
        return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        // Each new database gets the rows the expected files were written from.
        database->exec(QString::fromUtf8(readFile(QStringLiteral(WRITERS_DATA "/fixture.sql"))));
        temp = std::make_unique<QTemporaryDir>();
        pasta = temp->filePath(QStringLiteral("exportacao/roteirizador"));
    }
    void cleanup()
    {
        temp.reset();
        database.reset();
    }

    void formataCampo_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<Campo>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("A pads with blanks") << "ab" << Campo::A << 5 << "ab   ";
        QTest::newRow("N pads with zeros") << "8.00" << Campo::N << 5 << "08.00";
        // "120.00" in 5 places loses its last character and gives "120.0".
        QTest::newRow("N cut keeps leading digits") << "120.00" << Campo::N << 5 << "120.0";
        QTest::newRow("A cut keeps the start") << QString(70, u'x') << Campo::A << 60 << QString(60, u'x');
        // "  12  " is trimmed to "12" before padding, then padded with zeros to "0012".
        QTest::newRow("blanks around go first") << "  12  " << Campo::N << 4 << "0012";
        QTest::newRow("empty N is zeros") << "" << Campo::N << 3 << "000";
        QTest::newRow("empty A is blanks") << "" << Campo::A << 2 << "  ";
        // The surrogate pair counts as one place: a, the emoji and b fill 3 of the 4 places, and
        // one blank is added.
        QTest::newRow("a character beyond 16 bits takes one place") << u"a\U0001F600b"_qs << Campo::A << 4
                                                                     << u"a\U0001F600b "_qs;
        // Tab, CR, LF and U+0085 each become one blank, which makes 8 places, and one blank pads
        // to 9.
        QTest::newRow("control characters become blanks") << u"a\tb\r\nc\u0085d"_qs << Campo::A << 9
                                                         << u"a b  c d "_qs;
    }

    // Numbers from data: only digits and a decimal point, and only decimals may be cut.
    void acrescentaNumero_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");  // empty: refused
        QTest::newRow("padded") << "8.00" << 5 << "08.00";
        QTest::newRow("decimals cut") << "120.00" << 5 << "120.0";
        // "12345.67" in 5 places: the integer part fills the field, so the point and the decimals
        // are dropped.
        QTest::newRow("integer part fills the field") << "12345.67" << 5 << "12345";
        // Six integer digits cannot fit in 5 places, and cutting them is refused.
        QTest::newRow("integer part too wide") << "123456.00" << 5 << "";
        QTest::newRow("negative") << "-7.500" << 15 << "";
        QTest::newRow("overflow marks") << "###.##" << 15 << "";
        QTest::newRow("empty is zeros") << "" << 3 << "000";
    }
    void acrescentaNumero()
    {
        QFETCH(QString, value);
        QFETCH(int, width);
        QFETCH(QString, expected);
        // The refusal handed to acrescentaNumero for a value that does not fit. The test expects
        // it to surface as a NordaError whose message names the value, the field and the record.
        const auto recusa = [&] {
            return routing::writers::valorForaDoFormato(QStringLiteral("pedido 7"), QStringLiteral("PESO_BRUTO"), value);
        };
        // The line starts with "<", so the check proves the number is appended after existing
        // text.
        QString linha = QStringLiteral("<");
        if (expected.isEmpty()) {
            try {
                routing::writers::acrescentaNumero(linha, value, width, recusa);
                // Reached only when acrescentaNumero returns without throwing.
                QFAIL("accepted");
            } catch (const NordaError &e) {
                QCOMPARE(e.message(), QStringLiteral("O valor \"%1\" do campo PESO_BRUTO (pedido 7) não cabe no formato do "
                                                     "arquivo.").arg(value));
            }
        } else {
            routing::writers::acrescentaNumero(linha, value, width, recusa);
            QCOMPARE(linha, u'<' + expected);
        }
    }
    void formataCampo()
    {
        QFETCH(QString, value);
        QFETCH(Campo, kind);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(routing::writers::formataCampo(value, kind, width), expected);
    }

    void nomeArquivo_data()
    {
        QTest::addColumn<QTime>("hora");
        QTest::addColumn<QStringList>("existentes");
        QTest::addColumn<QString>("esperado");
        // The name uses the given date whatever the hour, so both midnight and 23:59:59 fall on 5
        // January 2027.
        QTest::newRow("midnight") << QTime(0, 0) << QStringList{} << "REMESSA_PEDIDO-05-01-2027.txt";
        QTest::newRow("last second of the day")
            << QTime(23, 59, 59) << QStringList{} << "REMESSA_PEDIDO-05-01-2027.txt";
        // An existing file of the same prefix and day pushes the name to the suffix _1, and two
        // push it to _2.
        QTest::newRow("second of the day") << QTime(8, 0) << QStringList{"REMESSA_PEDIDO-05-01-2027.txt"}
                                           << "REMESSA_PEDIDO-05-01-2027_1.txt";
        QTest::newRow("third of the day")
            << QTime(8, 0) << QStringList{"REMESSA_PEDIDO-05-01-2027.txt", "REMESSA_PEDIDO-05-01-2027_1.txt"}
            << "REMESSA_PEDIDO-05-01-2027_2.txt";
        // A hidden name beginning with .~norda~ and ending in the target name counts as taken, so
        // the next free name is _1.
        QTest::newRow("a name another writer is writing")
            << QTime(8, 0) << QStringList{".~norda~other~1~1~REMESSA_PEDIDO-05-01-2027.txt"}
            << "REMESSA_PEDIDO-05-01-2027_1.txt";
        // Files with another prefix or another day leave the plain name free.
        QTest::newRow("other prefixes and days do not count")
            << QTime(8, 0) << QStringList{"REMESSA_PRODUTO-05-01-2027.txt", "REMESSA_PEDIDO-04-01-2027.txt"}
            << "REMESSA_PEDIDO-05-01-2027.txt";
    }
    void nomeArquivo()
    {
        QFETCH(QTime, hora);
        QFETCH(QStringList, existentes);
        QFETCH(QString, esperado);
        // nomeArquivoRemessa is called directly, so the folder is created here. The existing files
        // are created empty by opening them for writing.
        criaPasta(pasta);
        for (const QString &name : existentes) {
            QFile file(QDir(pasta).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        RemessaFile arquivo(nomeArquivoRemessa(pasta, QStringLiteral("REMESSA_PEDIDO"), QDateTime(QDate(2027, 1, 5), hora)));
        QCOMPARE(arquivo.path(), QDir(pasta).filePath(esperado));
    }

    // Each writer against its expected files, with the message it shows and the progress it reports.
    void arquivos_data()
    {
        QTest::addColumn<Gerador>("gerador");
        QTest::addColumn<QList<int>>("pedidos");
        QTest::addColumn<QStringList>("esperados");  // "<file prefix>=<expected file>", the returned one first
        QTest::addColumn<QString>("sucesso");
        // Five orders; the Roadnet pair case selects only two of them.
        const QList<int> todos{1001, 1002, 1003, 1004, 1005};
        // An empty success text means the writer must show no dialog at all.
        QTest::newRow("REMESSA_CLIENTE") << Gerador::Cliente << todos
                                         << QStringList{"REMESSA_CLIENTE=remessa_cliente.txt"} << QString();
        QTest::newRow("REMESSA_CLIENTE Roadnet")
            << Gerador::ClienteRoadnet << todos << QStringList{"REMESSA_CLIENTE=remessa_cliente_roadnet.txt"}
            << "Arquivo gerado com sucesso!";
        QTest::newRow("REMESSA_PRODUTO") << Gerador::Produto << todos
                                         << QStringList{"REMESSA_PRODUTO=remessa_produto.txt"} << QString();
        QTest::newRow("REMESSA_PRODUTO initial load")
            << Gerador::ProdutoCarga << QList<int>{} << QStringList{"REMESSA_PRODUTO=remessa_produto_carga.txt"}
            << "Arquivo gerado com sucesso!";
        QTest::newRow("REMESSA_PRODUTO Roadnet initial load")
            << Gerador::ProdutoRoadnetCarga << QList<int>{}
            << QStringList{"REMESSA_PRODUTO=remessa_produto_roadnet.txt"} << "Arquivo gerado com sucesso!";
        QTest::newRow("REMESSA_PEDIDO") << Gerador::Pedido << todos
                                        << QStringList{"REMESSA_PEDIDO=remessa_pedido.txt"}
                                        << "Arquivos gerados com sucesso!";
        QTest::newRow("Roadnet Pedido and Produto")
            << Gerador::PedidoProdutoRoadnet << QList<int>{1002, 1003}
            << QStringList{"Pedido=pedido_roadnet.txt", "Produto=produto_roadnet.txt"}
            << "Arquivos gerados com sucesso!";
        QTest::newRow("REMESSA_VEICULO") << Gerador::Veiculo << QList<int>{}
                                         << QStringList{"REMESSA_VEICULO=remessa_veiculo.txt"}
                                         << "Arquivo gerado com sucesso!";
    }
    void arquivos()
    {
        QFETCH(Gerador, gerador);
        QFETCH(QList<int>, pedidos);
        QFETCH(QStringList, esperados);
        QFETCH(QString, sucesso);
        ui::ScopedScriptedDialogs dialogs;
        listaPedidos(pedidos);
        ProgressLog progress;

        // No SQL override, so every writer runs on the queries as created or on the initial-load
        // dataset.
        const QString path = gera(gerador, progress);

        QStringList nomes;
        for (const QString &esperado : esperados) {
            // The expected name is the prefix, a hyphen, the server date and .txt. Its bytes must
            // equal the reference file named after the equals sign.
            const QString nome = esperado.section(u'=', 0, 0) + u'-' + dataArquivo() + QStringLiteral(".txt");
            const QByteArray bytes = readFile(QDir(pasta).filePath(nome));
            QCOMPARE(bytes, readFile(QStringLiteral(WRITERS_DATA "/") + esperado.section(u'=', 1)));
            nomes << nome;
        }
        QCOMPARE(path, QDir(pasta).filePath(nomes.first()));
        nomes.sort();
        // After sorting, the folder must hold exactly the expected files and nothing else, hidden
        // files included.
        QCOMPARE(arquivosDaPasta(), nomes);
        QCOMPARE(dialogs->texts(Kind::Information), sucesso.isEmpty() ? QStringList{} : QStringList{sucesso});
        QCOMPARE(dialogs->calls.size(), sucesso.isEmpty() ? 0 : 1);

        // Lines are counted by CRLF in the returned file only. The progress maximum must equal
        // this count, and one step per line plus start and finish gives lines + 2 events.
        const int linhas = int(readFile(path).count("\r\n"));
        QCOMPARE(progress.events.first(), QStringLiteral("Gerando arquivo ") + path + QStringLiteral("...|")
                                              + QString::number(linhas));
        QCOMPARE(progress.events.size(), linhas + 2);
        QCOMPARE(progress.events.last(), QStringLiteral("finish"));
    }

    // Runs on the same server day take the next free name; the folder is created when missing.
    void mesmoDia()
    {
        ui::ScopedScriptedDialogs dialogs;
        QVERIFY(!QDir(pasta).exists());
        QStringList caminhos;
        // Three runs on the same server day give the plain name, then _1, then _2.
        for (int run = 0; run < 3; ++run)
            caminhos << QFileInfo(gera(Gerador::Veiculo, ExportProgress::none())).fileName();
        const QString base = QStringLiteral("REMESSA_VEICULO-") + dataArquivo();
        QCOMPARE(caminhos, (QStringList{base + ".txt", base + "_1.txt", base + "_2.txt"}));
        QCOMPARE(arquivosDaPasta().size(), 3);
        const QByteArray esperado = readFile(QStringLiteral(WRITERS_DATA "/remessa_veiculo.txt"));
        // Every run writes the same bytes as the reference file.
        for (const QString &nome : caminhos)
            QCOMPARE(readFile(QDir(pasta).filePath(nome)), esperado);
    }

    // A failing writer shows its message, leaves no file (not even a partial or temporary one) and
    // tells its caller by throwing SilentAbort.
    void falhas_data()
    {
        QTest::addColumn<Gerador>("gerador");
        QTest::addColumn<QString>("subpasta");    // the folder, under the temporary one; "" for none
        QTest::addColumn<QString>("itensSql");    // replaces the item query when set
        QTest::addColumn<QString>("querySql");    // replaces the main query when set
        QTest::addColumn<QString>("prefixo");
        QTest::addColumn<QString>("detalhe");     // part of the error's own text
        const QString erro =
            QStringLiteral("Não foi possível gerar o arquivo de remessa para %1! \rOcorreu o seguinte erro: ");
        // An item query with only the order column, so the order writers fail while writing the
        // items.
        const QString itensSemProduto = QStringLiteral("SELECT 1001 AS sequencial_pedido");
        // "arquivo/remessa" places the folder under the plain file "arquivo" created below, so
        // creating the folder fails.
        QTest::newRow("folder under a file") << Gerador::Cliente << "arquivo/remessa" << QString() << QString()
                                             << erro.arg("clientes") << "Não foi possível criar a pasta";
        // An empty subfolder leaves pasta empty, which the writer refuses before writing anything.
        QTest::newRow("no folder") << Gerador::Veiculo << "" << QString() << QString() << erro.arg("veículos")
                                   << "Pasta de gravação do arquivo não informada.";
        QTest::newRow("database error") << Gerador::Produto << "remessa" << QString()
                                        << "SELECT * FROM norda_ven.tabela_inexistente" << erro.arg("produtos")
                                        << "tabela_inexistente";
        QTest::newRow("failure while writing") << Gerador::Pedido << "remessa" << itensSemProduto << QString()
                                               << erro.arg("pedidos") << "not found";
        QTest::newRow("failure while writing the Roadnet pair")
            << Gerador::PedidoProdutoRoadnet << "remessa" << itensSemProduto << QString() << erro.arg("pedidos")
            << "not found";
    }
    void falhas()
    {
        QFETCH(Gerador, gerador);
        QFETCH(QString, subpasta);
        QFETCH(QString, itensSql);
        QFETCH(QString, querySql);
        QFETCH(QString, prefixo);
        QFETCH(QString, detalhe);
        ui::ScopedScriptedDialogs dialogs;
        listaPedidos({1001, 1002, 1003});
        // The only file expected to remain under the temporary folder after the failure.
        QFile blocker(temp->filePath(QStringLiteral("arquivo")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Replaces the folder set by init, for this data row only.
        pasta = subpasta.isEmpty() ? QString() : temp->filePath(subpasta);
        ProgressLog progress;

        QVERIFY_THROWS_EXCEPTION(SilentAbort, gera(gerador, progress, itensSql, querySql));

        const QStringList erros = dialogs->texts(Kind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(prefixo) && erros.first().contains(detalhe), qPrintable(erros.first()));
        QCOMPARE(dialogs->calls.size(), 1);
        // finish is reported even when the writer fails, including the case with no folder.
        QCOMPARE(progress.events.last(), QStringLiteral("finish"));
        // Walks every subfolder and includes hidden files, so a partial or temporary file anywhere
        // under the temporary folder would show in the list.
        QDirIterator left(temp->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList files;
        while (left.hasNext())
            files << QFileInfo(left.next()).fileName();
        QCOMPARE(files, QStringList{QStringLiteral("arquivo")});
    }
};

QTEST_MAIN(WritersTest)
#include "tst_writers.moc"
