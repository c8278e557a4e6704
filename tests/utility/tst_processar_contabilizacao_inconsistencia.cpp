/*
 * Qt Test cases for the TF_ProcessarContabilizacaoInconsistencia window. Each test gets a fresh
 * TestDatabase in init, which cleanup drops. It seeds company 7 and its inconsistency rows through
 * inconsistencies(), then builds the window and checks its grid, total label, report fields, PDF
 * output and print preview. The PDF cases are data-driven: the page count returned by
 * gravaRelatorioPdf must match the count found in the written file, and whether it exceeds one
 * must match the row's expectation.
 */
#include "TestDatabase.h"
#include "frame/FormatSettings.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "utility/TF_ProcessarContabilizacaoInconsistencia.h"

#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace norda;
using Kind = ui::Dialogs::Kind;

class ProcessarContabilizacaoInconsistenciaTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // Created once for the test object and shared by every test; reportToPdf writes relatorio.pdf
    // again for each data row, overwriting the previous one.
    QTemporaryDir dir;

    // Inconsistencies listed for this connection: `count` rows, the first with a long error text.
    void inconsistencies(int count, int longTextSize = 300) const
    {
        // Company 7 is inserted and selected with pkg_norda_set_empresa, so the window's queries
        // see the rows inserted next.
        database->exec(QStringLiteral(
            "INSERT INTO norda_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Frigorífico Sertão Ltda');"
            "SELECT norda.pkg_norda_set_empresa(7);"));
        // Dates cycle over three days through n % 3 (n=1 gives 2 March, n=2 gives 3 March, n=3
        // gives 1 March), which makes key 3 the first row by date and key 1 the second. The long
        // text repeats an 18-character phrase longTextSize / 18 + 1 times: 300 gives 17 repeats,
        // 306 characters. %1 takes count and %2 takes longTextSize, in the order of the arg calls.
        database->exec(QStringLiteral(
            "INSERT INTO norda_fis.inconsistencia_contabilizacao"
            " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
            " SELECT 7, DATE '2026-03-01' + (n % 3), n, 'NF', 'DOC-' || n,"
            "        CASE WHEN n = 1 THEN repeat('conta inexistente ', %2 / 18 + 1)"
            "             ELSE 'Centro de custo inválido' END"
            "   FROM generate_series(1, %1) n").arg(count).arg(longTextSize));
    }

    static int pdfPages(const QByteArray &pdf)
    {
        // Requiring a newline, blank or '>' after "/Type /Page" leaves out "/Type /Pages", the
        // page tree node, so only real pages are counted.
        return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
    }

private Q_SLOTS:
    // Every test starts from a new database, so rows inserted by one test never reach the next.
    void init() { database = std::make_unique<test::TestDatabase>(); }
    void cleanup() { database.reset(); }

    void listsInconsistencies()
    {
        inconsistencies(3);
        TF_ProcessarContabilizacaoInconsistencia window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        auto *imprime = window.findChild<QToolButton *>(QStringLiteral("B_Imprime"));
        QCOMPARE(imprime->text(), QStringLiteral("&Imprime"));
        QCOMPARE(imprime->toolTip(), QStringLiteral("Imprimir o relatório"));

        auto *grid = window.findChild<ui::DataGrid *>(QStringLiteral("cxGrid1DBTableView1"));
        QStringList captions;
        for (const ui::DataGrid::Column &column : grid->columns())
            captions << column.caption;
        QCOMPARE(captions, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
        // Zero-based, so column 4 is Documento.
        QCOMPARE(grid->view()->columnWidth(4), 146);
        // The label has no blank after the colon.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("LabelTotal"))->text(), QStringLiteral("Total:3"));

        // Ordered by date; the grid shows 250 characters of the error, the report gets it whole.
        const db::Dataset &rows = *window.Q_Inconsistencia;
        QCOMPARE(rows.value(0, QStringLiteral("CHAVE")).toInt(), 3);
        QCOMPARE(rows.value(1, QStringLiteral("CHAVE")).toInt(), 1);
        QCOMPARE(rows.value(1, QStringLiteral("DESCRICAO")).toString().size(), 250);
        QVERIFY(rows.value(1, QStringLiteral("DESCRICAO_ERRO")).toString().size() > 300);

        QCOMPARE(window.sEmpresaContabil, QStringLiteral("FRIGORÍFICO SERTÃO LTDA"));
        const QString hoje = FormatSettings::current().formatDate(dataHoraServidor().date());
        // With no period chosen, the period runs from the server's current date to the same date,
        // formatted by the current FormatSettings.
        QCOMPARE(window.sPeriodoContabil, hoje + QStringLiteral(" a ") + hoje);

        // Filtering CHAVE on 2 leaves one of the three rows, and the total label follows the
        // filter.
        grid->setUserFilter(QStringLiteral("CHAVE"), QStringLiteral("2"));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("LabelTotal"))->text(), QStringLiteral("Total:1"));
    }

    // The report goes to a PDF without a printer; long error texts and many rows take pages.
    void reportToPdf_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("longTextSize");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("empty list") << 0 << 0 << false;
        QTest::newRow("few rows") << 3 << 300 << false;
        QTest::newRow("many rows") << 150 << 300 << true;
        QTest::newRow("one text longer than a page") << 1 << 40000 << true;
    }
    void reportToPdf()
    {
        QFETCH(int, rows);
        QFETCH(int, longTextSize);
        QFETCH(bool, severalPages);
        // With zero rows, even company 7 is not inserted, so the report is built from an empty
        // list.
        if (rows > 0)
            inconsistencies(rows, longTextSize);
        TF_ProcessarContabilizacaoInconsistencia window;
        const QString path = dir.filePath(QStringLiteral("relatorio.pdf"));
        const int pages = window.gravaRelatorioPdf(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdfPages(pdf), pages);
        QCOMPARE(pages > 1, severalPages);
    }

    void imprimeOpensPreviewOnA4()
    {
        inconsistencies(2);
        ui::ScopedScriptedDialogs dialogs;
        const QString path = dir.filePath(QStringLiteral("preview.pdf"));
        QPageLayout layout;
        // The scripted preview records the layout the window set on the printer before any change.
        // It then sends the output to a PDF file and runs the paint callback, so a non-empty file
        // proves the report was painted.
        dialogs->onPrintPreview = [&](QPrinter *printer, const ui::Dialogs::PaintDocument &paint) {
            layout = printer->pageLayout();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            paint(printer);
        };
        TF_ProcessarContabilizacaoInconsistencia window;
        window.findChild<QToolButton *>(QStringLiteral("B_Imprime"))->click();
        QCOMPARE(dialogs->calls.size(), 1);
        QCOMPARE(dialogs->calls[0].kind, Kind::PrintPreview);
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
        // 6.35 mm and 19.05 mm are a quarter inch and three quarters of an inch.
        QCOMPARE(margins.left(), 6.35);
        QCOMPARE(margins.bottom(), 19.05);
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(ProcessarContabilizacaoInconsistenciaTest)
#include "tst_processar_contabilizacao_inconsistencia.moc"
