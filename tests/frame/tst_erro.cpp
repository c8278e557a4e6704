/*
 * Tests how TF_Erro::Translate handles an error. Ordinary messages are translated into the error
 * window. A message with the upper-case CTB_ONLINE marker opens the accounting inconsistency
 * window instead and empties the connection's pending list. Modal runs go through
 * ScopedScriptedDialogs: each test's onModal callback answers the run, and the recorded calls show
 * which windows appeared. Each test gets a fresh test database, so the pending table starts empty.
 */
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/TF_Erro.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

using namespace norda;
using Kind = ui::Dialogs::Kind;

class ErroTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;

    // Row count of a table; the name is concatenated into the SQL, so only fixed names are passed.
    static int count(const QString &table)
    {
        return db::Statement(QStringLiteral("SELECT count(*) FROM ") + table).scalar().toInt();
    }

    // Accounting checks left two inconsistencies pending on this connection.
    void pendingInconsistencies() const
    {
        // Two rows for company 1, which the accounting branch must list and then delete.
        database->exec(QStringLiteral(
            "INSERT INTO norda_fis.inconsistencia_contabil_pendente"
            " (codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES"
            " (1, DATE '2026-03-02', 10, 'NF', '123', 'Conta contábil não informada'),"
            " (1, DATE '2026-03-01', 11, 'NF', '124', 'Centro de custo inválido')"));
    }

    static QString memoText(TF_Erro &erro)
    {
        // The window's message text, taken from the plain text box named Memo1.
        return erro.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    }

private Q_SLOTS:
    void init() { database = std::make_unique<test::TestDatabase>(); }
    void cleanup() { database.reset(); }

    // Any message without the upper-case marker is translated and shown in the error window,
    // keeping the raw text; the accounting list is not touched.
    void messageBranch_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        // A unique-constraint error from the database is replaced by a Portuguese message. The
        // lower-case marker does not count as the marker, so that text shows unchanged.
        QTest::newRow("unique violation")
            << "ERROR:  duplicate key value violates unique constraint \"pk_x\""
            << "Registro duplicado: já existe um registro com estas informações.";
        QTest::newRow("lower-case marker") << "erro ctb_online na contabilização"
                                           << "erro ctb_online na contabilização";
    }
    void messageBranch()
    {
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        pendingInconsistencies();
        ui::ScopedScriptedDialogs dialogs;
        TF_Erro erro;
        QString memoWhenShown;
        // The memo is read during the modal run, so it holds the text the user would see. Only the
        // error window itself is accepted; any other window answers -1.
        dialogs->onModal = [&](QDialog *window) {
            memoWhenShown = memoText(erro);
            return window == &erro ? int(QDialog::Accepted) : -1;
        };
        erro.Translate(nullptr, DatabaseError(raw, QStringLiteral("SELECT 1")));
        QCOMPARE(dialogs->calls.size(), 1);
        QCOMPARE(dialogs->calls[0].kind, Kind::Modal);
        QCOMPARE(memoWhenShown, shown);
        // sMensagemTecnica keeps the raw text while the memo shows the translation.
        QCOMPARE(erro.sMensagemTecnica, raw);
        // The pending list is left as inserted.
        QCOMPARE(count(QStringLiteral("norda_fis.inconsistencia_contabil_pendente")), 2);
    }

    // The marker opens the inconsistency window instead (only when it lists something) and the
    // connection's list is emptied afterwards, also when showing the window fails.
    void accountingBranch_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("showFails");
        QTest::addColumn<int>("windowsShown");
        QTest::newRow("with inconsistencies") << true << false << 1;
        QTest::newRow("none") << false << false << 0;
        QTest::newRow("window fails") << true << true << 1;
    }
    void accountingBranch()
    {
        QFETCH(bool, pending);
        QFETCH(bool, showFails);
        QFETCH(int, windowsShown);
        if (pending)
            pendingInconsistencies();
        ui::ScopedScriptedDialogs dialogs;
        TF_Erro erro;
        QPointer<QDialog> shown;
        int rowsListed = -1;
        dialogs->onModal = [&](QDialog *window) {
            // A QPointer becomes null once the window is deleted, which the release check below
            // relies on.
            shown = window;
            // Counted while the window is open, from its Q_Inconsistencia dataset.
            rowsListed = window->findChild<db::Dataset *>(QStringLiteral("Q_Inconsistencia"))->rowCount();
            if (showFails)
                throw NordaError(QStringLiteral("falha ao mostrar"));
            return int(QDialog::Accepted);
        };
        try {
            // Translate must let the exception from the showing window pass through and still
            // empty the list.
            erro.Translate(nullptr, NordaError(QStringLiteral("ORA-20001: CTB_ONLINE - lançamento inconsistente")));
            QVERIFY(!showFails);
        } catch (const NordaError &e) {
            QVERIFY(showFails);
            QCOMPARE(e.message(), QStringLiteral("falha ao mostrar"));
        }
        // QStringList(n, s) repeats s n times: one window name when the window opened, none
        // otherwise.
        QCOMPARE(dialogs->texts(Kind::Modal),
                 QStringList(windowsShown, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")));
        if (windowsShown)
            QCOMPARE(rowsListed, 2);
        QVERIFY(shown.isNull());  // released
        QVERIFY(erro.sMensagemTecnica.isEmpty());
        // Both the listed inconsistencies and the pending list end up empty, even when showing the
        // window failed.
        QCOMPARE(count(QStringLiteral("norda_fis.inconsistencia_contabilizacao")), 0);
        QCOMPARE(count(QStringLiteral("norda_fis.inconsistencia_contabil_pendente")), 0);
    }

    // Enter in the message text closes the window like "&OK".
    void enterInTextCloses()
    {
        ui::ScopedScriptedDialogs dialogs;
        TF_Erro erro;
        dialogs->onModal = [&](QDialog *window) {
            // Shows and activates the window for real, then presses Return in the memo. The answer
            // is the window's result only if that key closed it.
            window->show();
            QApplication::setActiveWindow(window);
            if (!QTest::qWaitForWindowActive(window))
                return -1;
            QTest::keyClick(window->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")), Qt::Key_Return);
            return window->isVisible() ? -1 : window->result();
        };
        erro.Translate(nullptr, NordaError(QStringLiteral("falha")));
        QCOMPARE(erro.result(), int(QDialog::Accepted));
        QVERIFY(!erro.isVisible());
    }

    void copiarInformacoesTecnicas()
    {
        ui::ScopedScriptedDialogs dialogs;
        TF_Erro erro;
        const QString raw = QStringLiteral("ERROR:  null value in column \"placa\" violates not-null constraint");
        erro.Translate(nullptr, DatabaseError(raw, QString()));
        // Builds the clipboard text from the shown message and the raw one under fixed headings; a
        // not-null violation on placa names the field in upper case.
        erro.Copiarinformaestcnicas1Click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\n"
                                "Campo obrigatório não informado: PLACA.\n"
                                "\n"
                                "****** Mensagem Técnica ******\n")
                     + raw + u'\n');
    }
};

QTEST_MAIN(ErroTest)
#include "tst_erro.moc"
