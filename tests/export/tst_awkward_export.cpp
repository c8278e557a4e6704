// The export on awkward but real data, for layouts 1, 2, 3 and 5: every line keeps its length or
// field count whatever the texts hold, every client of an order line has its client line, item
// lines are never merged, coordinates stay a pair, and numbers that do not fit their field stop the
// export instead of being written mangled.

#include "ExportChecks.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "routing/OrderLists.h"
#include "routing/export/OrderExport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace norda;
using namespace norda::routing;
using namespace norda::test;
using Item = RoutingFixture::Item;

namespace {

Item item(int produto, double quantidade, double valor = 1)
{
    Item i;
    i.product = produto;
    i.quantidade = quantidade;
    i.valorUnitario = valor;
    return i;
}

// The lines of the folder's file whose name starts with the prefix.
QList<QByteArray> linhasDe(const QStringList &arquivos, const QString &prefixo)
{
    for (const QString &arquivo : arquivos)
        if (QFileInfo(arquivo).fileName().startsWith(prefixo))
            return linhasArquivo(arquivo);
    qFatal("no file %s", qPrintable(prefixo));
}

} // namespace

class AwkwardExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<db::Dataset> pendentes;
    QString pasta;

    QList<int> marcaTodos(int empresa)
    {
        pendentes.reset(createOrderList(OrderList::Pending, nullptr));
        bindSearch(*pendentes, empresa, RoutingFixture::periodStart(), RoutingFixture::periodEnd());
        pendentes->open();
        QList<int> linhas;
        for (int row = 0; row < pendentes->rowCount(); ++row) {
            pendentes->setValue(row, QStringLiteral("SELECIONADO"), 1);
            linhas << row;
        }
        return linhas;
    }

    void pedido(int numero, int empresa, int cliente, const QVariant &local, const QList<Item> &itens)
    {
        fixture->addOrder(numero, empresa);
        fixture->exec(QStringLiteral("UPDATE norda_ven.pedido SET codigo_cliente = %1, sequencial_local_entrega = %2"
                                     " WHERE sequencial_pedido = %3")
                          .arg(cliente)
                          .arg(local.isNull() ? QStringLiteral("NULL") : local.toString())
                          .arg(numero));
        for (const Item &i : itens)
            fixture->addItem(numero, i);
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<TestDatabase>();
        fixture = std::make_unique<RoutingFixture>(*database);
        database->exec(QString::fromUtf8(conteudo(QStringLiteral(EXPORT_DATA "/fixture.sql"))));
        database->exec(QString::fromUtf8(conteudo(QStringLiteral(EXPORT_DATA "/awkward.sql"))));
        temp = std::make_unique<QTemporaryDir>();
        pasta = temp->filePath(QStringLiteral("saida"));
    }

    void cleanup()
    {
        pendentes.reset();
        fixture.reset();
        database.reset();
        temp.reset();
    }

    // Orders <n>01 of client 5 (emoji, CR/LF/TAB, ";", "Ç") at a place with only a latitude, with
    // two identical item lines; <n>02 of client 3 to a foreign ("EX") place and <n>03 of client 3 at
    // home; <n>04 of client 1 with a product whose description holds ";" and LF.
    void linhasNoFormato_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("1 generic planner") << 1;
        QTest::newRow("2 Visilog") << 2;
        QTest::newRow("3 Pathfind") << 3;
        QTest::newRow("5 Roadnet") << 5;
    }

    void linhasNoFormato()
    {
        QFETCH(int, layout);
        ui::ScopedScriptedDialogs dialogs;
        const int n = layout * 100;
        pedido(n + 1, layout, 5, 3, {item(10, 2), item(10, 2)});
        pedido(n + 2, layout, 3, 4, {item(10, 1)});
        pedido(n + 3, layout, 3, {}, {item(11, 1)});
        pedido(n + 4, layout, 1, {}, {item(12, 1)});

        const QList<int> linhas = marcaTodos(layout);
        const mode_t umaskAnterior = ::umask(027);
        const OrderExport::Resultado resultado = OrderExport(layout, layout, pasta, *pendentes, linhas).executa();
        ::umask(umaskAnterior);

        QVERIFY(dialogs->texts(ui::Dialogs::Kind::Error).isEmpty());
        QCOMPARE(arquivosDaPasta(pasta).size(), resultado.arquivos.size());  // no temporary file left
        for (const QString &arquivo : resultado.arquivos) {  // text files and workbooks follow the umask
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
            QCOMPARE(st.st_mode & 0777, mode_t(0640));
        }
        for (const QString &arquivo : resultado.arquivos)
            if (arquivo.endsWith(u".txt"))
                QCOMPARE(confereLinhas(arquivo), QString());
        QStringList registro;
        for (int p = 1; p <= 4; ++p)
            registro << QStringLiteral("%1 F E %2").arg(n + p).arg(resultado.arquivoPedidos);
        QCOMPARE(registroPedidos(), registro);

        if (layout == 1) {
            const QList<QByteArray> clientes = linhasDe(resultado.arquivos, QStringLiteral("CLI"));
            QVERIFY(std::any_of(clientes.cbegin(), clientes.cend(),
                                [](const QByteArray &l) { return l.contains("Padaria ? Sorriso Ltda"); }));
        }
        if (layout == 2) {
            // The 50-character cut keeps the emoji whole.
            const QByteArray dump = planilhaComoTexto(resultado.arquivoPedidos);
            QVERIFY(dump.contains(QByteArray(QByteArray("C=s:") + QByteArray(49, 'x') + "\xF0\x9F\x98\x80 |")));
        }
        if (layout == 3 || layout == 5) {
            QHash<QByteArray, QByteArray> clientes;  // code → line
            for (const QByteArray &l : linhasDe(resultado.arquivos, QStringLiteral("REMESSA_CLIENTE")))
                clientes.insert(l.mid(2, 15).trimmed(), l);
            // Every client of an order line has its client line; client 3 with its home address,
            // since its lowest-numbered order goes abroad.
            QSet<QByteArray> clientesDosPedidos;
            if (layout == 3)
                for (const QByteArray &l : linhasDe(resultado.arquivos, QStringLiteral("REMESSA_PEDIDO")))
                    clientesDosPedidos.insert(l.mid(19, 15).trimmed());
            else
                for (const QByteArray &l : linhasDe(resultado.arquivos, QStringLiteral("Pedido")))
                    clientesDosPedidos.insert(l.split(';').at(1));
            QCOMPARE(clientesDosPedidos, (QSet<QByteArray>{"1", "3", "5"}));
            for (const QByteArray &codigo : std::as_const(clientesDosPedidos))
                QVERIFY2(clientes.contains(codigo), codigo.constData());
            QVERIFY(clientes.value("3").contains("Av. Paulista"));
            const QByteArray sep = layout == 5 ? "," : ".";
            QVERIFY(clientes.value("3").contains(QByteArray("-23" + sep + "55     -46" + sep + "63")));
            // A place with a latitude alone: both coordinates are the client's.
            QVERIFY(clientes.value("5").contains(QByteArray("-22" + sep + "9      -47" + sep + "06")));
            QVERIFY(clientes.value("5").contains("Conceicao C"));
        }
        if (layout == 3) {
            const QList<QByteArray> linhas = linhasDe(resultado.arquivos, QStringLiteral("REMESSA_PEDIDO"));
            const auto primeiro = std::find_if(linhas.cbegin(), linhas.cend(), [&](const QByteArray &l) {
                return l.mid(43, 15).toInt() == n + 1;
            });
            QVERIFY(primeiro != linhas.cend());
            QCOMPARE(primeiro->size(), 118 + 2 * 68);  // both item lines
        }
        if (layout == 5) {
            // The order's weight is the sum of its product lines, one per item line.
            QList<QByteArray> produtos;
            for (const QByteArray &l : linhasDe(resultado.arquivos, QStringLiteral("Produto")))
                if (l.startsWith(QByteArray(QByteArray::number(n + 1) + ';')))
                    produtos << l;
            QCOMPARE(produtos.size(), 2);
            QCOMPARE(produtos.at(0).split(';').at(2), QByteArray("5,000"));
            QCOMPARE(produtos.at(1).split(';').at(2), QByteArray("5,000"));
            for (const QByteArray &l : linhasDe(resultado.arquivos, QStringLiteral("Pedido")))
                if (l.startsWith(QByteArray(QByteArray::number(n + 1) + ';'))) {
                    QCOMPARE(l.split(';').at(3), QByteArray("Jo\xe3o,Ant\xf4nio da Silva"));
                    QCOMPARE(l.split(';').at(4), QByteArray("10,000"));
                }
        }
    }

    // A value that does not fit its field stops the export with a message naming the order (or the
    // product), the field and the value; no file of the export stays and nothing is registered.
    void recusas_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("produto");
        QTest::addColumn<double>("quantidade");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("registro");  // empty: the order with the awkward item
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valorMostrado");
        QTest::newRow("1 negative weight") << 1 << 14 << 3.0 << 1.0 << "" << "TOTAL_PESO" << "-000000007,500000";
        QTest::newRow("1 weight wider than its field")
            << 1 << 13 << 1e6 << 1.0 << "" << "TOTAL_PESO" << "1000000000000000,000000";
        // The product file comes first and names the product.
        QTest::newRow("3 negative product weight") << 3 << 14 << 3.0 << 1.0 << "produto 14" << "PESO_LIQUIDO" << "-2.50";
        QTest::newRow("3 total value wider than its field")
            << 3 << 10 << 1.0 << 1e10 << "" << "VALOR_TOTAL" << "10000000000.00";
        QTest::newRow("5 weight too large for its picture") << 5 << 13 << 1e6 << 1.0 << "" << "TOTAL_PESO" << "#";
    }

    void recusas()
    {
        QFETCH(int, layout);
        QFETCH(int, produto);
        QFETCH(double, quantidade);
        QFETCH(double, valor);
        QFETCH(QString, registro);
        QFETCH(QString, campo);
        QFETCH(QString, valorMostrado);
        ui::ScopedScriptedDialogs dialogs;
        const int n = layout * 100;
        pedido(n + 1, layout, 1, {}, {item(10, 1)});
        pedido(n + 2, layout, 3, {}, {item(produto, quantidade, valor)});

        QString mensagem;
        const QList<int> linhas = marcaTodos(layout);  // fills `pendentes` before it is read
        try {
            OrderExport(layout, layout, pasta, *pendentes, linhas).executa();
            QFAIL("the export went through");
        } catch (const SilentAbort &) {
            mensagem = dialogs->texts(ui::Dialogs::Kind::Error).join(u'\n');
        } catch (const NordaError &e) {
            mensagem = e.message();
        }
        QVERIFY2(mensagem.contains(registro.isEmpty() ? QStringLiteral("pedido %1").arg(n + 2) : registro),
                 qPrintable(mensagem));
        QVERIFY2(mensagem.contains(campo), qPrintable(mensagem));
        QVERIFY2(mensagem.contains(valorMostrado), qPrintable(mensagem));
        QCOMPARE(arquivosDaPasta(pasta), QStringList());
        QCOMPARE(registroPedidos(), QStringList());
        QVERIFY(dialogs->texts(ui::Dialogs::Kind::Information).isEmpty());
    }
};

QTEST_MAIN(AwkwardExportTest)
#include "tst_awkward_export.moc"
