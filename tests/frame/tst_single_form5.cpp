/*
 * Tests the keyboard and close handling of the TF_Single_Form5 base window through ProbeWindow.
 * ProbeWindow puts two line edits, a plain-text edit and a 2-by-3 grid in the work layout, counts
 * close events and can refuse them. Each test shows the window and waits until it is active, so
 * key clicks reach the focused widget. Return moves focus to the next control in a line edit, adds
 * a line in a multi-line edit, and steps to the next column in a grid, wrapping at the end. Esc
 * and the "B_Sair" button both go through closeEvent.
 */
#include "frame/TF_Single_Form5.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace norda;

namespace {

// A working window whose close handling is observable and can refuse the close.
class ProbeWindow : public TF_Single_Form5 {
public:
    ProbeWindow()
    {
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        grid = new QTableView(this);
        // The model is parented to the grid, so it is destroyed with it.
        grid->setModel(new QStandardItemModel(2, 3, grid));
        // Widgets are added in this order, and the Return test relies on second following first.
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second), static_cast<QWidget *>(memo),
                           static_cast<QWidget *>(grid)})
            workLayout()->addWidget(w);
    }
    QLineEdit *first;
    QLineEdit *second;
    QPlainTextEdit *memo;
    QTableView *grid;
    // Counts every close attempt, whether refused or not.
    int closeRequests = 0;
    bool refuseClose = false;

protected:
    // Ignoring the event keeps the window open. Otherwise the base class decides.
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        if (refuseClose)
            event->ignore();
        else
            TF_Single_Form5::closeEvent(event);
    }
};

// Key events reach a widget only in an active window. A failed wait is recorded, but it returns
// only from this helper.
void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class SingleForm5Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Esc reaches the window's own close handling exactly as "&Sair" does, refusal included.
    void escClosesLikeSair_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("Sair") << false << false;
        QTest::newRow("Esc") << true << false;
        QTest::newRow("Sair refused") << false << true;
        QTest::newRow("Esc refused") << true << true;
    }
    void escClosesLikeSair()
    {
        QFETCH(bool, escape);
        QFETCH(bool, refuse);
        ProbeWindow window;
        window.refuseClose = refuse;
        showActive(&window);
        window.first->setFocus();
        if (escape)
            QTest::keyClick(window.first, Qt::Key_Escape);
        else
            window.findChild<QToolButton *>(QStringLiteral("B_Sair"))->click();
        // Exactly one close request shows that Esc is not handled twice on its way to the window.
        QCOMPARE(window.closeRequests, 1);
        // The window stays visible exactly when the close was refused.
        QCOMPARE(window.isVisible(), refuse);
    }

    void enterInLineEditMovesToNextControl()
    {
        ProbeWindow window;
        showActive(&window);
        window.first->setFocus();
        QTest::keyClick(window.first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.second);
        // Return moves focus without changing the text.
        QVERIFY(window.first->text().isEmpty());
    }

    void enterInMultiLineEditAddsLine()
    {
        ProbeWindow window;
        showActive(&window);
        window.memo->setFocus();
        QTest::keyClicks(window.memo, QStringLiteral("a"));
        QTest::keyClick(window.memo, Qt::Key_Return);
        QTest::keyClicks(window.memo, QStringLiteral("b"));
        QCOMPARE(window.memo->toPlainText(), QStringLiteral("a\nb"));
        // In the multi-line edit, Return inserts a line break and focus stays put.
        QCOMPARE(QApplication::focusWidget(), window.memo);
    }

    void enterInGridMovesColumnAndWraps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("middle") << 1 << 2;
        // From the last column (2), Return wraps to column 0 of the same row.
        QTest::newRow("last wraps to first") << 2 << 0;
    }
    void enterInGridMovesColumnAndWraps()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        ProbeWindow window;
        showActive(&window);
        window.grid->setFocus();
        window.grid->setCurrentIndex(window.grid->model()->index(1, from));
        QTest::keyClick(window.grid, Qt::Key_Return);
        QCOMPARE(window.grid->currentIndex(), window.grid->model()->index(1, to));
        QCOMPARE(QApplication::focusWidget(), window.grid);
    }
};

QTEST_MAIN(SingleForm5Test)
#include "tst_single_form5.moc"
