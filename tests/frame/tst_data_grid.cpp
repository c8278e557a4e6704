/*
 * Exercises a data grid bound to a dataset: how cells are shown and formatted, how the user's sort
 * and filter order the rows, group headers with totals, check-box marks, row colours, the link
 * between the grid and the dataset cursor, and grid texts read from a translation file. Each test
 * starts from a fresh test database, a dataset over a fixed four-row query, and a grid whose
 * columns are set before the dataset is attached and opened; cleanup destroys them in reverse.
 * Tests address cells by dataset row and let cell find where that row is shown, since sorting and
 * filtering move it.
 */
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "frame/TDataModule_Library.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/GridTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace norda;

namespace {

// Four rows whose zero-based dataset row is codigo minus one. Row 3 has a null date, and only row
// 2 starts marked, which the check-box and range tests rely on. The accented names test collation
// and case-insensitive filtering.
const QString ordersSql = QStringLiteral(
    "SELECT * FROM (VALUES"
    " (1, 'Banana nanica', 1234.5::float8, DATE '2026-03-01', 0),"
    " (2, 'Maçã', 10::float8, DATE '2026-01-15', 0),"
    " (3, 'Abacaxi', 99.99::float8, DATE '2026-02-10', 1),"
    " (4, 'Ananás', 500::float8, NULL::date, 0)"
    ") t(codigo, nome, valor, data, selecionado) ORDER BY codigo");

} // namespace

class DataGridTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<db::Dataset> orders;
    std::unique_ptr<ui::DataGrid> grid;

    // The model the view displays; its rows follow the user's sort and filter, so row numbers here
    // are display positions, not dataset rows.
    QAbstractItemModel *model() const { return grid->view()->model(); }
    // Scans the display positions and maps each back with datasetRow on column 0. It returns the
    // first match, or an invalid index when the row is filtered out. Example: sorted by Nome
    // ascending, the display order is 2, 3, 0, 1, so cell(1, c) is model row 3.
    QModelIndex cell(int datasetRow, int column) const
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            if (grid->datasetRow(model()->index(r, 0)) == datasetRow)
                return model()->index(r, column);
        return {};
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        orders = std::make_unique<db::Dataset>(QStringLiteral("Q_Pedidos"), ordersSql);
        grid = std::make_unique<ui::DataGrid>();
        // Each entry gives the field, caption, width, display format and whether the column is a
        // check box; the uncaptioned 20-wide first column shows SELECIONADO as a check box.
        grid->setColumns({{QStringLiteral("SELECIONADO"), QString(), 20, {}, true},
                          {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), 120},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 0, QStringLiteral("##,##0.00")},
                          {QStringLiteral("DATA"), QStringLiteral("Data")}});
        // The grid is bound before open, so it is already attached when the rows arrive.
        grid->setDataset(orders.get());
        orders->open();
    }
    void cleanup()
    {
        // Reverse order of creation: the grid holds a raw pointer to orders, so it goes first, and
        // the dataset goes before the test database.
        grid.reset();
        orders.reset();
        database.reset();
    }

    void cells()
    {
        QCOMPARE(model()->rowCount(), 4);
        QCOMPARE(model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        // 1234.5 with format ##,##0.00 shows with a dot for thousands and a comma for decimals;
        // numbers are right-aligned and text is not.
        QCOMPARE(cell(0, 3).data().toString(), QStringLiteral("1.234,50"));
        QCOMPARE(cell(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
        QCOMPARE(cell(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::Alignment());
        // Dates show as dd/MM/yyyy and the null date of row 3 as empty text; row 2's selecionado
        // of 1 shows as checked.
        QCOMPARE(cell(1, 4).data().toString(), QStringLiteral("15/01/2026"));
        QCOMPARE(cell(3, 4).data().toString(), QString());
        QCOMPARE(cell(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(grid->view()->columnWidth(2), 120);

        // A new format applies at once: 0 keeps no decimals, so 1234.5 rounds to 1235.
        grid->setDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("0"));
        QCOMPARE(cell(0, 3).data().toString(), QStringLiteral("1235"));
    }

    // Exact numbers beyond a double's digits: the group headers sum them digit for digit (with
    // the doubles among them) and the grid orders them exactly; doubles alone sum as doubles.
    void exactNumbersInGroupsAndOrder()
    {
        // The numeric literals go past 2^53 = 9007199254740992, beyond which doubles cannot tell
        // neighbouring values apart, so 993, 993.25 and 993.5 would not order reliably as doubles.
        // aproximado is float8, and row 5 is null in both.
        db::Dataset numbers(QStringLiteral("Q_Numeros"), QStringLiteral(
            "SELECT * FROM (VALUES (1, 'A', 9007199254740993.5, 0.1::float8), (2, 'A', 0.01, 0.2::float8),"
            " (3, 'B', 9007199254740993.25, 1::float8), (4, 'B', 9007199254740993, 2::float8),"
            " (5, 'A', NULL, NULL)) t(codigo, grupo, valor, aproximado) ORDER BY codigo"));
        ui::DataGrid numbersGrid;
        numbersGrid.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                                {QStringLiteral("GRUPO"), QStringLiteral("Grupo")},
                                {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                                {QStringLiteral("APROXIMADO"), QStringLiteral("Aproximado")}});
        numbersGrid.setDataset(&numbers);
        numbers.open();
        numbersGrid.view()->sortByColumn(2, Qt::AscendingOrder);
        // Ascending by VALOR puts the null first, then 0.01 (row 1), ...993 (row 3), ...993.25
        // (row 2) and ...993.5 (row 0).
        QCOMPARE(numbersGrid.rowsInDisplayOrder(), (QList<int>{4, 1, 3, 2, 0}));

        numbersGrid.setGroupingEnabled(true);
        // Two totals on the same field, one with its own format, and one on the float8 field; each
        // becomes a labelled part of the header text.
        numbersGrid.setGroupTotals({{QStringLiteral("VALOR"), QStringLiteral("Soma")},
                                    {QStringLiteral("VALOR"), QStringLiteral("Com formato"), QStringLiteral(",0.00")},
                                    {QStringLiteral("APROXIMADO"), QStringLiteral("Aproximado")}});
        numbersGrid.groupBy(QStringLiteral("GRUPO"));
        QAbstractItemModel *grouped = numbersGrid.view()->model();
        QStringList headers;
        // Group header rows map to no dataset row, so datasetRow is negative for them.
        for (int r = 0; r < grouped->rowCount(); ++r)
            if (numbersGrid.datasetRow(grouped->index(r, 0)) < 0)
                headers << grouped->index(r, 0).data().toString();
        // Group A: 9007199254740993.5 + 0.01 = 9007199254740993.51, with the null row adding
        // nothing, and 0.1 + 0.2 shown as 0,3. Group B: ...993.25 + ...993 = 18014398509481986.25,
        // and 1 + 2 = 3.
        QCOMPARE(headers, (QStringList{
            QStringLiteral("Grupo: A  —  Soma: 9007199254740993,51  ·  Com formato: 9.007.199.254.740.993,51"
                           "  ·  Aproximado: 0,3"),
            QStringLiteral("Grupo: B  —  Soma: 18014398509481986,25  ·  Com formato: 18.014.398.509.481.986,25"
                           "  ·  Aproximado: 3")}));
    }

    void rowsInDisplayOrder_data()
    {
        QTest::addColumn<QString>("filterField");
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QList<int>>("rows");
        // A sort column of -1 leaves dataset order.
        QTest::newRow("dataset order") << "" << "" << -1 << Qt::AscendingOrder << QList<int>{0, 1, 2, 3};
        // Descending by VALOR: 1234.5, 500, 99.99, 10.
        QTest::newRow("by number, descending") << "" << "" << 3 << Qt::DescendingOrder << QList<int>{0, 3, 2, 1};
        // Ascending by DATA: the null date of row 3 comes first, then January, February and March.
        QTest::newRow("by date, null first") << "" << "" << 4 << Qt::AscendingOrder << QList<int>{3, 1, 2, 0};
        // Abacaxi, Ananás, Banana nanica, Maçã: accented letters sort with their base letters.
        QTest::newRow("by text, accents collated") << "" << "" << 2 << Qt::AscendingOrder << QList<int>{2, 3, 0, 1};
        // A substring match regardless of case: only Banana nanica and Ananás contain an.
        QTest::newRow("filter ignores case") << "NOME" << "AN" << -1 << Qt::AscendingOrder << QList<int>{0, 3};
        QTest::newRow("filter and sort") << "NOME" << "an" << 3 << Qt::AscendingOrder << QList<int>{3, 0};
        // The filter matches the formatted text 1.234,50, not the stored 1234.5.
        QTest::newRow("filter on shown text") << "VALOR" << "1.234" << -1 << Qt::AscendingOrder << QList<int>{0};
        // Only 10/02/2026 contains /02/.
        QTest::newRow("filter on date text") << "DATA" << "/02/" << -1 << Qt::AscendingOrder << QList<int>{2};
        QTest::newRow("nothing passes") << "NOME" << "zzz" << 2 << Qt::AscendingOrder << QList<int>{};
    }
    void rowsInDisplayOrder()
    {
        QFETCH(QString, filterField);
        QFETCH(QString, filterText);
        QFETCH(int, sortColumn);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QList<int>, rows);
        grid->view()->sortByColumn(sortColumn, order);
        grid->setUserFilter(filterField, filterText);
        QCOMPARE(grid->rowsInDisplayOrder(), rows);
        QCOMPARE(grid->displayedRowCount(), rows.size());
        // A new search keeps the user's sort and filter.
        orders->open();
        QCOMPARE(grid->rowsInDisplayOrder(), rows);
        // Clearing the filter brings back all four rows while the sort stays.
        grid->clearUserFilter();
        QCOMPARE(grid->displayedRowCount(), 4);
    }

    void filterBoxTyping()
    {
        // The filter bar's column chooser and text box are found by object name, and the column is
        // picked by its caption.
        auto *column = grid->findChild<QComboBox *>(QStringLiteral("filterColumn"));
        auto *text = grid->findChild<QLineEdit *>(QStringLiteral("filterText"));
        QSignalSpy shownChanged(grid.get(), &ui::DataGrid::displayedRowsChanged);
        column->setCurrentIndex(column->findText(QStringLiteral("Nome")));
        // Typing filters as the keys arrive: of the names, only Maçã contains ma, so dataset row 1
        // is left.
        QTest::keyClicks(text, QStringLiteral("MA"));
        QCOMPARE(grid->rowsInDisplayOrder(), QList<int>{1});
        QVERIFY(!shownChanged.isEmpty());
    }

    // Filtering away the row the user stands on keeps the rows that pass, the first time too.
    void filterRemovesCurrentRow()
    {
        // Turns any Qt warning about an invalid index or endRemoveRows into a failure, catching a
        // broken row removal while the current row is filtered away.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Invalid index|endRemoveRows")));
        grid->show();
        // Row 0 (Banana nanica) becomes current. It passes the an filter but not aba, so the
        // second filter removes the current row.
        grid->view()->setCurrentIndex(cell(0, 1));
        QCoreApplication::processEvents();
        grid->setUserFilter(QStringLiteral("NOME"), QStringLiteral("an"));
        QCoreApplication::processEvents();
        QCOMPARE(grid->rowsInDisplayOrder(), (QList<int>{0, 3}));
        grid->setUserFilter(QStringLiteral("NOME"), QStringLiteral("aba"));
        QCoreApplication::processEvents();
        QCOMPARE(grid->rowsInDisplayOrder(), QList<int>{2});
    }

    // A loop that walks the dataset and lets the window repaint visits every row once: the grid
    // following the cursor must not pull the cursor back.
    void cursorWalkWithEventLoop()
    {
        grid->show();
        QList<int> visited;
        // Steps the dataset cursor through every row and processes events after each step so the
        // grid can follow. If the grid moved the cursor back, a row would be visited twice or
        // skipped.
        for (orders->first(); !orders->eof(); orders->next()) {
            visited << orders->recNo();
            QCoreApplication::processEvents();
        }
        QCOMPARE(visited, (QList<int>{0, 1, 2, 3}));
    }

    // A "traducaodevexpress.ini" beside the executable replaces the grids' own texts with those of
    // its second section.
    void translationFileReplacesGridTexts()
    {
        // The file is written inside its own scope so QSettings writes it out on destruction,
        // before the data module is built. It is removed right after that, so the texts must be
        // read when the module is constructed.
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("A_Original/Filtrar:"), QStringLiteral("Filtrar:"));
            ini.setValue(QStringLiteral("B_Traducao/Filtrar:"), QStringLiteral("Buscar en:"));
        }
        TDataModule_Library dataModule;
        QFile::remove(path);
        ui::DataGrid translated;
        QVERIFY(dataModule.cxLocalizerActive);
        // The grid built afterwards takes its label from the B_Traducao section, not from
        // A_Original.
        QVERIFY(!translated.findChildren<QLabel *>().isEmpty());
        QCOMPARE(translated.findChildren<QLabel *>().first()->text(), QStringLiteral("Buscar en:"));
        // Resets the grid texts so grids built later are not translated.
        ui::setGridTexts({});
    }

    void checkBoxEditsMarkInMemory()
    {
        QSignalSpy marks(grid.get(), &ui::DataGrid::markChanged);
        // Sorting by Nome first makes display order and dataset order differ, so each edit must
        // reach the right dataset row.
        grid->view()->sortByColumn(2, Qt::AscendingOrder);
        QVERIFY(cell(1, 0).flags() & Qt::ItemIsUserCheckable);
        QVERIFY(!(cell(1, 2).flags() & Qt::ItemIsUserCheckable));
        // Row 1 goes from 0 to checked and row 2 from 1 to unchecked; each emits markChanged with
        // its dataset row.
        QVERIFY(model()->setData(cell(1, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model()->setData(cell(2, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(orders->value(1, QStringLiteral("SELECIONADO")).toInt(), 1);
        QCOMPARE(orders->value(2, QStringLiteral("SELECIONADO")).toInt(), 0);
        QCOMPARE(cell(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(marks.size(), 2);
        QCOMPARE(marks[0][0].toInt(), 1);
        QCOMPARE(marks[1][0].toInt(), 2);
        // Marks are not text: nothing else is editable.
        QVERIFY(!model()->setData(cell(1, 2), QStringLiteral("x"), Qt::EditRole));
        // Reopening re-reads the query and the mark set above is gone: marks live only in memory.
        orders->open();
        QCOMPARE(orders->value(1, QStringLiteral("SELECIONADO")).toInt(), 0);
    }

    void rowColourExceptHighlightedRow()
    {
        // Rows whose VALOR is over 100 get red text, and an invalid QColor means no colour. Row 0
        // (1234.5) is red; row 1 (10) is not.
        grid->setRowTextColor([this](int row) {
            return orders->value(row, QStringLiteral("VALOR")).toDouble() > 100 ? QColor(Qt::red) : QColor();
        });
        QCOMPARE(cell(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!cell(1, 2).data(Qt::ForegroundRole).isValid());
        // The current row drops its colour, and making a row current also moves the dataset cursor
        // to it.
        grid->view()->setCurrentIndex(cell(0, 2));
        QCoreApplication::processEvents();
        QVERIFY(!cell(0, 2).data(Qt::ForegroundRole).isValid());
        QCOMPARE(orders->recNo(), 0);
        // Moving to row 3 gives row 0 its red back and moves the cursor to 3.
        grid->view()->setCurrentIndex(cell(3, 1));
        QCoreApplication::processEvents();
        QCOMPARE(cell(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(orders->recNo(), 3);
    }

    void datasetCursorMovesGrid()
    {
        // Sorted by Nome, dataset row 3 (Ananás) is shown at position 1.
        grid->view()->sortByColumn(2, Qt::AscendingOrder);
        QVERIFY(orders->locate(QStringLiteral("CODIGO"), 4));
        // Polls with the event loop running until the grid's current index follows the cursor that
        // locate moved.
        QTRY_COMPARE(grid->datasetRow(grid->view()->currentIndex()), 3);
        QCOMPARE(grid->view()->currentIndex().row(), 1);
    }

    // Space toggles the marks of the selected rows together: all marked when any was not, all
    // cleared when all were. Shift-click marks the range from the current row, never clears.
    void rangeMarking()
    {
        // The grid is shown and exposed so that visualRect and simulated clicks hit real cell
        // positions.
        grid->resize(600, 300);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QTableView *view = grid->view();
        auto mark = [&](int row) { return orders->value(row, QStringLiteral("SELECIONADO")).toInt(); };
        auto center = [&](int row, int column) { return view->visualRect(cell(row, column)).center(); };

        // Selects dataset rows 1 and 2; with no sort, display rows and dataset rows match. Row 2
        // starts marked and row 1 does not, so the first Space marks both.
        view->selectionModel()->select(QItemSelection(cell(1, 1), cell(2, 1)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE((QList<int>{mark(0), mark(1), mark(2), mark(3)}), (QList<int>{0, 1, 1, 0}));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE((QList<int>{mark(0), mark(1), mark(2), mark(3)}), (QList<int>{0, 0, 0, 0}));

        // Makes row 1 current without touching any mark.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, center(1, 2));
        QCOMPARE(mark(1), 0);  // a plain click on a text cell marks nothing
        // Shift-click on a check box takes the whole range, not the clicked box alone.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, center(3, 0));
        QCOMPARE((QList<int>{mark(0), mark(1), mark(2), mark(3)}), (QList<int>{0, 1, 1, 1}));
        // A shift-click on a text cell of row 2 covers rows 1 to 2, which are already marked, and
        // leaves the marks as they are, since range marking never clears.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, center(2, 3));
        QCOMPARE((QList<int>{mark(0), mark(1), mark(2), mark(3)}), (QList<int>{0, 1, 1, 1}));
        QTest::keyClick(view, Qt::Key_Space);  // the range 1..2 just marked: Space clears it
        QCOMPARE((QList<int>{mark(0), mark(1), mark(2), mark(3)}), (QList<int>{0, 0, 0, 1}));
        // Rows 1 and 2 were all cleared, so Space marks them again.
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE((QList<int>{mark(0), mark(1), mark(2), mark(3)}), (QList<int>{0, 1, 1, 1}));
    }
};

QTEST_MAIN(DataGridTest)
#include "tst_data_grid.moc"
