// The four look-up windows opened offscreen on statements of the orders, clients and products.

#include "TestDatabase.h"
#include "frame/LanguageDispatcher.h"
#include "frame/db/Dataset.h"
#include "frame/db/Decimal.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/DatasetTableModel.h"
#include "frame/ui/Dialogs.h"
#include "utility/TF_PesquisaGlobal.h"
#include "utility/TF_PesquisaGlobal2.h"
#include "utility/TF_PesquisaGlobal5.h"
#include "utility/TF_PesquisaGlobal5Report.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace norda;
using Kind = ui::Dialogs::Kind;

namespace {

// The expectations below are traced from these rows. Clients 1 and 4 both begin with açougue in
// different letter case. Product 30 is the only one with situacao 1, order 104 is the only one
// with situacao C, and orders 102 and 104 share an issue date.
const char *kFixture = R"(
INSERT INTO norda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Alfa Ltda');
INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, cidade, uf) VALUES
  (1, 'Açougue Bom Corte Ltda', 'São Paulo', 'SP'), (2, 'Mercearia Central', 'Campinas', 'SP'),
  (3, 'Casa de Carnes Zé', 'Uberaba', 'MG'), (4, 'açougue do bairro', 'Santos', 'SP');
INSERT INTO norda_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade_medida,
                               codigo_unidade_medida, peso_liquido, situacao) VALUES
  (1, 10, 'Picanha Bovina', 'P', 'KG', 9.5, 0), (2, 20, 'Costela Bovina', 'P', 'KG', 10, 0),
  (3, 30, 'Linguiça Toscana', 'U', 'CX', 100, 1), (4, 40, 'Fraldinha', 'P', 'KG', 2.25, 0);
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao, valor) VALUES
  (101, 1, 1, 'F', '2026-03-01', 1500), (102, 1, 2, 'F', '2026-03-15', 80.5),
  (103, 1, 3, 'A', '2026-04-02', 999), (104, 1, 4, 'C', '2026-03-15', 12000);
)";

// Has no ORDER BY, so rows come in the server's order. coluna sorts that order away unless a test
// checks the order itself.
const QString kProdutos = QStringLiteral(
    "SELECT codigo_produto, descricao, peso_liquido FROM norda_ven.produto");
// Joins every order to its client with no WHERE, so all four orders can be found.
const QString kPedidos = QStringLiteral(
    "SELECT p.sequencial_pedido, c.razao_social, p.data_emissao, p.valor\n"
    "  FROM norda_ven.pedido p JOIN norda_fin.cliente c ON c.codigo_cliente = p.codigo_cliente");

// Looks up a widget by object name and ends the run with qFatal when it is missing, so a renamed
// widget fails with its name rather than through a null pointer.
template <typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QToolButton *botaoPesquisa(QWidget *window)
{
    auto *localiza = window->findChild<QToolButton *>(QStringLiteral("B_Localiza"));
    // Uses B_Localiza where the window has one and falls back to B_Pesquisa otherwise.
    return localiza ? localiza : child<QToolButton>(window, "B_Pesquisa");
}

// Chooses column, operator, word and letter case, and runs the search.
void pesquisa(QWidget *window, const QString &coluna, const QString &operador, const QString &palavra,
              const char *modo = "RadioMaiuscula")
{
    auto *colunas = child<QComboBox>(window, "ComboBox1");
    // Column and operator are chosen by their listed text. A text that is not in the list gives
    // index -1, which leaves no item chosen.
    colunas->setCurrentIndex(colunas->findText(coluna));
    auto *operadores = child<QComboBox>(window, "ComboBox2");
    operadores->setCurrentIndex(operadores->findText(operador));
    child<QLineEdit>(window, "Word_Search")->setText(palavra);
    // modo is the object name of the letter-case radio button to check.
    child<QRadioButton>(window, modo)->setChecked(true);
    botaoPesquisa(window)->click();
}

// Reads one field of every row as text. The list is sorted by default so expectations do not
// depend on row order; tests that check an ordering pass false.
QStringList coluna(const db::Dataset *query, const QString &campo, bool ordena = true)
{
    QStringList valores;
    for (int r = 0; r < query->rowCount(); ++r)
        valores << query->value(r, campo).toString();
    if (ordena)
        valores.sort();
    return valores;
}

} // namespace

// Each test function gets a fresh database loaded with kFixture and fresh scripted dialogs. Open's
// modal step runs the callback that duranteModal installs, so a test drives the window while it is
// modal and reads its dataset before Open returns.
class PesquisaGlobalTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // Records the messages the windows show, read back through texts(Kind), and runs the onModal
    // callback in place of a real modal loop.
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;

    // Runs `during` while the window is shown modally; the window's result is Open's answer.
    void duranteModal(const std::function<void(QDialog *)> &during)
    {
        (*dialogs)->onModal = [during](QDialog *window) {
            // Showing the window and processing events lets it finish opening; during runs only if
            // the window is still visible after that.
            window->show();
            QCoreApplication::processEvents();
            if (window->isVisible())
                during(window);
            window->hide();
            // Whatever result the window holds after hiding, for example accepted by B_OK, becomes
            // the answer Open gets from the modal step.
            return window->result();
        };
    }

private Q_SLOTS:
    void init()
    {
        // The database must exist before the fixture can load, and cleanup resets the members in
        // the reverse order.
        database = std::make_unique<test::TestDatabase>();
        database->exec(QString::fromUtf8(kFixture));
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }
    void cleanup()
    {
        dialogs.reset();
        database.reset();
    }

    // Every operator and letter-case mode on text, numbers and dates; numbers and dates compare by
    // value, LIKE compares the text the grid shows.
    void operatorsAndCaseModes_data()
    {
        // sql is the statement, coluna the listed column to search, resultado the field read back,
        // and esperado the sorted values of that field in the rows found.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QStringList>("esperado");
        const QString P = kProdutos;
        const QString O = kPedidos;
        // " bovina " in upper-case mode finds both Bovina products, so the word is trimmed and
        // case is ignored. The identical mode finds them only with a capital B.
        QTest::newRow("Contendo, upper case") << P << "DESCRICAO" << "Contendo" << " bovina " << "RadioMaiuscula"
                                              << "DESCRICAO" << QStringList{"Costela Bovina", "Picanha Bovina"};
        QTest::newRow("Contendo, identical") << P << "DESCRICAO" << "Contendo" << "bovina" << "RadioIdentico"
                                             << "DESCRICAO" << QStringList{};
        QTest::newRow("Contendo, identical case") << P << "DESCRICAO" << "Contendo" << "Bovina" << "RadioIdentico"
                                                  << "DESCRICAO" << QStringList{"Costela Bovina", "Picanha Bovina"};
        // PICA in lower-case mode still finds Picanha Bovina, and accented upper-case letters find
        // Linguiça Toscana.
        QTest::newRow("Iniciado, lower case") << P << "DESCRICAO" << "Iniciado" << "PICA" << "RadioMinuscula"
                                              << "DESCRICAO" << QStringList{"Picanha Bovina"};
        QTest::newRow("Finalizado, accents") << P << "DESCRICAO" << "Finalizado" << "LINGUIÇA TOSCANA"
                                             << "RadioMaiuscula" << "DESCRICAO" << QStringList{"Linguiça Toscana"};
        // Upper-case mode also folds accented letters: AÇOUGUE matches clients 1 and 4, which
        // gives orders 101 and 104.
        QTest::newRow("accented upper case") << O << "RAZAO_SOCIAL" << "Iniciado" << "AÇOUGUE" << "RadioMaiuscula"
                                             << "SEQUENCIAL_PEDIDO" << QStringList{"101", "104"};
        QTest::newRow("= text") << P << "DESCRICAO" << "=" << "fraldinha" << "RadioMaiuscula" << "DESCRICAO"
                                << QStringList{"Fraldinha"};
        // <> in identical mode leaves out only Fraldinha.
        QTest::newRow("<> text") << P << "DESCRICAO" << "<>" << "Fraldinha" << "RadioIdentico" << "CODIGO_PRODUTO"
                                 << QStringList{"10", "20", "30"};
        // Numbers compare by value. The weights below 10 are 9.5 and 2.25, which are products 10
        // and 40. The word may use a decimal point or a decimal comma, as in 2,25.
        QTest::newRow("< number") << P << "PESO_LIQUIDO" << "<" << "10" << "RadioMaiuscula" << "CODIGO_PRODUTO"
                                  << QStringList{"10", "40"};
        QTest::newRow("<= number, decimal point") << P << "PESO_LIQUIDO" << "<=" << "9.5" << "RadioMaiuscula"
                                                  << "CODIGO_PRODUTO" << QStringList{"10", "40"};
        QTest::newRow("= number, decimal comma") << P << "PESO_LIQUIDO" << "=" << "2,25" << "RadioMaiuscula"
                                                 << "CODIGO_PRODUTO" << QStringList{"40"};
        QTest::newRow("> integer") << P << "CODIGO_PRODUTO" << ">" << "20" << "RadioMaiuscula" << "CODIGO_PRODUTO"
                                   << QStringList{"30", "40"};
        QTest::newRow(">= number") << P << "PESO_LIQUIDO" << ">=" << "10" << "RadioMaiuscula" << "CODIGO_PRODUTO"
                                   << QStringList{"20", "30"};
        QTest::newRow("<> number") << P << "PESO_LIQUIDO" << "<>" << "10" << "RadioMaiuscula" << "CODIGO_PRODUTO"
                                   << QStringList{"10", "30", "40"};
        // Contendo on a number looks in the text shown: 9.5 and 2.25 contain a 5, while 10 and 100
        // do not.
        QTest::newRow("Contendo on a number") << P << "PESO_LIQUIDO" << "Contendo" << "5" << "RadioMaiuscula"
                                              << "CODIGO_PRODUTO" << QStringList{"10", "40"};
        // Dates are typed day/month/year and compare as dates. Contendo on a date searches the
        // shown text, so the month and year part finds the three orders of that month.
        QTest::newRow("= date") << O << "DATA_EMISSAO" << "=" << "15/03/2026" << "RadioMaiuscula"
                                << "SEQUENCIAL_PEDIDO" << QStringList{"102", "104"};
        QTest::newRow("> date") << O << "DATA_EMISSAO" << ">" << "01/03/2026" << "RadioMaiuscula"
                                << "SEQUENCIAL_PEDIDO" << QStringList{"102", "103", "104"};
        QTest::newRow("< date") << O << "DATA_EMISSAO" << "<" << "02/04/2026" << "RadioMaiuscula"
                                << "SEQUENCIAL_PEDIDO" << QStringList{"101", "102", "104"};
        QTest::newRow("Contendo on a date") << O << "DATA_EMISSAO" << "Contendo" << "/03/2026" << "RadioMaiuscula"
                                            << "SEQUENCIAL_PEDIDO" << QStringList{"101", "102", "104"};
        // > leaves out 999 itself, so only 1500 and 12000 remain.
        QTest::newRow("> value") << O << "VALOR" << ">" << "999" << "RadioMaiuscula" << "SEQUENCIAL_PEDIDO"
                                 << QStringList{"101", "104"};
        // The quotes in the word are compared as part of the text: no row matches and no error is
        // shown.
        QTest::newRow("hostile word") << P << "DESCRICAO" << "=" << "x' OR '1'='1" << "RadioIdentico"
                                      << "DESCRICAO" << QStringList{};
        QTest::newRow("empty word with =") << P << "DESCRICAO" << "=" << "" << "RadioMaiuscula" << "DESCRICAO"
                                           << QStringList{};
    }
    void operatorsAndCaseModes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, coluna);
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        QFETCH(QString, modo);
        QFETCH(QString, resultado);
        QFETCH(QStringList, esperado);
        TF_PesquisaGlobal2 window;
        QStringList encontrados;
        duranteModal([&](QDialog *w) {
            pesquisa(w, coluna, operador, palavra, qPrintable(modo));
            // Found rows are read inside the callback while the dataset is still open.
            encontrados = ::coluna(window.Q_Pesquisa, resultado);
        });
        window.Open(sql, 1, 1, 1, pgWordSearch);
        QCOMPARE(encontrados, esperado);
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList());
    }

    // A refused operator or word shows the filter error and leaves the statement and its rows alone.
    void refusals_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        // Every row must be refused: an operator that is not in the list, a word that is not a
        // number for a numeric column, and a numeric word followed by more text.
        QTest::newRow("operator text") << "DESCRICAO" << "= 'x' OR 1 = 1 --" << "x";
        QTest::newRow("not a number") << "PESO_LIQUIDO" << "<" << "dez";
        QTest::newRow("number with SQL") << "PESO_LIQUIDO" << "=" << "1 OR 1=1";
    }
    void refusals()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        TF_PesquisaGlobal2 window;
        QString antes;
        QString depois;
        int linhas = -1;
        duranteModal([&](QDialog *w) {
            auto *operadores = child<QComboBox>(w, "ComboBox2");
            if (operadores->findText(operador) < 0)
                operadores->addItem(operador);  // as if the list had been tampered with
            // Reads the statement before and after the search, and the row count after it, while
            // the window is modal, to show that a refused search changes neither.
            antes = window.Q_Pesquisa->sql();
            pesquisa(w, coluna, operador, palavra);
            depois = window.Q_Pesquisa->sql();
            linhas = window.Q_Pesquisa->rowCount();
        });
        window.Open(kProdutos, 1, 1, 1, pgWordSearch);
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList{"Erro no filtro!"});
        QCOMPARE(depois, antes);
        // 4 is every product: the statement still runs with no filter.
        QCOMPARE(linhas, 4);
    }

    // A column alias with double quotes is searched and ordered by as the name it is.
    void hostileColumnAlias()
    {
        TF_PesquisaGlobal2 window;
        QStringList encontrados;
        duranteModal([&](QDialog *w) {
            // The column is chosen by its listed upper-case name, and the header click orders by
            // it. Only the two Bovina rows may come back, so the alias text never acts as SQL.
            pesquisa(w, QStringLiteral("NOME\" OR 1=1 --"), QStringLiteral("Contendo"), QStringLiteral("bovina"));
            window.findChild<ui::DataGrid *>()->view()->horizontalHeader()->sectionClicked(0);
            encontrados = coluna(window.Q_Pesquisa, QStringLiteral("nome\" OR 1=1 --"), false);
        });
        // The alias is the quoted identifier nome" OR 1=1 --, with its inner quote doubled in the
        // SQL.
        window.Open(QStringLiteral("SELECT descricao AS \"nome\"\" OR 1=1 --\", codigo_produto FROM norda_ven.produto"),
                    1, 1, 1, pgWordSearch);
        QCOMPARE(encontrados, (QStringList{"Costela Bovina", "Picanha Bovina"}));
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList());
    }

    // TF_PesquisaGlobal2 keeps a one-row result open; a title click orders and keeps the search.
    void global2OrdersAndStaysOpen()
    {
        TF_PesquisaGlobal2 window;
        bool abertaComUmaLinha = false;
        QStringList ordenados;
        QStringList invertidos;
        duranteModal([&](QDialog *w) {
            QVERIFY(child<QToolButton>(w, "B_Pesquisa")->isEnabled());
            pesquisa(w, QStringLiteral("DESCRICAO"), QStringLiteral("Iniciado"), QStringLiteral("costela"));
            abertaComUmaLinha = w->isVisible() && window.Q_Pesquisa->rowCount() == 1;
            // Every product contains an a. The click on PESO_LIQUIDO orders them by weight (2.25,
            // 9.5, 10, 100), which gives products 40, 10, 20, 30.
            pesquisa(w, QStringLiteral("DESCRICAO"), QStringLiteral("Contendo"), QStringLiteral("a"));
            QHeaderView *header = window.findChild<ui::DataGrid *>()->view()->horizontalHeader();
            header->sectionClicked(2);  // PESO_LIQUIDO
            ordenados = coluna(window.Q_Pesquisa, QStringLiteral("CODIGO_PRODUTO"), false);
            // The next search keeps that ordering: the two Bovina rows come as 10 (weight 9.5) and
            // then 20 (weight 10).
            pesquisa(w, QStringLiteral("DESCRICAO"), QStringLiteral("Contendo"), QStringLiteral("bovina"));
            invertidos = coluna(window.Q_Pesquisa, QStringLiteral("CODIGO_PRODUTO"), false);
            // Rows count from 0, so this selects the second row, Costela Bovina, which OK then
            // returns.
            window.Q_Pesquisa->setRecNo(1);
            child<QToolButton>(w, "B_OK")->click();
        });
        const QVariant valor = window.Open(kProdutos, 2, 2, 1, pgWordSearch);
        QVERIFY(abertaComUmaLinha);
        QCOMPARE(ordenados, (QStringList{"40", "10", "20", "30"}));
        QCOMPARE(invertidos, (QStringList{"10", "20"}));  // the ordering stays with a new search
        QCOMPARE(valor.toString(), QStringLiteral("Costela Bovina"));
        // Open closes the dataset before it returns.
        QVERIFY(!window.Q_Pesquisa->isOpen());
    }

    // Enter on the grid is OK, Esc cancels; pgSingle hides the search panel.
    void global2Keys()
    {
        TF_PesquisaGlobal2 window;
        // Each call installs a callback that puts the current index on row 1 of the grid and
        // presses one key. The window must be active and the view focused for the key to reach the
        // view.
        auto tecla = [&](Qt::Key key) {
            duranteModal([key](QDialog *w) {
                QTableView *view = w->findChild<ui::DataGrid *>()->view();
                QApplication::setActiveWindow(w);
                view->setFocus();
                view->setCurrentIndex(view->model()->index(1, 0));
                QCoreApplication::processEvents();
                QTest::keyClick(view, key);
            });
        };
        tecla(Qt::Key_Return);
        // Return picks row 1, product 20 in the server's order. pgSingle hides the search panel
        // and disables the search menu entry.
        QCOMPARE(window.Open(kProdutos, 1, 1, 1, pgSingle).toInt(), 20);
        QVERIFY(child<QWidget>(&window, "PanelPesquisa")->isHidden());
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("menuPesquisa"))->isEnabled());
        tecla(Qt::Key_Escape);
        // Escape cancels with a null value. pgWordSearch shows the panel again, so the mode is
        // applied on every Open.
        QVERIFY(window.Open(kProdutos, 1, 1, 1, pgWordSearch).isNull());
        QVERIFY(!child<QWidget>(&window, "PanelPesquisa")->isHidden());
    }

    // TF_PesquisaGlobal5: "&Localizar" needs a word, one row found is picked at once, ROWID is
    // kept out, the ordering field is the server's name in any letter case.
    void global5()
    {
        TF_PesquisaGlobal5 window;
        QStringList colunas;
        QStringList ordem;
        bool semPalavra = true;
        duranteModal([&](QDialog *w) {
            auto *palavra = child<QLineEdit>(w, "Word_Search");
            palavra->clear();
            // With the word cleared, B_Localiza must be disabled.
            semPalavra = child<QToolButton>(w, "B_Localiza")->isEnabled();
            for (const ui::DataGrid::Column &c : window.findChild<ui::DataGrid *>()->columns())
                colunas << c.field;
            // The rows come ordered by the field given as " DESCRICAO ", spaces and upper case
            // included, which still orders by the server's descricao. That gives Costela,
            // Fraldinha, Linguiça, Picanha: 20, 40, 30, 10.
            ordem = coluna(window.Q_Pesquisa, QStringLiteral("CODIGO_PRODUTO"), false);
            // fral finds only Fraldinha. The single row is picked at once, so Open returns 40
            // without B_OK.
            pesquisa(w, QStringLiteral("DESCRICAO"), QStringLiteral("Iniciado"), QStringLiteral("fral"));
        });
        const QVariant valor = window.Open(
            QStringLiteral("SELECT ctid::text AS rowid, codigo_produto, descricao FROM norda_ven.produto"), 2, 3, 1,
            pgWordSearch, QStringLiteral(" DESCRICAO "));
        QVERIFY(!semPalavra);
        // rowid is kept out of both the grid and the column list, so the list holds two names.
        QCOMPARE(colunas, (QStringList{"CODIGO_PRODUTO", "DESCRICAO"}));
        QCOMPARE(child<QComboBox>(&window, "ComboBox1")->count(), 2);
        QCOMPARE(ordem, (QStringList{"20", "40", "30", "10"}));
        QCOMPARE(valor.toInt(), 40);
    }

    // TF_PesquisaGlobal: the caller's statement and WordSearch; title clicks order ascending then
    // descending and never drop the caller's WHERE, also behind an inner ORDER BY.
    void globalOrdersByColumn()
    {
        TF_PesquisaGlobal window;
        // The ORDER BY inside the subquery and the literal 'where order by' test that ordering
        // never loses the outer WHERE. That WHERE leaves out the cancelled order 104.
        window.Q_Pesquisa->setSql(QStringLiteral(
            "SELECT p.sequencial_pedido, c.razao_social,\n"
            "       (SELECT string_agg(x.descricao, ',') FROM (SELECT descricao FROM norda_ven.produto\n"
            "         ORDER BY descricao) x) AS produtos, 'where order by' AS texto\n"
            "  FROM norda_ven.pedido p JOIN norda_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
            " WHERE p.situacao <> 'C' AND upper(c.razao_social) LIKE :WordSearch\n"));
        // ResultField counts columns from 1: 2 is razao_social, the value Open returns.
        window.ResultField = 2;
        window.WordSearch = true;
        QStringList inicial;
        QStringList ascendente;
        QStringList descendente;
        QStringList filtrado;
        duranteModal([&](QDialog *w) {
            inicial = coluna(window.Q_Pesquisa, QStringLiteral("SEQUENCIAL_PEDIDO"));
            QHeaderView *header = window.findChild<ui::DataGrid *>()->view()->horizontalHeader();
            // Ordering by client name gives Açougue (101), Casa (103), Mercearia (102); a second
            // click on the same title reverses it.
            header->sectionClicked(1);
            ascendente = coluna(window.Q_Pesquisa, QStringLiteral("SEQUENCIAL_PEDIDO"), false);
            header->sectionClicked(1);
            descendente = coluna(window.Q_Pesquisa, QStringLiteral("SEQUENCIAL_PEDIDO"), false);
            // With Iniciado, the word with its leading space still finds only Casa de Carnes Zé,
            // order 103.
            child<QLineEdit>(w, "Word_Search")->setText(QStringLiteral(" casa"));
            child<QRadioButton>(w, "RadioIniciado")->setChecked(true);
            child<QToolButton>(w, "B_Pesquisa")->click();
            filtrado = coluna(window.Q_Pesquisa, QStringLiteral("SEQUENCIAL_PEDIDO"));
            child<QToolButton>(w, "B_OK")->click();
        });
        const QVariant valor = window.Open();
        QCOMPARE(inicial, (QStringList{"101", "102", "103"}));
        QCOMPARE(ascendente, (QStringList{"101", "103", "102"}));
        QCOMPARE(descendente, (QStringList{"102", "103", "101"}));
        QCOMPARE(filtrado, QStringList{"103"});
        QCOMPARE(valor.toString(), QStringLiteral("Casa de Carnes Zé"));
        // GetResults also counts from 1: column 1 is the order number and column 4 the literal
        // text, returned as written.
        QCOMPARE(window.GetResults(1).toInt(), 103);
        QCOMPARE(window.GetResults(4).toString(), QStringLiteral("where order by"));
    }

    // An ordering the server refuses shows "Erro no filtro!" and reopens the previous statement.
    void globalOrderingFails()
    {
        TF_PesquisaGlobal window;
        // Two columns named x make ORDER BY x ambiguous, so the server refuses the ordering.
        const QString sql = QStringLiteral(
            "SELECT codigo_produto AS x, descricao AS x FROM norda_ven.produto WHERE descricao LIKE :WordSearch");
        window.Q_Pesquisa->setSql(sql);
        window.WordSearch = false;
        QString depois;
        int linhas = 0;
        duranteModal([&](QDialog *w) {
            QVERIFY(child<QWidget>(w, "PanelPesquisa")->isHidden());
            window.findChild<ui::DataGrid *>()->view()->horizontalHeader()->sectionClicked(0);
            depois = window.Q_Pesquisa->sql();
            linhas = window.Q_Pesquisa->rowCount();
        });
        // WordSearch off hides the search panel, but the parameter is still bound to % before Open
        // so that every row is read.
        window.Q_Pesquisa->setParam(QStringLiteral("WordSearch"), QStringLiteral("%"));
        QVERIFY(window.Open().isNull());
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList{"Erro no filtro!"});
        // After the refusal the statement is the original one again and still yields all four
        // products.
        QCOMPARE(depois, sql);
        QCOMPARE(linhas, 4);
    }

    // Multiple selection: the marks, the three buttons, and the values in the query's order.
    void reportMultipleSelection()
    {
        TF_PesquisaGlobal5Report window;
        // sel is the mark column. It is shown with an empty caption and a check box, and it is
        // left out of the searchable column list.
        window.parametrosPesquisa.Sql =
            QStringLiteral("SELECT 0 AS sel, codigo_cliente, razao_social FROM norda_fin.cliente ORDER BY codigo_cliente");
        window.parametrosPesquisa.ResultField = 1;
        // The window must open with the default field and operator showing RAZAO_SOCIAL and
        // Contendo, as checked below.
        window.parametrosPesquisa.DefaultField = 1;
        window.parametrosPesquisa.DefaultOperator = 2;
        window.parametrosPesquisa.utilizaMultiplasSelecao = true;
        QStringList colunas;
        QStringList lista;
        duranteModal([&](QDialog *w) {
            QVERIFY(!child<QWidget>(w, "pnlMultiplasSelecao")->isHidden());
            QVERIFY(child<QWidget>(w, "pnlAtivo")->isHidden());
            for (const ui::DataGrid::Column &c : window.findChild<ui::DataGrid *>()->columns())
                colunas << c.caption;
            for (int i = 0; i < child<QComboBox>(w, "ComboBox1")->count(); ++i)
                lista << child<QComboBox>(w, "ComboBox1")->itemText(i);
            QCOMPARE(child<QComboBox>(w, "ComboBox1")->currentText(), QStringLiteral("RAZAO_SOCIAL"));
            QCOMPARE(child<QComboBox>(w, "ComboBox2")->currentText(), QStringLiteral("Contendo"));
            QCOMPARE(window.Q_Pesquisa->rowCount(), 4);
            // Select all and then invert leaves no row marked; select all, clear all and invert
            // then marks all four again.
            child<QToolButton>(w, "b_SelecionarTodos")->click();
            child<QToolButton>(w, "b_InverterSelecao")->click();
            QCOMPARE(coluna(window.Q_Pesquisa, QStringLiteral("SEL")), (QStringList{"0", "0", "0", "0"}));
            child<QToolButton>(w, "b_SelecionarTodos")->click();
            child<QToolButton>(w, "b_DesmarcarTodos")->click();
            child<QToolButton>(w, "b_InverterSelecao")->click();
            // Unmark the second row through its check box.
            QAbstractItemModel *model = window.findChild<ui::DataGrid *>()->view()->model();
            // Unchecking the second row leaves clients 1, 3 and 4, returned in the statement's
            // order.
            model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
            child<QToolButton>(w, "B_OK")->click();
        });
        child<QLineEdit>(&window, "Word_Search")->clear();
        const std::optional<QStringList> valores = window.Open();
        QCOMPARE(colunas, (QStringList{"", "CODIGO_CLIENTE", "RAZAO_SOCIAL"}));
        QCOMPARE(lista, (QStringList{"CODIGO_CLIENTE", "RAZAO_SOCIAL"}));
        QVERIFY(valores);
        QCOMPARE(*valores, (QStringList{"1", "3", "4"}));
        // After OK the parameters return to their defaults: Sql empty and ResultField 1.
        QCOMPARE(window.parametrosPesquisa.Sql, QString());  // reset after OK
        QCOMPARE(window.parametrosPesquisa.ResultField.toInt(), 1);
    }

    // One row found is picked at once, marked or not; a double click marks its row and picks.
    void reportOneRowAndDoubleClick()
    {
        TF_PesquisaGlobal5Report window;
        // Open resets the parameters after every run, so they are set again before each Open.
        auto parametros = [&] {
            window.parametrosPesquisa.Sql = QStringLiteral(
                "SELECT 0 AS sel, codigo_cliente, razao_social FROM norda_fin.cliente ORDER BY codigo_cliente");
            window.parametrosPesquisa.DefaultField = 1;
            window.parametrosPesquisa.DefaultOperator = 2;
            window.parametrosPesquisa.utilizaMultiplasSelecao = true;
        };
        parametros();
        duranteModal([&](QDialog *w) {
            // zé in upper-case mode matches only Casa de Carnes Zé, and that single row is
            // returned at once even though nobody marked it.
            pesquisa(w, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Contendo"), QStringLiteral("zé"));
        });
        QCOMPARE(window.Open(), std::optional<QStringList>(QStringList{"3"}));

        parametros();
        duranteModal([&](QDialog *) {
            QTableView *view = window.findChild<ui::DataGrid *>()->view();
            // Row 2, column 1 belongs to client 3. The double click marks that row and ends the
            // window with just its value.
            view->setCurrentIndex(view->model()->index(2, 1));
            QCoreApplication::processEvents();
            view->doubleClicked(view->currentIndex());
        });
        // The first run left zé in the word field; clearing it lets all four clients be listed
        // again.
        child<QLineEdit>(&window, "Word_Search")->clear();
        QCOMPARE(window.Open(), std::optional<QStringList>(QStringList{"3"}));
    }

    // The active filter: only when the statement has the field; Ativos, Inativos, both, neither.
    void reportActiveFilter()
    {
        TF_PesquisaGlobal5Report window;
        // Ativo is 1 for situacao 0, so product 30 is the only inactive row. Because the statement
        // has this field, pnlAtivo is shown.
        window.parametrosPesquisa.Sql = QStringLiteral(
            "SELECT codigo_produto, descricao, CASE situacao WHEN 0 THEN 1 ELSE 0 END AS \"Ativo\"\n"
            "  FROM norda_ven.produto ORDER BY codigo_produto");
        window.parametrosPesquisa.ResultField = 0;
        window.parametrosPesquisa.DefaultField = 1;
        window.parametrosPesquisa.DefaultOperator = 2;
        QStringList ativos;
        QStringList todos;
        QColor corInativo;
        QColor corAtivo;
        int linhasSemSituacao = -1;
        duranteModal([&](QDialog *w) {
            QVERIFY(!child<QWidget>(w, "pnlAtivo")->isHidden());
            QVERIFY(child<QWidget>(w, "pnlMultiplasSelecao")->isHidden());
            // On opening only the active rows are shown: 10, 20, 40. Checking Inativos as well
            // lists all four, with the inactive row 30 in red and the others in black.
            ativos = coluna(window.Q_Pesquisa, QStringLiteral("CODIGO_PRODUTO"));
            child<QCheckBox>(w, "chkInativos")->click();
            todos = coluna(window.Q_Pesquisa, QStringLiteral("CODIGO_PRODUTO"));
            QAbstractItemModel *model = window.findChild<ui::DataGrid *>()->view()->model();
            corInativo = model->index(2, 0).data(Qt::ForegroundRole).value<QColor>();
            corAtivo = model->index(3, 0).data(Qt::ForegroundRole).value<QColor>();
            // Unchecking Inativos returns to the three active rows. Unchecking Ativos as well
            // shows the information message and keeps those three rows.
            child<QCheckBox>(w, "chkInativos")->click();
            child<QCheckBox>(w, "chkAtivos")->click();  // neither: no search, the rows stay
            linhasSemSituacao = window.Q_Pesquisa->rowCount();
            child<QCheckBox>(w, "chkInativos")->click();  // only the inactive one: picked at once
        });
        child<QLineEdit>(&window, "Word_Search")->clear();
        const std::optional<QStringList> valores = window.Open();
        QCOMPARE(ativos, (QStringList{"10", "20", "40"}));
        QCOMPARE(todos, (QStringList{"10", "20", "30", "40"}));
        QCOMPARE(corInativo, QColor(Qt::red));
        QCOMPARE(corAtivo, QColor(Qt::black));
        QCOMPARE((*dialogs)->texts(Kind::Information),
                 QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
        QCOMPARE(linhasSemSituacao, 3);
        QCOMPARE(valores, std::optional<QStringList>(QStringList{"30"}));
    }

    // The text "ATIVO" inside other names, or an active field the statement does not have, adds no
    // filter; such a name never reaches the statement.
    void reportActiveFieldMustExist_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("nomeCampoAtivo");
        // inativo and data_ativacao contain the letters ATIVO without being the active field. In
        // the second row, the active field name given is not a column of the statement.
        QTest::newRow("INATIVO and DATA_ATIVACAO") << QStringLiteral(
            "SELECT codigo_produto, descricao, situacao AS inativo, DATE '2026-01-01' AS data_ativacao"
            " FROM norda_ven.produto") << QString();
        QTest::newRow("hostile name") << kProdutos << QStringLiteral("situacao = 0 OR 1=1 --");
    }
    void reportActiveFieldMustExist()
    {
        QFETCH(QString, sql);
        QFETCH(QString, nomeCampoAtivo);
        TF_PesquisaGlobal5Report window;
        window.parametrosPesquisa.Sql = sql;
        window.parametrosPesquisa.nomeCampoAtivo = nomeCampoAtivo;
        window.parametrosPesquisa.DefaultField = 1;
        window.parametrosPesquisa.DefaultOperator = 2;
        bool painel = true;
        QString texto;
        int linhas = 0;
        duranteModal([&](QDialog *w) {
            painel = !child<QWidget>(w, "pnlAtivo")->isHidden();
            texto = window.Q_Pesquisa->sql();
            linhas = window.Q_Pesquisa->rowCount();
        });
        child<QLineEdit>(&window, "Word_Search")->clear();
        // The callback never presses OK, so Open ends without values.
        QVERIFY(!window.Open());
        QVERIFY(!painel);
        // No condition was joined to the statement, and all four products were read.
        QVERIFY(!texto.contains(QStringLiteral(" AND ")));
        QCOMPARE(linhas, 4);
    }

    // Any failure ends Open with no result and no message, and resets the parameters.
    void reportFailureResets()
    {
        TF_PesquisaGlobal5Report window;
        // The server rejects the unknown column while opening. Open then returns no values, shows
        // no message at all and restores the defaults: Sql empty, ResultField 1, DefaultField 2,
        // DefaultOperator 3.
        window.parametrosPesquisa.Sql = QStringLiteral("SELECT no_such_column FROM norda_ven.produto");
        window.parametrosPesquisa.ResultField = 5;
        QVERIFY(!window.Open());
        QCOMPARE((*dialogs)->calls.size(), 0);
        QCOMPARE(window.parametrosPesquisa.Sql, QString());
        QCOMPARE(window.parametrosPesquisa.ResultField.toInt(), 1);
        QCOMPARE(window.parametrosPesquisa.DefaultField.toInt(), 2);
        QCOMPARE(window.parametrosPesquisa.DefaultOperator.toInt(), 3);
    }

    // Columns that differ only by case stay two: listed by their own names, searched and returned
    // each on its own; a final ";" is dropped before the window wraps the statement; numeric
    // values return digit for digit.
    void caseColumnsSeparatorAndExactValues_data()
    {
        QTest::addColumn<int>("idioma");
        // The same checks run under each active language, 1 to 3.
        QTest::newRow("Portuguese") << 1;
        QTest::newRow("Spanish") << 2;
        QTest::newRow("English") << 3;
    }
    void caseColumnsSeparatorAndExactValues()
    {
        QFETCH(int, idioma);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(idioma);
        TF_PesquisaGlobal2 window;
        QStringList itens;
        QStringList encontrados;
        duranteModal([&](QDialog *w) {
            auto *colunas = child<QComboBox>(w, "ComboBox1");
            for (int i = 0; i < colunas->count(); ++i)
                itens << colunas->itemText(i);
            // A = w in identical mode finds only row 2, where A is w and a is y. OK on that row
            // returns column 4, -0.000001.
            pesquisa(w, QStringLiteral("A"), QStringLiteral("="), QStringLiteral("w"), "RadioIdentico");
            encontrados = coluna(window.Q_Pesquisa, QStringLiteral("ID"));
            window.Q_Pesquisa->first();
            child<QToolButton>(w, "B_OK")->click();
        });
        // Quoted a and A are two separate columns, while unquoted id and n are listed in upper
        // case, giving ID, a, A, N. The statement ends with a semicolon and a comment, and both
        // must be dropped before the window wraps it.
        const QVariant valor = window.Open(
            QStringLiteral("SELECT * FROM (VALUES (1, 'w', 'x', 12345678901234567890123.45::numeric),\n"
                           "  (2, 'y', 'w', -0.000001::numeric)) v(id, \"a\", \"A\", n) ; -- fim\n"),
            4, 1, 1, pgWordSearch);
        QCOMPARE(itens, (QStringList{"ID", "a", "A", "N"}));
        QCOMPARE(encontrados, QStringList{"2"});
        // decimalText gives the numeric's digits as text, so both the tiny value and the 25-digit
        // value are compared exactly.
        QCOMPARE(db::decimalText(valor), QStringLiteral("-0.000001"));
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList());

        duranteModal([&](QDialog *w) {
            // Searching the lower-case a column instead finds row 1 and returns its 25-digit
            // value.
            pesquisa(w, QStringLiteral("a"), QStringLiteral("="), QStringLiteral("w"), "RadioIdentico");
            child<QToolButton>(w, "B_OK")->click();
        });
        const QVariant grande = window.Open(
            QStringLiteral("SELECT * FROM (VALUES (1, 'w', 'x', 12345678901234567890123.45::numeric),\n"
                           "  (2, 'y', 'w', -0.000001::numeric)) v(id, \"a\", \"A\", n);"),
            4, 1, 1, pgWordSearch);
        QCOMPARE(db::decimalText(grande), QStringLiteral("12345678901234567890123.45"));
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList());
    }

    // "Contendo", "Iniciado" and "Finalizado" take the word's % and _ as the characters they are.
    void likeWildcardsInTheWord_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QStringList>("esperado");
        // The rows hold a%b, a_b, axb and a-backslash-b. If % and _ acted as wildcards they would
        // also match the other rows; for example, a_ would find axb as well.
        QTest::newRow("Contendo %") << 1 << "Contendo" << "%" << QStringList{"a%b"};
        QTest::newRow("Contendo _, Spanish") << 2 << "Contendo" << "_" << QStringList{"a_b"};
        QTest::newRow("Contendo backslash, English") << 3 << "Contendo" << "\\" << QStringList{"a\\b"};
        QTest::newRow("Iniciado a_") << 1 << "Iniciado" << "a_" << QStringList{"a_b"};
        QTest::newRow("Finalizado %b, English") << 3 << "Finalizado" << "%b" << QStringList{"a%b"};
        // A plain b occurs in all four values.
        QTest::newRow("Contendo plain, Spanish") << 2 << "Contendo" << "b" << QStringList{"a%b", "a\\b", "a_b", "axb"};
    }
    void likeWildcardsInTheWord()
    {
        QFETCH(int, idioma);
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        QFETCH(QStringList, esperado);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(idioma);
        TF_PesquisaGlobal2 window;
        QStringList encontrados;
        duranteModal([&](QDialog *w) {
            // The operator is chosen by its Portuguese list name in every language.
            pesquisa(w, QStringLiteral("T"), operador, palavra, "RadioIdentico");
            encontrados = coluna(window.Q_Pesquisa, QStringLiteral("T"));
        });
        // The C++ escapes leave E'a\\b' in the SQL, which the server reads as a, one backslash, b.
        window.Open(QStringLiteral("SELECT * FROM (VALUES ('a%b'), ('a_b'), ('axb'), (E'a\\\\b')) v(t)"), 1, 1, 1,
                    pgWordSearch);
        QCOMPARE(encontrados, esperado);
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList());
    }

    // TF_PesquisaGlobal on a statement whose quoted texts hold "?" and ":x": they come back as
    // written and the word still searches ("%" in the word is the character).
    void globalQuotedTextAsWritten()
    {
        TF_PesquisaGlobal window;
        // $$Sim?$$ is dollar quoting and E'it\'s :x' an escape string. The ? and :x inside them,
        // and the :y ? in the trailing comment, must not be taken as parameters; only :WordSearch
        // is one.
        window.Q_Pesquisa->setSql(QStringLiteral(
            "SELECT t, $$Sim?$$ AS s, E'it\\'s :x' AS e FROM (VALUES ('50% off'), ('half')) v(t)\n"
            " WHERE upper(t) LIKE :WordSearch -- :y ?\n"));
        window.ResultField = 1;
        window.WordSearch = true;
        QStringList todos;
        QStringList filtrado;
        duranteModal([&](QDialog *w) {
            todos = coluna(window.Q_Pesquisa, QStringLiteral("T"));
            // % is matched as the character itself, so only 50% off is found and half is not.
            child<QLineEdit>(w, "Word_Search")->setText(QStringLiteral("%"));
            child<QToolButton>(w, "B_Pesquisa")->click();
            filtrado = coluna(window.Q_Pesquisa, QStringLiteral("T"));
            child<QToolButton>(w, "B_OK")->click();
        });
        const QVariant valor = window.Open();
        QCOMPARE(todos, (QStringList{"50% off", "half"}));
        QCOMPARE(filtrado, QStringList{"50% off"});
        QCOMPARE(valor.toString(), QStringLiteral("50% off"));
        // Columns 2 and 3 come back exactly as the server returns the quoted texts.
        QCOMPARE(window.GetResults(2).toString(), QStringLiteral("Sim?"));
        QCOMPARE(window.GetResults(3).toString(), QStringLiteral("it's :x"));
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList());
    }

    // The windows exist before the language is chosen and follow it, as every other window does.
    void windowsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("maiusculas");
        QTest::addColumn<QString>("localizar");
        QTest::addColumn<QString>("conteudo");
        QTest::addColumn<QString>("ativos");
        QTest::newRow("Portuguese") << 1 << "&Maiúsculas" << "&Localizar" << "Conteúdo" << "Ativos";
        QTest::newRow("Spanish") << 2 << "&Mayúsculas" << "&Buscar" << "Contenido" << "Activos";
        QTest::newRow("English") << 3 << "&Upper case" << "&Find" << "Contains" << "Active";
    }
    void windowsFollowTheLanguage()
    {
        QFETCH(int, idioma);
        QFETCH(QString, maiusculas);
        QFETCH(QString, localizar);
        QFETCH(QString, conteudo);
        QFETCH(QString, ativos);
        TF_PesquisaGlobal global;
        TF_PesquisaGlobal5Report report;
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(idioma);
        // Both windows exist before the language is set. This delivers the queued LanguageChange
        // events without an event loop, after which the texts must be in the chosen language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(child<QRadioButton>(&report, "RadioMaiuscula")->text(), maiusculas);
        QCOMPARE(child<QToolButton>(&report, "B_Localiza")->text(), localizar);
        QCOMPARE(child<QRadioButton>(&global, "RadioConteudo")->text(), conteudo);
        QCOMPARE(child<QCheckBox>(&report, "chkAtivos")->text(), ativos);
        // Shown at 640 by 420, the word field must be at least as wide as the text Picanha Bovina
        // in its own font.
        report.resize(640, 420);
        report.show();
        QCoreApplication::processEvents();
        child<QLineEdit>(&report, "Word_Search")->setText(QStringLiteral("Picanha Bovina"));
        auto *palavra = child<QLineEdit>(&report, "Word_Search");
        QVERIFY2(palavra->width() >= palavra->fontMetrics().horizontalAdvance(QStringLiteral("Picanha Bovina")),
                 qPrintable(QString::number(palavra->width())));
        report.hide();
    }
};

QTEST_MAIN(PesquisaGlobalTest)
#include "tst_pesquisa_global.moc"
