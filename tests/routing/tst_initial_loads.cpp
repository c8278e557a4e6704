// The "Carga Inicial" page driven offscreen on the real schema: product, vehicle and client loads
// by layout, checked byte for byte against tests/data/initial_loads, with the scratch lists, the
// marks and the messages after each one.

#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace norda;
using Kind = ui::Dialogs::Kind;

namespace {

QByteArray conteudo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QStringList clausula(int chave)
{
    QSqlQuery query = db::Statement(QStringLiteral("SELECT numero::integer FROM norda.clausula_in WHERE chave = :c"
                                                   " ORDER BY numero"))
                          .bind(QStringLiteral("c"), chave)
                          .exec();
    QStringList numeros;
    while (query.next())
        numeros << query.value(0).toString();
    return numeros;
}

} // namespace

class InitialLoadsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;
    QString pasta;

    template <typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s in the window", name);
        return found;
    }

    // Opens the window on the company and shows the initial-load sub-tab.
    void abre(int empresa, const char *subTab)
    {
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%1';"
                                     "SELECT norda.pkg_norda_set_empresa(%2)")
                          .arg(pasta)
                          .arg(empresa));
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        child<QTabWidget>("pgPrincipal")->setCurrentWidget(child<QWidget>("tbCargaInicial"));
        child<QTabWidget>("pgCargaInicial")->setCurrentWidget(child<QWidget>(subTab));
    }

    void marca(db::Dataset *lista, const char *campo, const QVariant &valor)
    {
        QVERIFY(lista->locate(QString::fromLatin1(campo), valor));
        lista->setValue(lista->recNo(), QStringLiteral("SELECIONADO"), 1);
    }

    QList<int> marcas(const db::Dataset *lista) const
    {
        QList<int> out;
        for (int row = 0; row < lista->rowCount(); ++row)
            out << lista->value(row, "SELECIONADO").toInt();
        return out;
    }

    QStringList arquivos() const { return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The message that ends a load, as the export's: the folder, the file with its lines and the
    // records the load carries.
    QString resultado(const QString &arquivo, int linhas, int registros) const
    {
        return QStringLiteral("Arquivo gerado com sucesso!\n\nPasta: %1\n  %2: %3 linha(s)\nRegistros na carga: %4")
            .arg(QDir::toNativeSeparators(pasta), arquivo)
            .arg(linhas)
            .arg(registros);
    }

    QString arquivoDoDia(const QString &prefixo, const QString &sufixo = {}) const
    {
        return prefixo + u'-' + dataHoraServidor().date().toString(QStringLiteral("dd-MM-yyyy")) + sufixo
            + QStringLiteral(".txt");
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
        database->exec(QString::fromUtf8(conteudo(QStringLiteral(INITIAL_LOADS_DATA "/fixture.sql"))));
        temp = std::make_unique<QTemporaryDir>();
        pasta = temp->filePath(QStringLiteral("cargas"));
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }
    void cleanup()
    {
        window.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
        temp.reset();
    }

    // Family 1 group 10 and family 2 group 20 marked: families 1, 2 and groups 10, 20 are listed,
    // so the product of family 1 in group 20 goes too; the inactive group is not offered and the
    // inactive product not written. A second load on the same day takes the name ending in "_1".
    void produtos_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("3 Pathfind, fixed width") << 3 << "produto_layout3.txt";
        QTest::newRow("5 Roadnet, semicolons") << 5 << "produto_layout5.txt";
    }
    void produtos()
    {
        QFETCH(int, empresa);
        QFETCH(QString, esperado);
        abre(empresa, "tbProdutos");
        db::Dataset *grupos = window->qryProdutos;
        QVERIFY(grupos->isOpen());
        QStringList oferecidos;
        for (int row = 0; row < grupos->rowCount(); ++row)
            oferecidos << grupos->value(row, "FAMILIA").toString() + u'/' + grupos->value(row, "GRUPO").toString();
        QCOMPARE(oferecidos, (QStringList{"Bovinos/Cortes Resfriados", "Bovinos/Miúdos", "Suínos/Embutidos"}));
        marca(grupos, "CODIGO_GRUPO", 10);
        marca(grupos, "CODIGO_GRUPO", 20);
        (*dialogs)->questionAnswers = {true, true};

        child<QToolButton>("btnCargaProdutos")->click();
        child<QToolButton>("btnCargaProdutos")->click();

        QCOMPARE(clausula(3), (QStringList{"1", "2"}));
        QCOMPARE(clausula(4), (QStringList{"10", "20"}));
        QCOMPARE(arquivos(), (QStringList{arquivoDoDia("REMESSA_PRODUTO"), arquivoDoDia("REMESSA_PRODUTO", "_1")}));
        for (const QString &arquivo : arquivos())
            QCOMPARE(conteudo(QDir(pasta).filePath(arquivo)), conteudo(QStringLiteral(INITIAL_LOADS_DATA "/") + esperado));
        QCOMPARE((*dialogs)->texts(Kind::Question),
                 QStringList(2, QStringLiteral("Deseja gerar a carga inicial dos produtos selecionados?")));
        QCOMPARE((*dialogs)->calls.first().title, window->windowTitle());
        QCOMPARE((*dialogs)->texts(Kind::Information),
                 (QStringList{resultado(arquivoDoDia("REMESSA_PRODUTO"), 3, 2),
                              resultado(arquivoDoDia("REMESSA_PRODUTO", "_1"), 3, 2)}));
        QCOMPARE(marcas(grupos), (QList<int>{1, 0, 1}));
        QVERIFY(child<QFrame>("pnlProgressBar")->isHidden());
    }

    // Nothing marked is refused before the question; the user says No: no file. The selection
    // buttons act on the rows that pass the filter, the load takes every marked row, and the marks
    // the filter hides are counted next to the load button.
    void produtosSelecaoEFiltro()
    {
        abre(3, "tbProdutos");
        child<QToolButton>("btnCargaProdutos")->click();
        QCOMPARE((*dialogs)->texts(Kind::Error),
                 QStringList{"OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique."});
        QCOMPARE((*dialogs)->texts(Kind::Question), QStringList());
        marca(window->qryProdutos, "CODIGO_GRUPO", 10);
        child<QToolButton>("btnCargaProdutos")->click();  // answered No
        QCOMPARE((*dialogs)->texts(Kind::Question).size(), 1);
        child<QToolButton>("btnDesmarcarTodosProdutos")->click();
        QCOMPARE(arquivos(), QStringList());
        QVERIFY(child<QFrame>("pnlProgressBar")->isHidden());

        auto *grid = child<ui::DataGrid>("cxGridCargaProduto");
        auto *ocultos = child<QLabel>("lblOcultosProdutos");
        grid->setUserFilter(QStringLiteral("FAMILIA"), QStringLiteral("bovinos"));
        child<QToolButton>("btnSelecionarTodosProdutos")->click();
        QCOMPARE(marcas(window->qryProdutos), (QList<int>{1, 1, 0}));
        QVERIFY(ocultos->isHidden());
        grid->setUserFilter(QStringLiteral("FAMILIA"), QStringLiteral("suínos"));
        QVERIFY(!ocultos->isHidden());
        QCOMPARE(ocultos->text(), QStringLiteral("Marcados fora do filtro: 2"));
        child<QToolButton>("btnInverterSelecaoProdutos")->click();
        QCOMPARE(marcas(window->qryProdutos), (QList<int>{1, 1, 1}));
        grid->setUserFilter(QStringLiteral("FAMILIA"), QStringLiteral("bovinos"));
        child<QToolButton>("btnDesmarcarTodosProdutos")->click();
        QCOMPARE(marcas(window->qryProdutos), (QList<int>{0, 0, 1}));
        QCOMPARE(ocultos->text(), QStringLiteral("Marcados fora do filtro: 1"));

        (*dialogs)->questionAnswers = {true};
        child<QToolButton>("btnCargaProdutos")->click();
        QCOMPARE(clausula(3), QStringList{"2"});
        QCOMPARE(clausula(4), QStringList{"20"});
        QCOMPARE(arquivos().size(), 1);
        QCOMPARE(conteudo(QDir(pasta).filePath(arquivos().first())).count("\r\n"), 1);
    }

    // The marked active vehicles, by plate; the list is read once, so marks stay after the load.
    void veiculos()
    {
        abre(3, "tbVeiculos");
        db::Dataset *veiculos = window->qryVeiculos;
        QCOMPARE(veiculos->rowCount(), 3);
        QCOMPARE(veiculos->value(0, "MODELO").toString(), QStringLiteral("Accelo 1016"));
        marca(veiculos, "CODIGO", 501);
        marca(veiculos, "CODIGO", 504);
        (*dialogs)->questionAnswers = {true};

        child<QToolButton>("btnCargaVeiculos")->click();

        QCOMPARE(clausula(2), (QStringList{"501", "504"}));
        QCOMPARE(arquivos(), QStringList{arquivoDoDia("REMESSA_VEICULO")});
        QCOMPARE(conteudo(QDir(pasta).filePath(arquivos().first())),
                 conteudo(QStringLiteral(INITIAL_LOADS_DATA "/veiculo.txt")));
        QCOMPARE((*dialogs)->texts(Kind::Question),
                 QStringList{"Deseja gerar a carga inicial dos veículos selecionados?"});
        QCOMPARE((*dialogs)->texts(Kind::Information), QStringList{resultado(arquivoDoDia("REMESSA_VEICULO"), 2, 2)});
        QCOMPARE(marcas(veiculos), (QList<int>{1, 0, 1}));

        (*dialogs)->calls.clear();
        child<QToolButton>("btnDesmarcarTodosVeiculos")->click();
        child<QToolButton>("btnCargaVeiculos")->click();
        QCOMPARE((*dialogs)->texts(Kind::Error),
                 QStringList{"OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique."});
        QCOMPARE((*dialogs)->texts(Kind::Question), QStringList());  // refused before the question
        QCOMPARE(arquivos().size(), 1);
    }

    // Ravex sends vehicles through its service ("Enviar"); Roadnet takes no vehicle load.
    void veiculosPorLayout()
    {
        abre(4, "tbVeiculos");
        auto *enviar = child<QToolButton>("btnCargaVeiculos");
        QCOMPARE(enviar->text(), QStringLiteral("Enviar"));
        QVERIFY(enviar->isEnabled());
        window.reset();
        abre(5, "tbProdutos");
        auto *subTabs = child<QTabWidget>("pgCargaInicial");
        QVERIFY(!subTabs->isTabVisible(subTabs->indexOf(child<QWidget>("tbVeiculos"))));
    }

    // Clients of the period shown in the date fields, without any search first: one line per
    // delivery place (client 1 twice), a foreign place left out, coordinates as a pair (the
    // client's first). Orders cancelled, out of the period or of another company bring no client.
    void clientes_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("3 Pathfind") << 3 << "cliente_layout3.txt";
        QTest::newRow("5 Roadnet, decimal comma") << 5 << "cliente_layout5.txt";
    }
    void clientes()
    {
        QFETCH(int, empresa);
        QFETCH(QString, esperado);
        const QDate hoje = dataHoraServidor().date();
        fixture->addPendingOrder(101, empresa, hoje.addDays(-5));
        fixture->addPendingOrder(102, empresa, hoje.addDays(-300));
        fixture->addPendingOrder(103, empresa, hoje.addDays(-400));
        fixture->addPendingOrder(104, empresa, hoje.addDays(-2));
        fixture->addPendingOrder(105, empresa % 5 + 1, hoje.addDays(-2));
        fixture->exec(QStringLiteral(
            "UPDATE norda_ven.pedido SET codigo_cliente = 3 WHERE sequencial_pedido IN (102, 103);"
            "UPDATE norda_ven.pedido SET codigo_cliente = 2, situacao = 'C' WHERE sequencial_pedido = 104;"
            "UPDATE norda_ven.pedido SET codigo_cliente = 2 WHERE sequencial_pedido = 105;"
            // Roadnet's company filters by billing date.
            "UPDATE norda_ven.parametros SET roteirizar_pedidos_filtro = 'F' WHERE codigo_empresa = 5;"
            "UPDATE norda_ven.pedido SET data_faturamento = data_emissao"));
        abre(empresa, "tbCargaClientes");
        QVERIFY(!window->Q_CargaIinicialCliente->isOpen());

        child<QToolButton>("SpeedButton2")->click();

        QCOMPARE(arquivos(), QStringList{arquivoDoDia("REMESSA_CLIENTE")});
        QCOMPARE(conteudo(QDir(pasta).filePath(arquivos().first())),
                 conteudo(QStringLiteral(INITIAL_LOADS_DATA "/") + esperado));
        QCOMPARE((*dialogs)->texts(Kind::Information), QStringList{resultado(arquivoDoDia("REMESSA_CLIENTE"), 3, 3)});
        QCOMPARE((*dialogs)->texts(Kind::Question), QStringList());
        // The list is shown again for the period.
        QVERIFY(window->Q_CargaIinicialCliente->isOpen());
        QCOMPARE(window->Q_CargaIinicialCliente->rowCount(), 3);
        QVERIFY(child<QFrame>("pnlProgressBar")->isHidden());
    }

    // A period without clients writes no file and says so; "&Localizar" on the page searches the
    // clients of the period.
    void clientesPeriodoVazio()
    {
        fixture->addPendingOrder(101, 3, dataHoraServidor().date().addDays(-5));
        abre(3, "tbCargaClientes");
        child<QDateEdit>("cxDtFinalCargaDados")->setDate(dataHoraServidor().date().addDays(-10));

        child<QToolButton>("SpeedButton2")->click();

        QCOMPARE((*dialogs)->texts(Kind::Warning),
                 QStringList{"Não existem clientes com faturamento no período informado. Nenhum arquivo foi gerado."});
        QCOMPARE(arquivos(), QStringList());
        QVERIFY(!QDir(pasta).exists());

        child<QDateEdit>("cxDtFinalCargaDados")->setDate(dataHoraServidor().date());
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE(window->Q_CargaIinicialCliente->rowCount(), 2);
        QCOMPARE(window->Q_CargaIinicialCliente->value(0, "CODIGO_CLIENTE").toString(), QStringLiteral("1"));
    }
};

QTEST_MAIN(InitialLoadsTest)
#include "tst_initial_loads.moc"
