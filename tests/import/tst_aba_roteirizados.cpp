// The "Roteirizados" tab of the routing window: the returns list, "&Processar Retorno" for a
// Roadnet and a Pathfind company, "Conferir", undo with its refusal and its errors, the stored file and the
// detail window.

#include "ImportFixture.h"
#include "PathfindLines.h"
#include "TestDatabase.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"
#include "routing/import/AbaRoteirizados.h"
#include "routing/import/RetornoRoteirizador.h"
#include "routing/import/TF_MapaRomaneio.h"
#include "routing/import/TF_RoteirizadosDetalhes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace norda;
namespace pf = norda::test::pathfind;
using Kind = ui::Dialogs::Kind;

// Receives the files the tab opens instead of the desktop's default program.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

class AbaRoteirizadosTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;

    ui::ScriptedDialogs &dlg() { return **dialogs; }

    template <typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s in the window", name);
        return found;
    }

    void show(int company)
    {
        fixture->exec(QStringLiteral("SELECT norda.pkg_norda_set_empresa(%1)").arg(company));
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        child<QTabWidget>("pgPedidos")->setCurrentWidget(child<QWidget>("tabPedidoRoteirizado"));
    }

    db::Dataset *list() const { return window->abaRoteirizados->qryRetorno; }

    QList<qint64> listed() const
    {
        QList<qint64> ids;
        for (int row = 0; row < list()->rowCount(); ++row)
            ids << list()->value(row, "ID_RETORNO_ROTEIRIZADOR").toLongLong();
        return ids;
    }

    // Presses "&Processar Retorno", confirming and choosing the file.
    void process(const QByteArray &file)
    {
        dlg().questionAnswers << true;
        dlg().fileAnswers << fixture->writeFile(file);
        child<QToolButton>("B_ProcessarRetorno")->click();
    }

    void undo()
    {
        dlg().questionAnswers << true;
        child<QToolButton>("btnExcluirRota")->click();
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::ImportFixture>(*database);
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }
    void cleanup()
    {
        window.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
    }

    // Returns of the company imported within the period, both ends whatever the time of day; the
    // file button only for a row with a stored file.
    void listsReturnsOfThePeriod()
    {
        const QDate today = dataHoraServidor().date();
        fixture->exec(QStringLiteral(
            "INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao,"
            " nome_arquivo, arquivo) VALUES"
            " (1, 5, localtimestamp::date - 30, 'a.txt', 'x'), (2, 5, localtimestamp::date + time '23:59', 'b.txt', NULL),"
            " (3, 5, localtimestamp::date - 31 + time '23:59', 'c.txt', 'x'), (4, 3, localtimestamp, 'd.txt', 'x')"));
        show(5);
        QCOMPARE(window->edtDataInicial->date(), today.addDays(-30));
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE(listed(), (QList<qint64>{1, 2}));
        auto *file = child<QToolButton>("btnVisualizarArq");
        list()->setRecNo(0);
        QVERIFY(file->isEnabled());
        list()->setRecNo(1);
        QVERIFY(!file->isEnabled());
        QVERIFY(dlg().calls.isEmpty());
    }

    // Every layout with returns has its import (Roadnet, Visilog, Pathfind, Ravex): the button is
    // on for each.
    void processingOnlyWhereAnImporterExists_data()
    {
        QTest::addColumn<int>("company");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Visilog") << 2 << true;
        QTest::newRow("Pathfind") << 3 << true;
        QTest::newRow("Ravex") << 4 << true;
        QTest::newRow("Roadnet") << 5 << true;
    }
    void processingOnlyWhereAnImporterExists()
    {
        QFETCH(int, company);
        QFETCH(bool, enabled);
        show(company);
        auto *button = child<QToolButton>("B_ProcessarRetorno");
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->toolTip() == QStringLiteral("Processar Arquivo de Retorno"), enabled);
    }

    // A good file is imported and listed; a bad one shows the importer window with its list, and
    // the list of returns is refreshed either way. Declining the question or the file dialog ends
    // the action.
    void processesRoadnetReturn()
    {
        show(5);
        child<QToolButton>("B_ProcessarRetorno")->click();  // No
        dlg().questionAnswers << true;
        child<QToolButton>("B_ProcessarRetorno")->click();  // file dialog cancelled
        QCOMPARE(dlg().texts(Kind::OpenFile), QStringList{QStringLiteral("Arquivos de Texto (*.txt *.TXT)")});
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));

        QStringList modal;
        dlg().onModal = [&](QDialog *shown) {
            auto *grid = shown->findChild<ui::DataGrid *>(QStringLiteral("cxGridPendentes"));
            modal << shown->objectName() + u' ' + QString::number(grid->dataset()->rowCount());
            return 0;
        };
        process("ABC1234;1;1;2024-01-01;501;1\nABC1234;1;2;2024-01-01;101;1");
        QCOMPARE(modal, QStringList{QStringLiteral("F_ImportacaoRoadnetRotas 1")});
        QVERIFY(listed().isEmpty());

        auto *lists = child<QTabWidget>("pgPedidos");
        lists->setCurrentWidget(child<QWidget>("tabPedidoPendente"));
        process("ABC1234;1;1;2024-01-01;501;1\nXYZ9876;1;1;2024-01-01;502;2");
        QCOMPARE(modal.size(), 1);
        QCOMPARE(listed().size(), 1);
        QCOMPARE(lists->currentWidget(), child<QWidget>("tabPedidoRoteirizado"));  // where it is listed
        // "&Processar Retorno" ends with the importer's result message.
        const QString report = dlg().texts(Kind::Information).last();
        QCOMPARE(report.section(u'\n', 0, 2),
                 QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1")
                     .arg(fixture->scalar(QStringLiteral("SELECT max(id_retorno_roteirizador) FROM norda_ven.retorno_roteirizador")).toInt()));
        QVERIFY2(report.endsWith(QStringLiteral("\nRomaneios criados: 2\n  Romaneio 2: 1 pedido(s)\n  Romaneio 3: 1 pedido(s)\n"
                                                "Pedidos importados: 2\nInconsistências: 0")),
                 qPrintable(report));
    }

    // "Conferir" previews a return file in a window of its loads and inconsistencies and stores
    // nothing, an unreadable file is told with the import's text; the button is off, saying why,
    // for a planner that returns no file.
    void previewsAReturnFile()
    {
        show(5);
        auto *conferir = child<QToolButton>("btnConferirRetorno");
        QVERIFY(conferir->isEnabled());
        QStringList shown;
        dlg().onModal = [&](QDialog *panel) {
            auto *cargas = panel->findChild<QTableWidget *>(QStringLiteral("cxGridCargas"));
            auto *inconsistencias = panel->findChild<QTableWidget *>(QStringLiteral("cxGridInconsistencias"));
            shown << panel->objectName() + u' ' + QString::number(cargas->rowCount()) + u' '
                    + (cargas->rowCount() > 0 ? cargas->item(0, cargas->columnCount() - 1)->text() : QString()) + u' '
                    + QString::number(inconsistencias->rowCount());
            return 0;
        };
        dlg().fileAnswers << fixture->writeFile("ABC1234;1;1;2024-01-01;501;1\nXYZ9876;1;1;2024-01-01;502;2\n");
        conferir->click();
        dlg().fileAnswers << fixture->writeFile("ABC1234;1;1;2024-01-01;501;1\nABC1234;1;2;2024-01-01;101;1\n");
        conferir->click();
        QCOMPARE(shown, (QStringList{QStringLiteral("F_ConferenciaRetorno 2 501 0"),
                                     QStringLiteral("F_ConferenciaRetorno 0  1")}));
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
        dlg().fileAnswers << fixture->writeFile("ABC1234;1;1;2024-01-01;501.5;1\n");
        conferir->click();
        QCOMPARE(dlg().texts(Kind::Error).last(),
                 QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: Linha 1, campo 5: "
                                "\"501.5\" não é um número de pedido válido."));

        window.reset();
        show(2);
        QVERIFY(!child<QToolButton>("btnConferirRetorno")->isEnabled());
        QVERIFY(!child<QToolButton>("btnConferirRetorno")->toolTip().isEmpty());
    }

    // A Pathfind company's return is read in the file version its parameters say: with trips
    // monitored through the Pathfind API ("P"), the version whose stops carry the idRoute.
    void processesPathfindReturnInTheVersionOfTheCompany_data()
    {
        QTest::addColumn<int>("monitors");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QByteArray>("stop");
        QTest::addColumn<QString>("routeId");
        QTest::newRow("standard") << 0 << "P" << pf::stop("ABC1234", 1, 1, 501) << "-";
        QTest::newRow("monitored by another service") << 1 << "T" << pf::stop("ABC1234", 1, 1, 501) << "-";
        QTest::newRow("monitored through Pathfind")
            << 1 << "P" << pf::monitoredStop("R1", "ID-77", "ABC1234", 1, 1, 501, "POI") << "ID-77";
    }
    void processesPathfindReturnInTheVersionOfTheCompany()
    {
        QFETCH(int, monitors);
        QFETCH(QString, service);
        QFETCH(QByteArray, stop);
        QFETCH(QString, routeId);
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_exportacao_dados = 3,"
                                     " utiliza_monitoramento_viagem = %1, layout_integracao = '%2'"
                                     " WHERE codigo_empresa = 5").arg(monitors).arg(service));
        show(5);
        process(pf::header("ABC1234", "1", "10", "0") + stop);
        QCOMPARE(dlg().texts(Kind::Information),
                 QStringList{QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1\nPasta: %2\nArquivo: RotasRoadnet.txt\n"
                                            "Romaneios criados: 1\n  Romaneio %3: 1 pedido(s)\nPedidos importados: 1\n"
                                            "Inconsistências: 0")
                                 .arg(fixture->scalar(QStringLiteral("SELECT id_retorno_roteirizador FROM norda_ven.retorno_roteirizador")).toInt())
                                 .arg(fixture->folder())
                                 .arg(fixture->scalar(QStringLiteral("SELECT sequencial_romaneio FROM norda_ven.romaneio"
                                                                     " WHERE sequencial_romaneio <> 1234")).toInt())});
        QCOMPARE(listed().size(), 1);
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT coalesce(rota_monitoramento_id, '-') FROM norda_ven.pedido"
                                                " WHERE sequencial_pedido = 501")).toString(),
                 routeId);
    }

    // Undo frees the orders and removes the return; a shipped load makes the database refuse,
    // which the list's reasons tell; an error of the call goes to the error window, not to the
    // refusal message.
    void undoesAndRefuses()
    {
        show(5);
        process("ABC1234;1;1;2024-01-01;501;1\nABC1234;1;2;2024-01-01;502;1\nXYZ9876;1;1;2024-01-01;503;2");
        QCOMPARE(listed().size(), 1);
        const QString title = window->windowTitle();

        fixture->exec(QStringLiteral("UPDATE norda_ven.romaneio SET expedido = 1 WHERE codigo_veiculo = 14"));
        undo();
        QCOMPARE(dlg().calls.last().text,
                 QStringLiteral("A rota não pode ser desfeita, verifique o motivo no campo inconsistências."));
        QCOMPARE(dlg().calls.last().title, title);
        QCOMPARE(listed().size(), 1);
        QVERIFY(list()->value(0, "INCONSISTENCIAS").toString().contains(QStringLiteral("já foi expedido")));

        fixture->exec(QStringLiteral(
            "UPDATE norda_ven.romaneio SET expedido = 0;"
            "ALTER FUNCTION norda_ven.pkg_romaneio_desfazer_roteirizados(numeric) RENAME TO desfazer_original;"
            "CREATE FUNCTION norda_ven.pkg_romaneio_desfazer_roteirizados(p_id_retorno_roteirizador numeric)"
            " RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'desfazer falhou'; END $$;"));
        const qsizetype before = dlg().calls.size();
        undo();
        QCOMPARE(dlg().calls.size(), before + 2);  // the question and the error
        QCOMPARE(dlg().calls.last().kind, Kind::Error);
        QVERIFY(dlg().calls.last().text.contains(QStringLiteral("desfazer falhou")));

        fixture->exec(QStringLiteral(
            "DROP FUNCTION norda_ven.pkg_romaneio_desfazer_roteirizados(numeric);"
            "ALTER FUNCTION norda_ven.desfazer_original(numeric) RENAME TO pkg_romaneio_desfazer_roteirizados;"));
        undo();
        QCOMPARE(dlg().calls.last().text, QStringLiteral("Processo desfazer rota concluído."));
        QVERIFY(listed().isEmpty());
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // A listed return another session has undone meanwhile: the undo says there was nothing to do.
    void undoOfAReturnUndoneElsewhere()
    {
        show(5);
        process("ABC1234;1;1;2024-01-01;501;1\nABC1234;1;2;2024-01-01;502;1");
        QCOMPARE(listed().size(), 1);
        QCOMPARE(routing::import::desfazRetorno(list()->value(0, "ID_RETORNO_ROTEIRIZADOR").toLongLong()),
                 routing::import::ResultadoDesfazer::Desfeito);
        undo();
        QCOMPARE(dlg().calls.last().text, QStringLiteral("A rota já foi desfeita por outra sessão; não há nada a desfazer."));
        QVERIFY(listed().isEmpty());
    }

    // Undo asks nothing on an empty list and is refused for the Ravex layout.
    void undoWithoutRowsOrForRavex()
    {
        fixture->exec(QStringLiteral("INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador,"
                                     " codigo_empresa, data_importacao) VALUES (7, 4, localtimestamp)"));
        show(4);
        for (const char *button : {"btnExcluirRota", "btnDetalhesRota"}) {  // nothing listed yet
            QVERIFY(!child<QToolButton>(button)->isEnabled());
            QCOMPARE(child<QToolButton>(button)->toolTip(), QStringLiteral("Nenhum retorno listado no período."));
        }
        child<QToolButton>("B_Localizar")->click();
        QVERIFY(child<QToolButton>("btnDetalhesRota")->isEnabled());
        // A return without loads: its details have no map to show.
        bool mapEnabled = true;
        dlg().onModal = [&](QDialog *details) {
            details->show();
            mapEnabled = details->findChild<QToolButton *>(QStringLiteral("btnMapaRomaneio"))->isEnabled();
            details->hide();
            return 0;
        };
        child<QToolButton>("btnDetalhesRota")->click();
        QVERIFY(!mapEnabled);
        dlg().calls.clear();
        undo();
        QCOMPARE(dlg().calls.last().text, QStringLiteral("Processo desfazer rota Ravex não permitido."));
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador")).toInt(), 1);
    }

    // The stored file is written under its base name only, into a folder of this process that only
    // its owner may enter, and opened from there.
    void opensStoredFileByBaseName()
    {
        fixture->exec(QStringLiteral(
            "INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao,"
            " nome_arquivo, arquivo) VALUES (1, 5, localtimestamp, '../../tmp/x/Rotas.txt', 'A;1;1;2024-01-01;1;1')"));
        OpenedFiles opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        show(5);
        child<QToolButton>("B_Localizar")->click();
        child<QToolButton>("btnVisualizarArq")->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.urls.size(), 1);
        const QFileInfo file(opened.urls.first().toLocalFile());
        QCOMPARE(file.fileName(), QStringLiteral("Rotas.txt"));
        QFile content(file.filePath());
        QVERIFY(content.open(QIODevice::ReadOnly));
        QCOMPARE(content.readAll(), QByteArray("A;1;1;2024-01-01;1;1"));
        const QFileInfo folder(file.path());
        QVERIFY(folder.path() == QDir::tempPath());
        QCOMPARE(int(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                             | QFile::WriteOther | QFile::ExeOther)),
                 0);
        // Names that are only folders still land in the private folder.
        for (const QString &name : {QStringLiteral(".."), QStringLiteral("/"), QString()})
            QCOMPARE(QFileInfo(routing::import::gravaArquivoRetorno(name, "x")).path(), file.path());
    }

    // The detail window lists the loads of the selected return with their orders below each, in
    // delivery order; a load without a vehicle is listed with empty plate; "ID Ravex" only for
    // layout 4, and gone again for the next return of another layout.
    void detailWindowShowsLoadsAndOrders()
    {
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '/srv/roteiros'"
                                     " WHERE codigo_empresa = 5"));
        show(5);
        process("ABC1234;1;2;2024-01-01;501;1\nABC1234;1;1;2024-01-01;502;1\nXYZ9876;1;1;2024-01-01;503;2");
        QCOMPARE(dlg().fileDirectories, QStringList{"/srv/roteiros"});  // the file dialog opened in the export folder
        fixture->exec(QStringLiteral("UPDATE norda_ven.romaneio SET codigo_veiculo = NULL WHERE codigo_veiculo = 11"));
        QStringList shown;
        dlg().onModal = [&](QDialog *window) {
            window->show();  // what exec() does first: the window reads its return
            window->hide();
            auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("cxGridPedidos"));
            QStringList header;
            for (int c = 0; c < tree->columnCount(); ++c)
                header << tree->headerItem()->text(c);
            shown << header.join(u',');
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem *load = tree->topLevelItem(i);
                auto *orders = qobject_cast<QTableWidget *>(tree->itemWidget(load->child(0), 0));
                QStringList numbers;
                for (int r = 0; r < orders->rowCount(); ++r)
                    numbers << orders->item(r, 0)->text();
                shown << load->text(3) + u':' + numbers.join(u' ');
            }
            return 0;
        };
        list()->setRecNo(0);
        child<QToolButton>("btnDetalhesRota")->click();
        const QStringList roadnet{QStringLiteral("Romaneio,Data Saída,Hora Saída,Placa,Modelo,Proprietário"),
                                  QStringLiteral(":502 501"), QStringLiteral("XYZ9876:503")};
        QCOMPARE(shown, roadnet);
        QCOMPARE(window->abaRoteirizados->F_RoteirizadosDetalhes->lblRetorno->text(),
                 QStringLiteral("Retorno: %1").arg(listed().first()));

        shown.clear();
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_exportacao_dados = 4 WHERE codigo_empresa = 5"));
        window->cmbEmpresaCloseUp();
        child<QToolButton>("B_Localizar")->click();
        child<QToolButton>("btnDetalhesRota")->click();
        QCOMPARE(shown.first(), QStringLiteral("Romaneio,ID Ravex,Data Saída,Hora Saída,Placa,Modelo,Proprietário"));

        shown.clear();
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_exportacao_dados = 5 WHERE codigo_empresa = 5"));
        window->cmbEmpresaCloseUp();
        child<QToolButton>("B_Localizar")->click();
        child<QToolButton>("btnDetalhesRota")->click();
        QCOMPARE(shown, roadnet);
    }

    // "Mapa" shows the selected load's stops in its loading order.
    void detailWindowMapsTheSelectedLoad()
    {
        show(5);
        process("ABC1234;1;2;2024-01-01;501;1\nABC1234;1;1;2024-01-01;502;1\nXYZ9876;1;1;2024-01-01;503;2");
        QStringList mapas;
        dlg().onModal = [&](QDialog *shown) {
            if (auto *mapa = qobject_cast<TF_MapaRomaneio *>(shown)) {
                QStringList paradas;
                for (const auto &parada : mapa->mapa().paradas)
                    paradas << QString::number(parada.pedido);
                mapas << paradas.join(u' ');
                return 0;
            }
            shown->show();
            auto *tree = shown->findChild<QTreeWidget *>(QStringLiteral("cxGridPedidos"));
            tree->setCurrentItem(tree->topLevelItem(0));
            shown->findChild<QToolButton *>(QStringLiteral("btnMapaRomaneio"))->click();
            tree->setCurrentItem(tree->topLevelItem(1)->child(0));
            shown->findChild<QToolButton *>(QStringLiteral("btnMapaRomaneio"))->click();
            shown->hide();
            return 0;
        };
        list()->setRecNo(0);
        child<QToolButton>("btnDetalhesRota")->click();
        QCOMPARE(mapas, (QStringList{QStringLiteral("502 501"), QStringLiteral("503")}));
    }
};

QTEST_MAIN(AbaRoteirizadosTest)
#include "tst_aba_roteirizados.moc"
