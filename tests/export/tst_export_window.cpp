// "&Gerar" on the routing window, offscreen: the SEFAZ check (against the document manager's fake)
// drops the order of a blocked client, the other marked orders are exported in the selected
// company's layout and registered, the list is searched again and one message says what happened.
// A cancel or a refusal keeps the list, its marks and the user's place.

#include "EdocManagerFake.h"
#include "FakeServer.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "frame/LanguageDispatcher.h"
#include "routing/ExportReport.h"
#include "routing/TF_ConferenciaExportacao.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace norda;
using Kind = ui::Dialogs::Kind;

namespace {

const QString kNaoMarcado = QStringLiteral(
    "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.");
const QString kSemPasta = QStringLiteral(
    "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
    "\"Roteirização\". Por favor verifique.");
const QString kConfirma =
    QStringLiteral("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?");

qlonglong count(const QString &sql) { return db::Statement(sql).scalar().toLongLong(); }

} // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<fakes::FakeServer> edoc;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;
    QStringList findings;  // "order kind" of the pre-flight panel, which the tests answer "Exportar assim mesmo"

    QString folder(int company) const { return temp->filePath(QStringLiteral("empresa%1").arg(company)); }
    qsizetype sefazRequests() const
    {
        return edoc->receivedOn(QString::fromLatin1(fakes::EdocManagerFake::path)).size();
    }

    // Orders 101 and 103 of client 1 (enabled at SEFAZ) and 102 of client 3 (not enabled) for the
    // company, of a category that asks for the check; every company has its export folder.
    void orders(int company)
    {
        for (int order : {101, 102, 103})
            fixture->addPendingOrder(order, company);
        fixture->exec(QStringLiteral(
            "UPDATE norda_ven.pedido SET codigo_cliente = 3 WHERE sequencial_pedido = 102;"
            "UPDATE norda_fin.cliente SET cgc = '11222333000181' WHERE codigo_cliente = 1;"
            "UPDATE norda_fin.cliente SET cgc = '22333444000192' WHERE codigo_cliente = 3;"
            "UPDATE norda_fis.empresa SET cgc = '01234567000189';"
            "INSERT INTO norda_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
            " edoc_senha) SELECT codigo_empresa, '127.0.0.1', %1, 'G1', 'edoc', 'senha' FROM norda_fis.empresa;"
            "UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%2/empresa' || codigo_empresa;")
                           .arg(edoc->port())
                           .arg(temp->path()));
    }

    void open(int company)
    {
        fixture->exec(QStringLiteral("SELECT norda.pkg_norda_set_empresa(%1)").arg(company));
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->edtDataInicial->setDate(test::RoutingFixture::periodStart());
        window->edtDataFinal->setDate(test::RoutingFixture::periodEnd());
    }

    void chooseCompany(int company)
    {
        window->cmbEmpresa->setCurrentIndex(window->cmbEmpresa->findData(company));
        Q_EMIT window->cmbEmpresa->activated(window->cmbEmpresa->currentIndex());
    }

    void mark(std::initializer_list<int> orders)
    {
        for (int order : orders) {
            QVERIFY(window->Q_Pedidos->locate("SEQUENCIAL_PEDIDO", order));
            window->Q_Pedidos->setValue(window->Q_Pedidos->recNo(), "SELECIONADO", 1);
        }
    }

    QMap<int, int> marks() const
    {
        QMap<int, int> out;
        for (int row = 0; row < window->Q_Pedidos->rowCount(); ++row)
            out.insert(window->Q_Pedidos->value(row, "SEQUENCIAL_PEDIDO").toInt(),
                       window->Q_Pedidos->value(row, "SELECIONADO").toInt());
        return out;
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
        temp = std::make_unique<QTemporaryDir>();
        edoc = std::make_unique<fakes::FakeServer>();
        fakes::EdocManagerFake(QStringLiteral("edoc"), QStringLiteral("senha"), 0).install(*edoc);
        edoc->listenLocal();
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
        findings.clear();
        (*dialogs)->onModal = [this](QDialog *w) {
            if (auto *painel = qobject_cast<TF_ConferenciaExportacao *>(w)) {
                for (int row = 0; row < painel->cxGridAchados->rowCount(); ++row)
                    findings << painel->cxGridAchados->item(row, 0)->text() + u' ' + painel->cxGridAchados->item(row, 1)->text();
                painel->btnExportarAssimMesmo->click();
                return painel->result();
            }
            w->show();  // the checks run as the results window opens
            return int(QDialog::Rejected);
        };
    }
    void cleanup()
    {
        window.reset();
        dialogs.reset();
        edoc.reset();
        temp.reset();
        fixture.reset();
        database.reset();
    }

    void gerarConsultaExportaERegistra()
    {
        orders(1);
        open(1);
        window->B_Localizar->click();
        QCOMPARE(window->Q_Pedidos->rowCount(), 3);
        mark({101, 102});
        bool panelHiddenAtMessage = false;
        (*dialogs)->onCall = [&](const ui::ScriptedDialogs::Call &call) {
            if (call.kind == Kind::Information)
                panelHiddenAtMessage = window->pnlProgressBar->isHidden();
        };
        (*dialogs)->questionAnswers = {true};

        window->B_Gerar->click();

        // The pre-flight panel comes after the SEFAZ step: only order 101 is left to check.
        QCOMPARE(findings, QStringList{"101 Cliente ou local de entrega sem coordenadas"});
        QCOMPARE((*dialogs)->texts(Kind::Question), QStringList{kConfirma});
        QDir pasta(folder(1));
        const QStringList arquivos = pasta.entryList(QDir::Files);
        QCOMPARE(arquivos.size(), 2);  // CLI and PED
        const QString ped = pasta.filePath(arquivos.filter(QStringLiteral("PED")).value(0));
        QFile pedidos(ped);
        QVERIFY(pedidos.open(QIODevice::ReadOnly));
        QCOMPARE(pedidos.readAll(), QByteArray("              1            101 000000002,500000000000001,000000\r\n"));

        // One message: the success text, the folder, each file and its lines, what was registered
        // and what the SEFAZ step took out.
        QCOMPARE((*dialogs)->texts(Kind::Information),
                 QStringList{QStringLiteral("Arquivo gerado com sucesso!\n\nPasta: %1\n  %2: 1 linha(s)\n  %3: 1 linha(s)\n"
                                            "Pedidos registrados: 1\nPedidos retirados pela consulta SEFAZ: 1 (102)")
                                 .arg(QDir::toNativeSeparators(folder(1)), arquivos.filter("CLI").value(0),
                                      arquivos.filter("PED").value(0))});
        QVERIFY(panelHiddenAtMessage);

        QSqlQuery registro = db::Statement(QStringLiteral(
            "SELECT sequencial_pedido, situacao_integracao, nome_arquivo FROM norda_ven.pedido_integracao")).exec();
        QVERIFY(registro.next());
        QCOMPARE(registro.value(0).toInt(), 101);
        QCOMPARE(registro.value(1).toString(), QStringLiteral("E"));
        QCOMPARE(registro.value(2).toString(), ped);
        QVERIFY(!registro.next());
        QCOMPARE(db::Statement(QStringLiteral("SELECT situacao_sintegra FROM norda_ven.pedido WHERE sequencial_pedido = 102"))
                     .scalar()
                     .toString(),
                 QStringLiteral("B"));

        // Searched again, from the top: 101 is sent, 102 held back; 103 is left, unmarked.
        QCOMPARE(marks(), (QMap<int, int>{{103, 0}}));
        QCOMPARE(window->Q_Pedidos->recNo(), 0);
        QVERIFY(window->pnlProgressBar->isHidden());
    }

    // A layout that writes several files ends with one message naming them all.
    void severalFilesOneMessage()
    {
        orders(3);
        fixture->exec("UPDATE norda_ven.pedido SET codigo_categoria_pedido = 2");  // no SEFAZ check
        open(3);
        window->B_Localizar->click();
        mark({101, 102, 103});
        (*dialogs)->questionAnswers = {true};
        window->B_Gerar->click();
        const QStringList messages = (*dialogs)->texts(Kind::Information);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("Arquivos gerados com sucesso!\n")), qPrintable(messages[0]));
        for (const QString &file : {QStringLiteral("REMESSA_CLIENTE"), QStringLiteral("REMESSA_PRODUTO"), QStringLiteral("REMESSA_PEDIDO")})
            QVERIFY2(messages[0].contains(file), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QStringLiteral("Pedidos registrados: 3\n")));
        QVERIFY(messages[0].endsWith(QStringLiteral("Pedidos retirados pela consulta SEFAZ: 0")));
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 3);
    }

    // Nothing marked, or no export folder: refused before the SEFAZ step and the question, for
    // every layout; the list, its marks and the current row stay.
    void refusedEarly_data()
    {
        QTest::addColumn<int>("company");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("message");
        for (int company : {1, 2, 3, 5}) {
            QTest::addRow("layout %d, nothing marked", company) << company << false << kNaoMarcado;
            QTest::addRow("layout %d, no folder", company) << company << true << kSemPasta;
        }
    }
    void refusedEarly()
    {
        QFETCH(int, company);
        QFETCH(bool, marked);
        QFETCH(QString, message);
        orders(company);
        if (marked)
            fixture->exec("UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '  '");
        open(company);
        window->B_Localizar->click();
        mark({101});
        // A marked row hidden by the filter is not exported: it does not count.
        if (!marked)
            window->cxGridPendentes->setUserFilter("SEQUENCIAL_PEDIDO", "103");
        window->Q_Pedidos->setRecNo(1);
        const QMap<int, int> before = marks();

        window->B_Gerar->click();

        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList{message});
        QCOMPARE((*dialogs)->calls.size(), 1);  // no SEFAZ window, no question, no other message
        QCOMPARE(sefazRequests(), 0);
        QCOMPARE(marks(), before);
        QCOMPARE(window->Q_Pedidos->recNo(), 1);
        QVERIFY(window->pnlProgressBar->isHidden());
        QVERIFY(!QDir(folder(company)).exists() || QDir(folder(company)).isEmpty());
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 0);
    }

    // Answering No, or every marked order blocked at SEFAZ: nothing is written or registered and
    // the list is not searched again; only the blocked order loses its mark.
    void marksSurviveACancel_data()
    {
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<bool>("asked");
        QTest::newRow("No") << QList<int>{101, 102, 103} << true;
        QTest::newRow("all blocked") << QList<int>{102} << false;
    }
    void marksSurviveACancel()
    {
        QFETCH(QList<int>, marked);
        QFETCH(bool, asked);
        orders(1);
        open(1);
        window->B_Localizar->click();
        for (int order : marked)
            mark({order});
        window->Q_Pedidos->setRecNo(2);
        QMap<int, int> expected = marks();
        expected[102] = 0;

        window->B_Gerar->click();

        QCOMPARE((*dialogs)->texts(Kind::Question), asked ? QStringList{kConfirma} : QStringList());
        QCOMPARE((*dialogs)->texts(Kind::Error), asked ? QStringList() : QStringList{kNaoMarcado});
        QCOMPARE(marks(), expected);
        QCOMPARE(window->Q_Pedidos->rowCount(), 3);  // not searched again
        QCOMPARE(window->Q_Pedidos->recNo(), 2);     // the place the user was at
        QCOMPARE(window->cxGridPendentes->datasetRow(window->cxGridPendentes->view()->currentIndex()), 2);
        QVERIFY(window->pnlProgressBar->isHidden());
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 0);
        QVERIFY(!QDir(folder(1)).exists() || QDir(folder(1)).isEmpty());
    }

    // The export is the selected company's, by its layout code, whatever company the window opened
    // on. "Enviar" (the API layout) with no order listed to send says so and opens nothing.
    void exportFollowsTheSelectedCompany()
    {
        orders(3);
        fixture->exec("UPDATE norda_ven.pedido SET codigo_categoria_pedido = 2");
        for (int order : {201, 202})
            fixture->addPendingOrder(order, 4);
        open(4);
        QCOMPARE(window->B_Gerar->text(), QStringLiteral("Enviar"));
        QVERIFY(window->B_Gerar->isEnabled());
        window->B_Gerar->click();
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList{kNaoMarcado});
        QCOMPARE((*dialogs)->calls.size(), 1);  // no monitoring window
        (*dialogs)->calls.clear();

        chooseCompany(3);
        QCOMPARE(window->windowTitle(), QStringLiteral("Integração Pedidos Pathfind"));
        QCOMPARE(window->B_Gerar->text(), QStringLiteral("&Gerar"));
        QVERIFY(window->B_Gerar->isEnabled());
        window->B_Localizar->click();
        window->b_SelecionarTodos->click();
        (*dialogs)->questionAnswers = {true};
        window->B_Gerar->click();
        QCOMPARE(QDir(folder(3)).entryList(QDir::Files).filter(QStringLiteral("REMESSA_")).size(), 3);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao WHERE sequencial_pedido IN (101, 102, 103)"), 3);

        // The list searched for company 3 went with the change of company: nothing of it is sent.
        chooseCompany(4);
        QCOMPARE(window->B_Gerar->text(), QStringLiteral("Enviar"));
        window->B_Gerar->click();
        QCOMPARE((*dialogs)->texts(Kind::Error), QStringList{kNaoMarcado});
        QVERIFY(!QDir(folder(4)).exists());
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 3);
    }

    // A kind the company marks as blocking leaves the panel only "Cancelar": nothing is asked,
    // written or registered.
    void findingMarkedBlockingStopsTheExport()
    {
        orders(1);
        fixture->exec(QStringLiteral("INSERT INTO norda_ven.conferencia_exportacao_bloqueio VALUES (1, 'sem_coordenadas')"));
        open(1);
        bool exportarHabilitado = true;
        (*dialogs)->onModal = [&](QDialog *w) {
            if (auto *painel = qobject_cast<TF_ConferenciaExportacao *>(w)) {
                exportarHabilitado = painel->btnExportarAssimMesmo->isEnabled();
                painel->btnCancelar->click();
                return painel->result();
            }
            return int(QDialog::Rejected);  // the SEFAZ results window: its checks do not run
        };
        window->B_Localizar->click();
        mark({101});
        window->B_Gerar->click();

        QVERIFY(!exportarHabilitado);
        QVERIFY((*dialogs)->texts(Kind::Question).isEmpty());
        QVERIFY(QDir(folder(1)).isEmpty(QDir::Files | QDir::Hidden));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")), 0);
    }

    // Esc on the SEFAZ results window stops the export (its checks are done); only "&Continuar
    // exportação" goes on.
    void escapeOnTheSefazWindowStopsTheExport()
    {
        orders(1);
        open(1);
        window->B_Localizar->click();
        mark({101, 103});
        (*dialogs)->questionAnswers = {true};
        (*dialogs)->onModal = [](QDialog *w) {
            w->show();  // the checks run as the window opens
            QApplication::setActiveWindow(w);  // as exec() makes it
            QTest::keyClick(w, Qt::Key_Escape);
            return w->result();
        };
        window->B_Gerar->click();
        QCOMPARE(sefazRequests(), 1);
        QCOMPARE((*dialogs)->texts(Kind::Question), QStringList());
        QVERIFY(QDir(folder(1)).isEmpty(QDir::Files));
        QCOMPARE(marks(), (QMap<int, int>{{101, 1}, {102, 0}, {103, 1}}));

        (*dialogs)->onModal = [](QDialog *w) {
            if (auto *painel = qobject_cast<TF_ConferenciaExportacao *>(w)) {
                painel->btnExportarAssimMesmo->click();
                return painel->result();
            }
            w->show();
            w->findChild<QToolButton *>(QStringLiteral("B_Sair"))->click();  // "&Continuar exportação"
            return w->result();
        };
        window->B_Gerar->click();
        QCOMPARE((*dialogs)->texts(Kind::Question), QStringList{kConfirma});
        QCOMPARE(QDir(folder(1)).entryList(QDir::Files).size(), 2);
        (*dialogs)->calls.clear();
    }

    // The export folder is read when the export runs: one changed in the sales parameters after
    // the company was chosen is the one written to.
    void folderReadAtExportTime()
    {
        orders(1);
        open(1);
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%1'"
                                     " WHERE codigo_empresa = 1")
                          .arg(temp->filePath(QStringLiteral("nova"))));
        window->B_Localizar->click();
        mark({101});
        (*dialogs)->questionAnswers = {true};
        window->B_Gerar->click();
        QVERIFY(QDir(folder(1)).isEmpty(QDir::Files));
        QCOMPARE(QDir(temp->filePath(QStringLiteral("nova"))).entryList(QDir::Files).size(), 2);
        (*dialogs)->calls.clear();
    }

    // The result message counts lines in the language's plural forms.
    void resultCountsLinesInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::newRow("English") << 3 << "  A.txt: 1 line" << "  B.txt: 2 lines";
        QTest::newRow("Spanish") << 2 << "  A.txt: 1 línea" << "  B.txt: 2 líneas";
    }
    void resultCountsLinesInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, one);
        QFETCH(QString, two);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        routing::OrderExport::Resultado resultado;
        resultado.arquivos = QStringList{QStringLiteral("/x/A.txt"), QStringLiteral("/x/B.txt")};
        resultado.linhas = {1, 2};
        const QStringList lines = routing::exportReport(QStringLiteral("ok"), resultado, {}).split(u'\n');
        QCOMPARE(lines.mid(3, 2), (QStringList{one, two}));
    }
};

QTEST_MAIN(ExportWindowTest)
#include "tst_export_window.moc"
