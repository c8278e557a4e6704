/*
 * Each test starts in init, which builds a fresh test database, a routing fixture over it and
 * scripted dialogs. The test seeds orders through the fixture, then opens the window with show(),
 * which first sets the session's company with a database call. Widgets are reached by object name
 * through child(). Tests then press tool buttons, switch tabs and compare widget state, dataset
 * values and recorded dialog texts. cleanup destroys the window, dialogs, fixture and database in
 * that order and fails the test if any dialog call is left, so tests that expect dialogs clear the
 * record themselves.
 */
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/FormatSettings.h"
#include "frame/LanguageDispatcher.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QCalendarWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace norda;

// The routing window driven offscreen on the real schema, its widgets found by name.
class RoutingWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // Built from *database, so cleanup destroys it before the database.
    std::unique_ptr<test::RoutingFixture> fixture;
    // Records the dialogs the window raises; tests read them through texts() and calls, and
    // cleanup counts what is left.
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    // Replaced by each show(). The layout and language tests call reset() to end one window
    // session before opening the next.
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;
    // Set at init from dataHoraServidor(); each seeded order date and expected date is counted
    // from it.
    QDate today;

    template <typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s in the window", name);
        return found;
    }

    // Takes the page widget rather than an index, so checks do not depend on page order.
    static bool tabVisible(QTabWidget *tabs, QWidget *tab) { return tabs->isTabVisible(tabs->indexOf(tab)); }

    // Opens the window for the connection's current company.
    void show(int company)
    {
        // The company is set in the session before the window is built, so the window opens on it;
        // company 0 leaves the company box with no selection, as searchWithoutCompanyListsNothing
        // checks.
        fixture->exec(QStringLiteral("SELECT norda.pkg_norda_set_empresa(%1)").arg(company));
        // The new window is built before the assignment destroys the old one; tests that need the
        // old window gone first call window.reset() themselves.
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        // QVERIFY inside a helper returns only from show(), so the calling test goes on after a
        // failed exposure.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void chooseCompany(int company)
    {
        auto *box = child<QComboBox>("cmbEmpresa");
        // findData returns -1 for a company not in the box, which clears the selection.
        box->setCurrentIndex(box->findData(company));
        // setCurrentIndex does not emit activated, the signal a user's choice raises, so it is
        // emitted here for the window to react as to a real choice.
        Q_EMIT box->activated(box->currentIndex());
        QCoreApplication::processEvents();  // the tool bar lays out its buttons' visibility
    }

    // The marks of the grid's list, by order number.
    QMap<int, int> marks(const char *grid) const
    {
        // Reads the dataset in storage order, so rows hidden by a filter or moved by grouping are
        // included; an order number listed twice keeps its last row's mark.
        db::Dataset *list = child<ui::DataGrid>(grid)->dataset();
        QMap<int, int> out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.insert(list->value(row, "SEQUENCIAL_PEDIDO").toInt(), list->value(row, "SELECIONADO").toInt());
        return out;
    }

    void setMark(const char *grid, int order, int mark) const
    {
        db::Dataset *list = child<ui::DataGrid>(grid)->dataset();
        // locate makes the found row current; on a miss QVERIFY leaves this helper only and no
        // mark is written.
        QVERIFY(list->locate("SEQUENCIAL_PEDIDO", order));
        // Writes into the dataset row, not through the view, so filters and grouping cannot change
        // which row gets the mark.
        list->setValue(list->recNo(), "SELECIONADO", mark);
    }

private Q_SLOTS:
    void init()
    {
        // A fresh database for each test, so orders and parameters written by one test never reach
        // the next.
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
        today = dataHoraServidor().date();
    }
    void cleanup()
    {
        // Everything goes first, so that a failed test leaves nothing behind for the next one.
        const qsizetype unexpectedDialogs = dialogs ? (*dialogs)->calls.size() : 0;
        window.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
        // Compared only after all resets, since a failing QCOMPARE returns at once and would
        // otherwise leave the window and database alive.
        QCOMPARE(unexpectedDialogs, 0);
    }

    void searchPerLayout_data()
    {
        // code is written as the layout parameter and also picks the company. subTabs lists the
        // visible pages of Carga Inicial, one letter each (P, V, C), taken from the third
        // character of each page name.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("returns");
        QTest::addColumn<bool>("initialLoads");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("subTabs");
        QTest::newRow("1 generic") << 1 << "Integração Pedidos Roteirizador" << false << false << "&Gerar" << "PVC";
        QTest::newRow("2 Visilog") << 2 << "Integração Pedidos - Visilog" << true << false << "&Gerar" << "PVC";
        QTest::newRow("3 Pathfind") << 3 << "Integração Pedidos Pathfind" << true << true << "&Gerar" << "PVC";
        QTest::newRow("4 Ravex") << 4 << "Integração Pedidos Ravex 2.0" << true << true << "Enviar" << "V";
        QTest::newRow("5 Roadnet") << 5 << "Integração Pedidos Roadnet" << true << true << "&Gerar" << "PC";
        // Code 7 is shown on company 5 through the qMin below and expects a generic caption of its
        // own.
        QTest::newRow("other") << 7 << "Integração Roteirização" << false << false << "&Gerar" << "PVC";
    }
    void searchPerLayout()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(bool, returns);
        QFETCH(bool, initialLoads);
        QFETCH(QString, send);
        QFETCH(QString, subTabs);
        // Companies run 1 to 5, so code 7 opens company 5.
        const int company = qMin(code, 5);
        // No WHERE clause, so every parameter row takes the code.
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_exportacao_dados = %1").arg(code));
        fixture->addPendingOrder(100, company, today.addDays(-1));
        // company % 5 + 1 is always another company from 1 to 5 (5 gives 1, 3 gives 4); its order
        // must not appear in the search below.
        fixture->addPendingOrder(200, company % 5 + 1, today.addDays(-1));
        show(company);

        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(child<QToolButton>("B_ProcessarRetorno")->isVisible(), returns);
        // The caption is checked even where the button is hidden.
        QCOMPARE(child<QToolButton>("B_ProcessarRetorno")->text(), QStringLiteral("&Processar Retorno"));
        QCOMPARE(tabVisible(child<QTabWidget>("pgPedidos"), child<QWidget>("tabPedidoRoteirizado")), returns);
        QCOMPARE(tabVisible(child<QTabWidget>("pgPrincipal"), child<QWidget>("tbCargaInicial")), initialLoads);
        QCOMPARE(child<QToolButton>("B_Gerar")->text(), send);
        QVERIFY(child<QToolButton>("B_Gerar")->isEnabled());
        // The vehicle-load button shares the send caption only when that caption is Enviar;
        // otherwise it reads Gerar Carga.
        QCOMPARE(child<QToolButton>("btnCargaVeiculos")->text(), send == u"Enviar" ? send : QStringLiteral("Gerar Carga"));
        auto *loads = child<QTabWidget>("pgCargaInicial");
        QString shownSubTabs;
        for (const char *tab : {"tbProdutos", "tbVeiculos", "tbCargaClientes"})
            if (tabVisible(loads, child<QWidget>(tab)))
                shownSubTabs += QString::fromLatin1(tab + 2, 1);
        QCOMPARE(shownSubTabs, subTabs);
        QStringList vehicleFields;
        for (const auto &column : child<ui::DataGrid>("cxGridCargaVeiculo")->columns())
            vehicleFields << column.field;
        // Only code 4 adds the integration id column to the vehicle-load grid.
        QCOMPARE(vehicleFields.contains("ID_INTEGRACAO_RAVEX"), code == 4);

        // Default state on opening: orders page with the pending list, progress panel hidden,
        // order period from 30 days back to today, load period from 360 days back.
        QCOMPARE(child<QTabWidget>("pgPrincipal")->currentWidget(), child<QWidget>("tabPedidos"));
        QCOMPARE(child<QTabWidget>("pgPedidos")->currentWidget(), child<QWidget>("tabPedidoPendente"));
        QVERIFY(child<QFrame>("pnlProgressBar")->isHidden());
        QCOMPARE(child<QDateEdit>("edtDataInicial")->date(), today.addDays(-30));
        QCOMPARE(child<QDateEdit>("edtDataFinal")->date(), today);
        QCOMPARE(child<QDateEdit>("cxDtInicialCargaDados")->date(), today.addDays(-360));

        // Only order 100 belongs to the company shown. The sent list stays closed because only the
        // pending page was searched.
        child<QToolButton>("B_Localizar")->click();
        auto *grid = child<ui::DataGrid>("cxGridPendentes");
        QCOMPARE(grid->rowsInDisplayOrder().size(), 1);
        QCOMPARE(grid->dataset()->value(0, "SEQUENCIAL_PEDIDO").toInt(), 100);
        QVERIFY(!window->Q_PedidosEnviados->isOpen());
    }

    void gridCaptionsAndFormats()
    {
        // Issued today so the issue-date cell can be compared with today.
        fixture->addOrder(100, 1, today);
        test::RoutingFixture::Item heavy;
        heavy.product = 20;
        heavy.quantidade = 12345.678;
        fixture->addItem(100, heavy);
        show(1);
        child<QToolButton>("B_Localizar")->click();
        // Read through the view's model, so the checks see the text the grid draws rather than raw
        // dataset values.
        QAbstractItemModel *model = child<ui::DataGrid>("cxGridPendentes")->view()->model();
        QStringList captions;
        for (int c = 0; c < model->columnCount(); ++c)
            captions << model->headerData(c, Qt::Horizontal).toString();
        // Column 0 is left out of the caption check.
        QCOMPARE(captions.mid(1), (QStringList{"Pedido", "Romaneio", "Razão Social", "Nome Fantasia", "Bairro", "Cidade",
                                               "Vendedor", "Emissão", "Entrega", "Peso", "Volumes", "Região Venda"}));
        // Column 8 is Emissão in the captions above; 10 and 11 are weight and volumes, with dot
        // thousands and comma decimals, weight with two decimals and volumes with none.
        QCOMPARE(model->index(0, 8).data().toString(), today.toString("dd/MM/yyyy"));
        QCOMPARE(model->index(0, 10).data().toString(), QStringLiteral("12.345,68"));
        QCOMPARE(model->index(0, 11).data().toString(), QStringLiteral("1.235"));
    }

    // Choosing another company applies the whole layout table: captions, buttons and tabs always
    // belong to the selected company, whichever company the window was opened on.
    void companyChangeAppliesTheLayoutTable()
    {
        // Opened on company 4 and switched to 1, 3, 4 and 5, so each change must both add and
        // remove what the previous layout showed.
        show(4);
        chooseCompany(1);
        QCOMPARE(window->windowTitle(), QStringLiteral("Integração Pedidos Roteirizador"));
        QCOMPARE(child<QToolButton>("B_Gerar")->text(), QStringLiteral("&Gerar"));
        QVERIFY(child<QToolButton>("B_Gerar")->isEnabled());
        QCOMPARE(child<QToolButton>("btnCargaVeiculos")->text(), QStringLiteral("Gerar Carga"));
        QVERIFY(child<QToolButton>("btnCargaVeiculos")->isEnabled());
        QVERIFY(!child<QToolButton>("B_ProcessarRetorno")->isVisible());
        QVERIFY(!tabVisible(child<QTabWidget>("pgPedidos"), child<QWidget>("tabPedidoRoteirizado")));
        QVERIFY(!tabVisible(child<QTabWidget>("pgPrincipal"), child<QWidget>("tbCargaInicial")));
        chooseCompany(3);
        QCOMPARE(window->windowTitle(), QStringLiteral("Integração Pedidos Pathfind"));
        QVERIFY(child<QToolButton>("B_ProcessarRetorno")->isVisible());
        QVERIFY(tabVisible(child<QTabWidget>("pgPrincipal"), child<QWidget>("tbCargaInicial")));
        QVERIFY(tabVisible(child<QTabWidget>("pgCargaInicial"), child<QWidget>("tbProdutos")));
        chooseCompany(4);
        QCOMPARE(window->windowTitle(), QStringLiteral("Integração Pedidos Ravex 2.0"));
        QCOMPARE(child<QToolButton>("B_Gerar")->text(), QStringLiteral("Enviar"));
        QVERIFY(child<QToolButton>("B_Gerar")->isEnabled());
        QCOMPARE(child<QToolButton>("btnCargaVeiculos")->text(), QStringLiteral("Enviar"));
        QVERIFY(child<QToolButton>("btnCargaVeiculos")->isEnabled());
        QVERIFY(!tabVisible(child<QTabWidget>("pgCargaInicial"), child<QWidget>("tbProdutos")));
        // On company 4 the integration id is the third column of the vehicle grid.
        QCOMPARE(child<ui::DataGrid>("cxGridCargaVeiculo")->columns().at(2).field, QStringLiteral("ID_INTEGRACAO_RAVEX"));
        chooseCompany(5);
        QCOMPARE(window->windowTitle(), QStringLiteral("Integração Pedidos Roadnet"));
        // The send button stays enabled after every switch, including leaving the layout that
        // renames it.
        QVERIFY(child<QToolButton>("B_Gerar")->isEnabled());
    }

    // Lists searched for one company are dropped when another is chosen, marks included, so that
    // an export cannot mix one company's orders with another's parameters.
    void companyChangeDropsTheLists()
    {
        fixture->addPendingOrder(100, 1, today);
        show(1);
        child<QToolButton>("B_Localizar")->click();
        // One order is listed before its mark is set.
        QCOMPARE(window->Q_Pedidos->rowCount(), 1);
        setMark("cxGridPendentes", 100, 1);
        // Choosing the company already selected keeps the list open.
        chooseCompany(1);
        QVERIFY(window->Q_Pedidos->isOpen());
        // A different company closes the pending dataset, and the grid shows no rows.
        chooseCompany(3);
        QVERIFY(!window->Q_Pedidos->isOpen());
        QCOMPARE(child<ui::DataGrid>("cxGridPendentes")->rowsInDisplayOrder(), QList<int>());
    }

    void searchWithoutCompanyListsNothing()
    {
        fixture->addPendingOrder(100, 1, today);
        // Company 0 matches no entry of the company box.
        show(0);
        QCOMPARE(child<QComboBox>("cmbEmpresa")->currentIndex(), -1);
        QVERIFY(!child<QToolButton>("B_ProcessarRetorno")->isVisible());
        child<QToolButton>("B_Localizar")->click();
        // The search still opens the dataset, with no rows.
        QVERIFY(window->Q_Pedidos->isOpen());
        QCOMPARE(window->Q_Pedidos->rowCount(), 0);
    }

    // The selection buttons touch only the rows that pass the user's filter; a search drops marks.
    void selectionOnFilteredGrid_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("grid");
        // suffix is appended to each selection button's name, since the sent page has its own set
        // of buttons.
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pending") << "tabPedidoPendente" << "cxGridPendentes" << "";
        QTest::newRow("sent") << "tabPedidoEnviado" << "cxGridEnviados" << "Enviados";
    }
    void selectionOnFilteredGrid()
    {
        QFETCH(QString, tab);
        QFETCH(QString, grid);
        QFETCH(QString, suffix);
        for (int order : {100, 101, 102, 103})
            fixture->addPendingOrder(order, 1, today);
        // Orders 101 and 103 move to client 3, so the filter below hides them and leaves 100 and
        // 102.
        fixture->exec("UPDATE norda_ven.pedido SET codigo_cliente = 3 WHERE sequencial_pedido IN (101, 103)");
        if (suffix == u"Enviados")
            for (int order : {100, 101, 102, 103})
                fixture->registerSent(order);
        show(1);
        // The page is shown first so that Localizar searches its list.
        child<QTabWidget>("pgPedidos")->setCurrentWidget(child<QWidget>(qPrintable(tab)));
        child<QToolButton>("B_Localizar")->click();
        const QByteArray g = grid.toLatin1();
        auto button = [&](const char *name) { return child<QToolButton>(qPrintable(name + suffix)); };

        // 103 is marked before the filter hides it, so the checks can show that hidden marks
        // survive every button.
        setMark(g, 103, 1);
        child<ui::DataGrid>(g)->setUserFilter("RAZAO_SOCIAL", "açougue");
        button("b_SelecionarTodos")->click();
        // Select-all marks the visible 100 and 102; hidden 101 stays 0 and hidden 103 stays 1.
        QCOMPARE(marks(g), (QMap<int, int>{{100, 1}, {101, 0}, {102, 1}, {103, 1}}));
        setMark(g, 100, 0);
        // Invert flips only the visible rows: 100 from 0 to 1, 102 from 1 to 0.
        button("b_InverterSelecao")->click();
        QCOMPARE(marks(g), (QMap<int, int>{{100, 1}, {101, 0}, {102, 0}, {103, 1}}));
        // Clearing touches only 100 and 102; 103 keeps its mark.
        button("b_DesmarcarTodos")->click();
        QCOMPARE(marks(g), (QMap<int, int>{{100, 0}, {101, 0}, {102, 0}, {103, 1}}));

        // A new search drops every mark, 103 included.
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE(marks(g), (QMap<int, int>{{100, 0}, {101, 0}, {102, 0}, {103, 0}}));
    }

    // Red rows of "Enviados" are explained by the legend under the list; the file column shows the
    // file's name, its whole path in the tooltip.
    void statusColours()
    {
        for (int order : {100, 101, 102})
            fixture->addPendingOrder(order, 1, today);
        for (int order : {100, 101})
            fixture->registerSent(order);
        // 101 is cancelled and 102 refused below, both after being sent. 102's file is given as a
        // whole path, and the grid must show only its last part.
        fixture->registerSent(102, "E", "C:\\Roteirizador\\Saida\\REMESSA_PEDIDO-10-03-2026.txt");
        fixture->exec("UPDATE norda_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 101;"
                      "UPDATE norda_ven.pedido SET situacao = 'R' WHERE sequencial_pedido = 102");
        show(1);
        child<QTabWidget>("pgPedidos")->setCurrentWidget(child<QWidget>("tabPedidoEnviado"));
        child<QToolButton>("B_Localizar")->click();
        QTableView *view = child<ui::DataGrid>("cxGridEnviados")->view();
        // Row 0 is made current first so rows 1 and 2 are read while not current; row 0 is read
        // later with row 2 current.
        view->setCurrentIndex(view->model()->index(0, 1));
        QCoreApplication::processEvents();  // the highlight follows the current row
        auto colour = [&](int row) { return view->model()->index(row, 1).data(Qt::ForegroundRole).value<QColor>(); };
        QCOMPARE(colour(1), QColor(Qt::red));
        QCOMPARE(colour(2), QColor(Qt::red));
        view->setCurrentIndex(view->model()->index(2, 1));
        QCoreApplication::processEvents();
        QCOMPARE(colour(0), QColor(Qt::black));
        // The file column is the last one.
        const int file = view->model()->columnCount() - 1;
        QCOMPARE(view->model()->index(2, file).data().toString(), QStringLiteral("REMESSA_PEDIDO-10-03-2026.txt"));
        QCOMPARE(view->model()->index(2, file).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("C:\\Roteirizador\\Saida\\REMESSA_PEDIDO-10-03-2026.txt"));
        auto *legend = child<QLabel>("lblLegendaEnviados");
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->text(), QStringLiteral("Em vermelho: pedidos cancelados ou recusados depois do envio"));
    }

    // The line under a list sums the marked orders the grid shows, as the list itself has them,
    // and follows every mark, filter and search.
    void summaryFollowsMarksFiltersAndSearches()
    {
        for (int order : {100, 101, 102})
            fixture->addOrder(order, 1, today);
        test::RoutingFixture::Item heavy;
        heavy.product = 20;
        // For order 100: 1234.5 units at 10, a value of 12345. Below, order 101 takes the same
        // product at 20 units, a value of 200.
        heavy.quantidade = 1234.5;
        heavy.valorUnitario = 10;
        fixture->addItem(100, heavy);
        heavy.quantidade = 20;
        fixture->addItem(101, heavy);
        // 102 gets a default item, so it has totals of its own.
        fixture->addItem(102, test::RoutingFixture::Item{});
        show(1);
        auto *summary = child<QLabel>("lblResumoPendentes");
        // Empty before the first search.
        QCOMPARE(summary->text(), QString());
        child<QToolButton>("B_Localizar")->click();
        // Expected figures are summed from this dataset itself, so the summary is checked against
        // the list rather than fixed numbers.
        db::Dataset *list = window->Q_Pedidos;
        // The string is built here: with QStringBuilder an unnamed return type would be a builder
        // that still refers to this call's temporaries.
        auto expected = [&](const QList<int> &orders, int listed, const QString &hidden = {}) -> QString {
            double peso = 0, volumes = 0, valor = 0;
            for (int row = 0; row < list->rowCount(); ++row)
                if (orders.contains(list->value(row, "SEQUENCIAL_PEDIDO").toInt())) {
                    peso += list->value(row, "TOTAL_PESO").toDouble();
                    volumes += list->value(row, "TOTAL_QTDE").toDouble();
                    valor += list->value(row, "VALOR_TOTAL").toDouble();
                }
            // Formatted with the same masks through the current FormatSettings, so separators
            // match whatever settings are active.
            const FormatSettings &f = FormatSettings::current();
            return QStringLiteral("Pedidos listados: %1  ·  Marcados: %2  ·  Peso marcado: %3  ·  Volumes marcados: %4  ·  "
                                  "Valor marcado: %5")
                       .arg(listed)
                       .arg(orders.size())
                       .arg(f.formatFloat("##,##0.00", peso), f.formatFloat("##,##0", volumes), f.formatFloat("##,##0.00", valor))
                + hidden;
        };
        // QTRY_COMPARE processes events until the text matches or the wait times out.
        QTRY_COMPARE(summary->text(), expected({}, 3));
        setMark("cxGridPendentes", 100, 1);
        setMark("cxGridPendentes", 101, 1);
        // Marked weight is 1234.5 + 20 = 1254.5 and marked value 12345 + 200 = 12545, checked
        // below as displayed text.
        QTRY_COMPARE(summary->text(), expected({100, 101}, 3));
        QVERIFY(summary->text().contains(QStringLiteral("Peso marcado: 1.254,50")));
        QVERIFY(summary->text().contains(QStringLiteral("Valor marcado: 12.545,00")));
        child<ui::DataGrid>("cxGridPendentes")->setUserFilter("SEQUENCIAL_PEDIDO", "100");
        // Filtered to 100: one order listed and one marked in view. 101 is still marked but
        // hidden, so the suffix counts it.
        QTRY_COMPARE(summary->text(), expected({100}, 1, QStringLiteral("  (1 marcados fora do filtro)")));
        child<ui::DataGrid>("cxGridPendentes")->clearUserFilter();
        // With the filter cleared, invert runs on all three rows: 100 and 101 lose their marks and
        // 102 gains one.
        child<QToolButton>("b_InverterSelecao")->click();
        QTRY_COMPARE(summary->text(), expected({102}, 3));
        // A search drops the marks: three listed, none marked.
        child<QToolButton>("B_Localizar")->click();
        QTRY_COMPARE(summary->text(), expected({}, 3));
    }

    // An empty search says so; a period that ends before it starts is refused and searches nothing.
    void emptySearchAndReversedPeriod()
    {
        // The order issued today falls outside the first period, 100 to 90 days back.
        fixture->addPendingOrder(100, 1, today);
        show(1);
        child<QDateEdit>("edtDataInicial")->setDate(today.addDays(-100));
        child<QDateEdit>("edtDataFinal")->setDate(today.addDays(-90));
        child<QToolButton>("B_Localizar")->click();
        QTRY_COMPARE(child<QLabel>("lblResumoPendentes")->text(), QStringLiteral("Nenhum pedido encontrado no período"));

        child<QDateEdit>("edtDataInicial")->setDate(today.addDays(-30));
        // The end date is one day before the start date.
        child<QDateEdit>("edtDataFinal")->setDate(today.addDays(-31));
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE((*dialogs)->texts(ui::Dialogs::Kind::Error),
                 QStringList{"OPERAÇÃO NÃO PERMITIDA! A data final do período é anterior à data inicial. Por favor verifique."});
        // The dataset still holds the earlier period's start, which shows the refused search did
        // not run.
        QCOMPARE(window->Q_Pedidos->param("DATA_INICIAL").toDate(), today.addDays(-100));
        (*dialogs)->calls.clear();
    }

    // "Enviados" and "Inconsistentes" shown for the first time for a company and period are
    // searched; shown again, they keep their rows and marks.
    void sentAndBlockedListsSearchWhenFirstShown()
    {
        for (int order : {100, 101, 102})
            fixture->addPendingOrder(order, 1, today);
        fixture->registerSent(100);
        // 100 goes to the sent list and 101, through situacao_sintegra 'B', to the inconsistent
        // list.
        fixture->exec("UPDATE norda_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 101");
        show(1);
        auto *lists = child<QTabWidget>("pgPedidos");
        lists->setCurrentWidget(child<QWidget>("tabPedidoEnviado"));
        // Showing the page searches it without a Localizar click.
        QCOMPARE(window->Q_PedidosEnviados->rowCount(), 1);
        setMark("cxGridEnviados", 100, 1);
        lists->setCurrentWidget(child<QWidget>("tabPedidosInconsistente"));
        QCOMPARE(window->Q_PedidosInconsistente->rowCount(), 1);
        // The inconsistent list's summary line has no marked sums.
        QTRY_VERIFY(child<QLabel>("lblResumoInconsistentes")->text().startsWith(QStringLiteral("Pedidos listados: 1  ·  Peso: ")));
        lists->setCurrentWidget(child<QWidget>("tabPedidoEnviado"));
        // Shown a second time, the sent list keeps its rows and the mark on 100.
        QCOMPARE(marks("cxGridEnviados"), (QMap<int, int>{{100, 1}}));
        // A new period makes the next showing of a list count as a first one.
        child<QDateEdit>("edtDataInicial")->setDate(today.addDays(-10));
        // The page is left and shown again, because showing it is what triggers the search.
        lists->setCurrentWidget(child<QWidget>("tabPedidoPendente"));
        lists->setCurrentWidget(child<QWidget>("tabPedidoEnviado"));
        QCOMPARE(marks("cxGridEnviados"), (QMap<int, int>{{100, 0}}));  // searched again for the new period
        QCOMPARE(window->Q_PedidosEnviados->param("DATA_INICIAL").toDate(), today.addDays(-10));
    }

    // Grouped by a column, each group's header carries its count and sums; "Marcar grupo" marks a
    // group, the selection buttons every row shown; marks stay with their rows when the grouping
    // changes.
    void groupingWithSubtotals()
    {
        for (int order : {100, 101, 102})
            fixture->addPendingOrder(order, 1, today);
        // 101 goes to the client's branch in Uberaba.
        fixture->exec("UPDATE norda_ven.pedido SET sequencial_local_entrega = 1 WHERE sequencial_pedido = 101");
        show(1);
        child<QToolButton>("B_Localizar")->click();
        auto *grid = child<ui::DataGrid>("cxGridPendentes");
        setMark("cxGridPendentes", 102, 1);
        auto *groupBy = grid->findChild<QComboBox *>("groupColumn");
        // isVisibleTo(grid) checks that the combo box shows along with the grid.
        QVERIFY(groupBy->isVisibleTo(grid));
        groupBy->setCurrentIndex(groupBy->findData("CIDADE"));
        QCOMPARE(grid->groupField(), QStringLiteral("CIDADE"));

        QAbstractItemModel *model = grid->view()->model();
        QCOMPARE(model->rowCount(), 5);  // two headers, three orders
        // Rows shown are: 0 the São Paulo header, 1 order 100, 2 order 102, 3 the Uberaba header,
        // 4 order 101. Each order here weighs 2,50, with one volume and a value of 1,00, so São
        // Paulo sums to 5,00, 2 and 2,00.
        QCOMPARE(model->index(0, 0).data().toString(),
                 QStringLiteral("Cidade: São Paulo  —  Pedidos: 2  ·  Peso: 5,00  ·  Volumes: 2  ·  Valor: 2,00"));
        QCOMPARE(model->index(3, 0).data().toString(),
                 QStringLiteral("Cidade: Uberaba  —  Pedidos: 1  ·  Peso: 2,50  ·  Volumes: 1  ·  Valor: 1,00"));
        // A header row spans every column.
        QCOMPARE(grid->view()->columnSpan(0, 0), model->columnCount());
        QList<int> orders;
        for (int row : grid->rowsInDisplayOrder())
            orders << window->Q_Pedidos->value(row, "SEQUENCIAL_PEDIDO").toInt();
        // rowsInDisplayOrder gives dataset rows in the order shown, without the headers.
        QCOMPARE(orders, (QList<int>{100, 102, 101}));

        // "Marcar grupo" marks the group of the current row, header or order; the selection
        // buttons take every row shown, whatever row is current.
        auto *group = child<QToolButton>("b_MarcarGrupo");
        QVERIFY(group->isEnabled());
        grid->view()->setCurrentIndex(model->index(3, 0));  // the Uberaba header
        // 102 was already marked, so marking the Uberaba group adds 101 and keeps 102.
        group->click();
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 0}, {101, 1}, {102, 1}}));
        child<QToolButton>("b_DesmarcarTodos")->click();
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 0}, {101, 0}, {102, 0}}));
        grid->view()->setCurrentIndex(model->index(2, 3));  // an order of São Paulo
        // The current cell belongs to order 102, so its São Paulo group, 100 and 102, gets marked.
        group->click();
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 1}, {101, 0}, {102, 1}}));
        grid->view()->setCurrentIndex(model->index(0, 0));
        // Invert takes every visible row although a header is current: 100 and 102 go to 0, 101
        // goes to 1.
        child<QToolButton>("b_InverterSelecao")->click();
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 0}, {101, 1}, {102, 0}}));
        child<QToolButton>("b_SelecionarTodos")->click();
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 1}, {101, 1}, {102, 1}}));
        child<QToolButton>("b_DesmarcarTodos")->click();

        setMark("cxGridPendentes", 101, 1);
        // The list is grouped by another column and then by none; the mark on 101 must stay with
        // its row through both changes.
        groupBy->setCurrentIndex(groupBy->findData("NOME_FANTAZIA"));
        groupBy->setCurrentIndex(0);
        QCOMPARE(grid->groupField(), QString());
        // Without grouping, the group button is disabled and its tooltip says how to use it.
        QVERIFY(!group->isEnabled());
        QCOMPARE(group->toolTip(), QStringLiteral("Agrupe a lista por uma coluna para marcar um grupo."));
        QCOMPARE(grid->view()->model()->rowCount(), 3);
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 0}, {101, 1}, {102, 0}}));
    }

    // Esc on an open drop-down closes the drop-down only. Closing the window (Esc, "&Sair", the
    // title bar) with rows marked asks first, and No keeps window and marks; with nothing marked it
    // closes at once.
    void escapeClosesThePopupAndCloseAsksWithMarks_data()
    {
        QTest::addColumn<QString>("how");
        // how picks the way the window is closed: Esc on the grid, the Sair button, or the
        // window's close().
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Sair") << "Sair";
        QTest::newRow("title bar") << "close";
    }
    void escapeClosesThePopupAndCloseAsksWithMarks()
    {
        QFETCH(QString, how);
        fixture->addPendingOrder(100, 1, today);
        show(1);
        child<QToolButton>("B_Localizar")->click();
        auto *groupBy = child<ui::DataGrid>("cxGridPendentes")->findChild<QComboBox *>("groupColumn");
        setMark("cxGridPendentes", 100, 1);
        // The window is activated and the combo box focused so that the key goes through real
        // focus handling.
        window->activateWindow();
        groupBy->setFocus();
        groupBy->showPopup();
        QTRY_VERIFY(groupBy->view()->isVisible());
        QTest::keyClick(groupBy->view(), Qt::Key_Escape);
        QTRY_VERIFY(!groupBy->view()->isVisible());
        // Lets any close request raised by the key run before the window is checked.
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        QCOMPARE((*dialogs)->calls.size(), 0);
        // The same for the calendar of a date box (opened by its arrow).
        auto *from = child<QDateEdit>("edtDataInicial");
        // A click six pixels in from the right edge, at mid-height.
        QTest::mouseClick(from, Qt::LeftButton, {}, QPoint(from->width() - 6, from->height() / 2));
        QTRY_VERIFY(from->calendarWidget()->isVisible());
        QTest::keyClick(from->calendarWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!from->calendarWidget()->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        QCOMPARE((*dialogs)->calls.size(), 0);

        auto close = [&] {
            if (how == u"Esc")
                QTest::keyClick(child<ui::DataGrid>("cxGridPendentes")->view(), Qt::Key_Escape);
            else if (how == u"Sair")
                child<QToolButton>("B_Sair")->click();
            else
                window->close();
            QCoreApplication::processEvents();
        };
        close();  // answered No
        QCOMPARE((*dialogs)->texts(ui::Dialogs::Kind::Question),
                 QStringList{"Há 1 registro(s) marcado(s). Fechar a tela e perder as marcações?"});
        QVERIFY(window->isVisible());
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 1}}));
        (*dialogs)->calls.clear();
        // With no marks left, the same close must not ask.
        setMark("cxGridPendentes", 100, 0);
        close();
        QVERIFY(!window->isVisible());
        QCOMPARE((*dialogs)->calls.size(), 0);
    }

    // Each tool-bar button acts on the page shown or is off with a hint saying where it works:
    // "Gerar" on "Carga Inicial" never exports the orders marked on the hidden "Pendentes"; a
    // Ravex "Enviar" works on "Pendentes" only, refuses with nothing marked and asks with the count.
    void toolBarActsOnThePageShown_data()
    {
        QTest::addColumn<int>("company");
        QTest::newRow("Pathfind") << 3;
        QTest::newRow("Ravex") << 4;
    }
    void toolBarActsOnThePageShown()
    {
        QFETCH(int, company);
        // 101 is sent so the sent list has a row; 100 stays pending and is marked below.
        fixture->addPendingOrder(100, company, today);
        fixture->addPendingOrder(101, company, today);
        fixture->registerSent(101);
        show(company);
        auto *gerar = child<QToolButton>("B_Gerar");
        auto *lists = child<QTabWidget>("pgPedidos");
        child<QToolButton>("B_Localizar")->click();
        setMark("cxGridPendentes", 100, 1);

        child<QTabWidget>("pgPrincipal")->setCurrentWidget(child<QWidget>("tbCargaInicial"));
        // On the Carga Inicial page both Gerar and Processar Retorno are disabled, and Gerar's
        // hint names the button to use there.
        QVERIFY(!gerar->isEnabled());
        QCOMPARE(gerar->toolTip(), QStringLiteral("Na aba Carga Inicial cada carga é gerada pelo botão \"Gerar Carga\" da sua aba."));
        QVERIFY(!child<QToolButton>("B_ProcessarRetorno")->isEnabled());
        // The slot is called directly, past the disabled button, to show that it still does
        // nothing on this page: no dialog and no export of the marked 100.
        window->B_GerarClick();
        QCOMPARE((*dialogs)->calls.size(), 0);
        // "&Localizar" reads the list of the sub-tab shown again.
        auto *loads = child<QTabWidget>("pgCargaInicial");
        db::Dataset *vehicles = window->qryVeiculos;
        loads->setCurrentWidget(child<QWidget>("tbVeiculos"));
        QVERIFY(vehicles->isOpen());
        // Counts openings of the vehicle dataset, which showing its page had already opened once.
        QSignalSpy readAgain(vehicles, &db::Dataset::opened);
        child<QToolButton>("B_Localizar")->click();
        // One reopening per click, and the marks on the hidden pending page are untouched.
        QCOMPARE(readAgain.size(), 1);
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 1}}));

        child<QTabWidget>("pgPrincipal")->setCurrentWidget(child<QWidget>("tabPedidos"));
        QVERIFY(gerar->isEnabled());
        QVERIFY(child<QToolButton>("B_ProcessarRetorno")->isEnabled());
        lists->setCurrentWidget(child<QWidget>("tabPedidosInconsistente"));
        QVERIFY(!gerar->isEnabled());
        lists->setCurrentWidget(child<QWidget>("tabPedidoEnviado"));
        // On the sent page only company 4's send is disabled.
        QCOMPARE(gerar->isEnabled(), company != 4);
        // The remaining steps cover only company 4's send.
        if (company != 4)
            return;
        QCOMPARE(gerar->toolTip(), QStringLiteral("Envia os pedidos marcados na aba Pendentes."));
        // Called directly although disabled: no dialog is raised.
        window->B_GerarClick();
        QCOMPARE((*dialogs)->calls.size(), 0);

        lists->setCurrentWidget(child<QWidget>("tabPedidoPendente"));
        QVERIFY(gerar->isEnabled());
        setMark("cxGridPendentes", 100, 0);
        gerar->click();  // nothing marked: refused, nothing sent
        QCOMPARE((*dialogs)->texts(ui::Dialogs::Kind::Error),
                 QStringList{"OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."});
        setMark("cxGridPendentes", 100, 1);
        gerar->click();  // answered No: nothing sent
        QCOMPARE((*dialogs)->texts(ui::Dialogs::Kind::Question),
                 QStringList{"Confirma o envio de 1 pedido(s) marcado(s) à Ravex?"});
        // After the No answer no dialog of the Modal kind is recorded, and the mark stays.
        QCOMPARE((*dialogs)->texts(ui::Dialogs::Kind::Modal), QStringList());
        QCOMPARE(marks("cxGridPendentes"), (QMap<int, int>{{100, 1}}));
        setMark("cxGridPendentes", 100, 0);
        (*dialogs)->calls.clear();
    }

    // Size, place and columns of the window come back in the next window of the same user.
    void layoutIsRemembered()
    {
        show(1);
        auto *header = child<ui::DataGrid>("cxGridPendentes")->view()->horizontalHeader();
        // Window size, one column width and one column position are changed, then the window is
        // destroyed before the next one opens.
        window->resize(820, 520);
        header->resizeSection(3, 311);
        // Logical column 4 moves to visual position 1, so the order 0,1,2,3,4 becomes 0,4,1,2,3
        // and logical 1 ends at visual 2, as checked after reopening.
        header->moveSection(header->visualIndex(4), 1);
        window.reset();

        show(1);
        header = child<ui::DataGrid>("cxGridPendentes")->view()->horizontalHeader();
        QCOMPARE(window->size(), QSize(820, 520));
        QCOMPARE(header->sectionSize(3), 311);
        QCOMPARE(header->visualIndex(4), 1);
        QCOMPARE(header->logicalIndex(2), 1);
    }

    // Digits typed into a date box are taken after Ctrl+A (the whole date) and after a click on a
    // part (that part).
    void digitsTypedIntoADateBox()
    {
        show(1);
        auto *from = child<QDateEdit>("edtDataInicial");
        // A known date, so that the typed digits replace different values.
        from->setDate({2026, 3, 1});
        from->setFocus();
        // Ctrl+A selects the whole date, so 17122026 fills day, month and year: 17/12/2026.
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(from, "17122026");
        QCOMPARE(from->date(), QDate(2026, 12, 17));
        auto *text = from->findChild<QLineEdit *>();
        const QFontMetrics metrics = text->fontMetrics();
        // x of the month's first digit in dd/MM/yyyy: the width of "17/" plus half a digit.
        const int month = metrics.horizontalAdvance(QStringLiteral("17/")) + metrics.horizontalAdvance(u'1') / 2;
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(month + 3, text->height() / 2));  // on the month
        // Typing 05 replaces only the month, giving 17/05/2026.
        QTest::keyClicks(from, "05");
        QCOMPARE(from->date(), QDate(2026, 5, 17));
    }

    // Column widths are kept per language: widths fitted to Portuguese captions never clip the
    // English ones of the next session, and each language gets its own back.
    void columnWidthsPerLanguage()
    {
        // Languages 1 and 3 are Portuguese and English, as in the data rows of
        // defaultSizeAndCaptionsInEachLanguage.
        LanguageDispatcher dispatcher;
        auto section = [&] { return child<ui::DataGrid>("cxGridPendentes")->view()->horizontalHeader()->sectionSize(3); };
        show(1);
        // 37 is saved for language 1 only.
        child<ui::DataGrid>("cxGridPendentes")->view()->horizontalHeader()->resizeSection(3, 37);
        window.reset();
        dispatcher.setActiveLanguage(3);
        show(1);
        // Language 3 does not take language 1's 37.
        QVERIFY(section() != 37);
        child<ui::DataGrid>("cxGridPendentes")->view()->horizontalHeader()->resizeSection(3, 211);
        window.reset();
        dispatcher.setActiveLanguage(1);
        show(1);
        // Language 1 gets its 37 back, not language 3's 211.
        QCOMPARE(section(), 37);
        window.reset();
        dispatcher.setActiveLanguage(3);
        show(1);
        QCOMPARE(section(), 211);
    }

    // In each language the default window shows every column of the pending list on a 1366x768
    // screen, and no column cuts its caption.
    void defaultSizeAndCaptionsInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Portuguese") << 1;
        QTest::newRow("Spanish") << 2;
        QTest::newRow("English") << 3;
    }
    void defaultSizeAndCaptionsInEachLanguage()
    {
        QFETCH(int, language);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        show(1);
        // The window must fit within 1366 pixels of width and 768 - 40 pixels of height.
        QVERIFY(window->width() <= 1366 && window->height() <= 768 - 40);
        // The calendar speaks the language too.
        const QLocale calendar = child<QDateEdit>("edtDataInicial")->calendarWidget()->locale();
        // Language 1 maps to Portuguese, 2 to Spanish and 3 to English.
        QCOMPARE(calendar.language(), language == 1 ? QLocale::Portuguese : language == 2 ? QLocale::Spanish : QLocale::English);
        for (const char *name : {"cxGridPendentes", "cxGridInconsistentes", "cxGridEnviados"}) {
            QHeaderView *header = child<ui::DataGrid>(name)->view()->horizontalHeader();
            for (int c = 0; c < header->count(); ++c) {
                const QString caption = header->model()->headerData(c, Qt::Horizontal).toString();
                // Each section must be at least its caption's text width plus 8 pixels.
                QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(caption) + 8,
                         qPrintable(QStringLiteral("%1: %2").arg(name, caption)));
            }
        }
        QTableView *pending = child<ui::DataGrid>("cxGridPendentes")->view();
        int width = 0;
        // Every column but the last counts at full width; the last counts only its caption's text
        // width.
        for (int c = 0; c < pending->horizontalHeader()->count() - 1; ++c)
            width += pending->horizontalHeader()->sectionSize(c);
        const int last = pending->horizontalHeader()->count() - 1;
        const QString lastCaption = pending->model()->headerData(last, Qt::Horizontal).toString();
        width += pending->horizontalHeader()->fontMetrics().horizontalAdvance(lastCaption);
        // The total must fit the viewport minus a vertical scroll bar's width.
        QVERIFY2(width <= pending->viewport()->width() - pending->verticalScrollBar()->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(pending->viewport()->width())));
    }
};

QTEST_MAIN(RoutingWindowTest)
#include "tst_routing_window.moc"
