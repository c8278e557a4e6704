// When an order was registered as sent ("Enviado em" on "Enviados"): a registration stamps the
// register row, a re-send from the window moves the stamp of the orders it sent only, a rename of
// the row's file keeps it, and the grid shows it in the window's date-time format (empty for a row
// registered before the register kept the time).

#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/FormatSettings.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QDateEdit>
#include <QFile>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace norda;
using Kind = ui::Dialogs::Kind;

// Each test function gets a fresh database, fixture, export folder and scripted dialogs from init;
// the window is built by the test itself, only after its rows are prepared.
class SentOnTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;

    // Reads the stamp as stored in the register row, so checks see the database value rather than
    // the grid's text.
    static QVariant sentOn(int order)
    {
        return db::Statement(QStringLiteral("SELECT data_envio FROM norda_ven.pedido_integracao WHERE sequencial_pedido = :p"))
            .bind(QStringLiteral("p"), order)
            .scalar();
    }

    // An empty stamp writes SQL NULL, the state of a row registered before the register kept the
    // time; any other stamp is quoted as a literal, such as the ISO text of the test's fixed time.
    void setSentOn(int order, const QString &stamp) const
    {
        fixture->exec(QStringLiteral("UPDATE norda_ven.pedido_integracao SET data_envio = %1 WHERE sequencial_pedido = %2")
                          .arg(stamp.isEmpty() ? QStringLiteral("NULL") : u'\'' + stamp + u'\'')
                          .arg(order));
    }

    // The text the "Enviados" grid shows for the order under "Enviado em".
    QString shownSentOn(int order) const
    {
        auto *grid = window->findChild<ui::DataGrid *>(QStringLiteral("cxGridEnviados"));
        QAbstractItemModel *model = grid->view()->model();
        // The column is found by its header text, not its position; if no header matches it stays
        // -1, the row loop never runs and the result is "(no row)".
        int column = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == u"Enviado em")
                column = c;
        // Rows are matched on the text of column 1 against the order number, so a missing order
        // also gives "(no row)".
        for (int row = 0; row < model->rowCount() && column >= 0; ++row)
            if (model->index(row, 1).data().toString() == QString::number(order))
                return model->index(row, column).data().toString();
        return QStringLiteral("(no row)");
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
        // The export fixture SQL runs on top of the fresh database; QVERIFY stops init if the file
        // cannot be opened.
        QFile exportFixture(QStringLiteral(EXPORT_DATA "/fixture.sql"));
        QVERIFY(exportFixture.open(QIODevice::ReadOnly));
        database->exec(QString::fromUtf8(exportFixture.readAll()));
        folder = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }
    void cleanup()
    {
        // The window goes first, while the database, fixture and dialogs it may still use exist;
        // the folder goes last.
        window.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
        folder.reset();
    }

    void resendMovesTheSendDate()
    {
        fixture->addExportOrders(1);
        for (int order = 101; order <= 104; ++order)
            fixture->registerSent(order, QStringLiteral("E"), QStringLiteral("ANTIGO.txt"));
        // The export path points at the temporary folder, so the re-send writes its file there and
        // not anywhere shared.
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%1'").arg(folder->path()));
        // A registration stamps the row with the time of its transaction.
        QCOMPARE(db::Statement(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao"
                                              " WHERE data_envio BETWEEN localtimestamp - interval '1 minute'"
                                              " AND localtimestamp + interval '1 second'"))
                     .scalar()
                     .toInt(),
                 4);
        // A fixed stamp with non-zero seconds lets the display check show that seconds are kept.
        const QDateTime earlier(QDate(2026, 1, 2), QTime(8, 30, 15));
        for (int order : {101, 103, 104})
            setSentOn(order, earlier.toString(Qt::ISODate));
        setSentOn(102, {});  // registered before the register kept the time

        // A rename of the file at placement is the same send; writing the state again is a new one.
        fixture->exec("UPDATE norda_ven.pedido_integracao SET nome_arquivo = 'ANTIGO(1).txt' WHERE sequencial_pedido = 104");
        QCOMPARE(sentOn(104).toDateTime(), earlier);
        // Writing the state again, even to the same value, restamps the row; the stamp is then set
        // back so that order 104 starts the window part like 103.
        fixture->exec("UPDATE norda_ven.pedido_integracao SET nome_arquivo = 'ANTIGO.txt', situacao_integracao = 'E'"
                      " WHERE sequencial_pedido = 104");
        QVERIFY(sentOn(104).toDateTime() > earlier);
        setSentOn(104, earlier.toString(Qt::ISODate));

        fixture->exec(QStringLiteral("SELECT norda.pkg_norda_set_empresa(1)"));
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The period comes from the fixture so that all four registered orders fall inside the
        // search.
        window->findChild<QDateEdit *>(QStringLiteral("edtDataInicial"))->setDate(test::RoutingFixture::periodStart());
        window->findChild<QDateEdit *>(QStringLiteral("edtDataFinal"))->setDate(test::RoutingFixture::periodEnd());
        auto *lists = window->findChild<QTabWidget *>(QStringLiteral("pgPedidos"));
        // The sent tab is made current before the search so that the "Enviados" grid read by
        // shownSentOn is filled.
        lists->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("tabPedidoEnviado")));
        window->findChild<QToolButton *>(QStringLiteral("B_Localizar"))->click();
        const QString earlierShown = FormatSettings::current().formatDateTime(earlier);
        // Pins the window's format: day/month/year, then 24-hour time with seconds, so 08:30:15 on
        // the fixed day shows exactly as this literal.
        QCOMPARE(earlierShown, QStringLiteral("02/01/2026 08:30:15"));
        QCOMPARE(shownSentOn(101), earlierShown);
        QCOMPARE(shownSentOn(102), QString());

        // Re-send 101 and 102: their stamps move, the others keep theirs.
        db::Dataset *sent = window->Q_PedidosEnviados;
        for (int order : {101, 102}) {
            // locate makes the found order the current record, and recNo then points setValue at
            // it.
            QVERIFY(sent->locate("SEQUENCIAL_PEDIDO", order));
            sent->setValue(sent->recNo(), "SELECIONADO", 1);
        }
        // The database clock at whole seconds is taken, because the stamp comes from the server's
        // clock and not the test machine's.
        const QDateTime before = db::Statement(QStringLiteral("SELECT localtimestamp(0)")).scalar().toDateTime();
        (*dialogs)->questionAnswers = {true};
        window->findChild<QToolButton *>(QStringLiteral("B_Gerar"))->click();
        QCOMPARE((*dialogs)->texts(Kind::Information).size(), 1);
        QVERIFY((*dialogs)->texts(Kind::Error).isEmpty());
        for (int order : {101, 102}) {
            const QDateTime moved = sentOn(order).toDateTime();
            // A moved stamp must lie within a minute after the click; the message prints the value
            // when it does not.
            QVERIFY2(moved >= before && moved <= before.addSecs(60), qPrintable(moved.toString(Qt::ISODate)));
            QCOMPARE(shownSentOn(order), FormatSettings::current().formatDateTime(moved));
        }
        for (int order : {103, 104}) {
            QCOMPARE(sentOn(order).toDateTime(), earlier);
            QCOMPARE(shownSentOn(order), earlierShown);
        }
    }
};

QTEST_MAIN(SentOnTest)
#include "tst_sent_on.moc"
