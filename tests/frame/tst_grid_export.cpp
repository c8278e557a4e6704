/*
 * Tests exporting a grid to an Excel workbook, both through exportaGridExcel and through
 * DataGrid::exportXlsx directly. exportaGridExcel asks for a file name, checks the extension,
 * confirms an overwrite and reports completion through the scripted dialogs. Each test gets a
 * fresh database and a two-row dataset with XML special characters, a null weight and a date
 * before 1900. It also gets a grid with a weight format and an empty temporary directory, which
 * cleanup removes. Written workbooks are checked by their zip signature and, when unzip is
 * available, by reading their XML parts back.
 */
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/GridExport.h"
#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace norda;
using Kind = ui::Dialogs::Kind;

class GridExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<db::Dataset> rows;
    std::unique_ptr<ui::DataGrid> grid;
    std::unique_ptr<QTemporaryDir> dir;

    // Whole file, or empty when it cannot be opened, so a missing file compares like an empty one.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A part of the workbook, read back with unzip (empty when unzip is not installed).
    static QString workbookPart(const QString &path, const QString &part)
    {
        // unzip -p writes the named member to standard output. A failed run or a non-zero exit, as
        // for a missing member, also gives empty.
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
        if (!unzip.waitForFinished() || unzip.exitCode() != 0)
            return {};
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        rows = std::make_unique<db::Dataset>(
            QStringLiteral("Q_Itens"),
            QStringLiteral("SELECT * FROM (VALUES (1, 'Picanha & cia <kg>', 10.5::float8, DATE '2026-03-01'),"
                           " (2, 'Maçã', NULL, DATE '1899-12-31')) t(codigo, nome, peso, data) ORDER BY codigo"));
        grid = std::make_unique<ui::DataGrid>();
        grid->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                          {QStringLiteral("NOME"), QStringLiteral("Descrição")},
                          {QStringLiteral("PESO"), QStringLiteral("Peso"), 0, QStringLiteral("##,##0.000")},
                          {QStringLiteral("DATA"), QStringLiteral("Data")}});
        grid->setDataset(rows.get());
        rows->open();
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        grid.reset();
        rows.reset();
        database.reset();
        // The directory goes last, deleting anything the export wrote.
        dir.reset();
    }

    // Every row goes out, also those the user's filter hides, with texts, numbers and real dates.
    void writesWorkbook_data()
    {
        QTest::addColumn<QString>("name");
        // The extension is accepted in any letter case, and the file keeps its name as given.
        QTest::newRow("lower case") << "itens.xlsx";
        QTest::newRow("upper case") << "ITENS.XLSX";
        QTest::newRow("mixed case") << "Itens.XlSx";
    }
    void writesWorkbook()
    {
        QFETCH(QString, name);
        const QString path = dir->filePath(name);
        ui::ScopedScriptedDialogs dialogs;
        dialogs->fileAnswers << path;
        // This filter hides row 1 from the grid, yet the workbook must still hold both rows.
        grid->setUserFilter(QStringLiteral("NOME"), QStringLiteral("maçã"));
        exportaGridExcel(grid.get());

        // One save dialog with the title and filter shown, then one completion message; no
        // question is asked, as the file is new.
        QCOMPARE(dialogs->calls.size(), 2);
        QCOMPARE(dialogs->calls[0].kind, Kind::SaveFile);
        QCOMPARE(dialogs->calls[0].title, QStringLiteral("Exportar dados do grid"));
        QCOMPARE(dialogs->calls[0].text, QStringLiteral("Excel XLSX (*.xlsx);;Excel XLS (*.xls)"));
        QCOMPARE(dialogs->texts(Kind::Information), QStringList{QStringLiteral("Exportação do grid concluída.")});
        // PK\x03\x04 is the zip local file header signature, and an xlsx workbook is a zip
        // archive.
        QVERIFY(readFile(path).startsWith("PK\x03\x04"));
        // Only the workbook is left in the directory, with no temporary or hidden file beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed: workbook content not read back");
        const QString strings = workbookPart(path, QStringLiteral("xl/sharedStrings.xml"));
        for (const char *text : {"Código", "Descrição", "Peso", "Data", "Picanha &amp; cia &lt;kg&gt;", "Maçã"})
            QVERIFY2(strings.contains(QString::fromUtf8(text)), text);
        const QString sheet = workbookPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        // Spreadsheet dates are day counts from 1899-12-30, so 2026-03-01 becomes that serial. It
        // is stored with a style in cell D2, since row 1 holds the captions.
        const QString serial = QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 3, 1)));
        const QRegularExpression dateCell(QStringLiteral("<c r=\"D2\" s=\"\\d+\"><v>%1</v></c>").arg(serial));
        QVERIFY2(dateCell.match(sheet).hasMatch(), qPrintable(sheet));
        QVERIFY(sheet.contains(QStringLiteral("<c r=\"C2\" s=\"")) && sheet.contains(QStringLiteral("<v>10.5</v>")));
        // Row 3 holds the second record. Its null weight writes no C3 cell at all, and its
        // 1899-12-31 date is written as a shared string.
        QVERIFY(!sheet.contains(QStringLiteral("r=\"C3\"")));  // null weight stays blank
        QVERIFY(sheet.contains(QStringLiteral("<c r=\"D3\" t=\"s\"")));  // before 1900: text
        const QString styles = workbookPart(path, QStringLiteral("xl/styles.xml"));
        // Both the date style and the grid's own ##,##0.000 format are declared.
        QVERIFY(styles.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
        QVERIFY(styles.contains(QStringLiteral("formatCode=\"##,##0.000\"")));
    }

    void refusesOtherFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("csv") << "itens.csv" << "Extensão de arquivo não suportada!";
        QTest::newRow("no extension (default .Null)") << "itens.Null" << "Extensão de arquivo não suportada!";
        QTest::newRow("bare name") << "itens" << "Extensão de arquivo não suportada!";
        // Upper-case .XLS is recognised as the old binary format and gets its own message.
        QTest::newRow("old binary format") << "itens.XLS" << "Formato XLS não suportado; use XLSX.";
    }
    void refusesOtherFormats()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        ui::ScopedScriptedDialogs dialogs;
        dialogs->fileAnswers << dir->filePath(name);
        try {
            exportaGridExcel(grid.get());
            // Reached only when no NordaError was thrown.
            QFAIL("no error");
        } catch (const NordaError &e) {
            QCOMPARE(e.message(), message);
        }
        QVERIFY(dialogs->texts(Kind::Information).isEmpty());
        // Refusal happens before anything is written: no message and no file.
        QVERIFY(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // An existing file is replaced only after a Yes; cancelling the dialog does nothing.
    void existingFileAndCancel_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("replace");
        QTest::newRow("cancelled") << true << false;
        QTest::newRow("kept") << false << false;
        QTest::newRow("replaced") << false << true;
    }
    void existingFileAndCancel()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, replace);
        const QString path = dir->filePath(QStringLiteral("itens.xlsx"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ui::ScopedScriptedDialogs dialogs;
        // With no file answer queued, the save dialog gives no name, which counts as cancelling.
        if (!cancel)
            dialogs->fileAnswers << path;
        // The answer to the overwrite question; it is unused when cancelled.
        dialogs->questionAnswers << replace;
        exportaGridExcel(grid.get());
        QCOMPARE(dialogs->texts(Kind::Question),
                 cancel ? QStringList() : QStringList{QStringLiteral("Arquivo já existe. Deseja substituí-lo?")});
        // Only a replaced file starts with the zip signature; otherwise the bytes old remain.
        QCOMPARE(readFile(path).startsWith("PK"), replace);
        QCOMPARE(dialogs->texts(Kind::Information).size(), replace ? 1 : 0);
    }

    // A failed write leaves neither a partial workbook nor a temporary file behind.
    void failedWriteLeavesNothing()
    {
        // The sem-pasta folder does not exist, so the write fails and exportXlsx throws. The
        // directory must still be empty afterwards, with no folder created.
        const QString path = dir->filePath(QStringLiteral("sem-pasta/itens.xlsx"));
        QVERIFY_THROWS_EXCEPTION(NordaError, grid->exportXlsx(path));
        QVERIFY(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(GridExportTest)
#include "tst_grid_export.moc"
