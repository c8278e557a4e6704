// "&Gerar" on the routing window, offscreen: the SEFAZ check (against the document manager's fake)
// drops the order of a blocked client, the other marked orders are exported in the company's layout
// and registered, and the list is searched again.

#include "EdocManagerFake.h"
#include "FakeServer.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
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
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace norda;
using Kind = ui::Dialogs::Kind;

class ExportWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gerarConsultaExportaERegistra()
    {
        test::TestDatabase database;
        test::RoutingFixture fixture(database);
        QTemporaryDir temp;
        fakes::FakeServer edoc;
        fakes::EdocManagerFake(QStringLiteral("edoc"), QStringLiteral("senha"), 0).install(edoc);
        edoc.listenLocal();
        // Orders 101 of client 1 (enabled at SEFAZ) and 102 of client 3 (not enabled), of a category
        // that asks for the check.
        fixture.addPendingOrder(101);
        fixture.addPendingOrder(102);
        fixture.exec(QStringLiteral(
            "UPDATE norda_ven.pedido SET codigo_cliente = 3 WHERE sequencial_pedido = 102;"
            "UPDATE norda_fin.cliente SET cgc = '11222333000181' WHERE codigo_cliente = 1;"
            "UPDATE norda_fin.cliente SET cgc = '22333444000192' WHERE codigo_cliente = 3;"
            "UPDATE norda_fis.empresa SET cgc = '01234567000189' WHERE codigo_empresa = 1;"
            "INSERT INTO norda_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
            " edoc_senha) VALUES (1, '127.0.0.1', %2, 'G1', 'edoc', 'senha');"
            "UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%1' WHERE codigo_empresa = 1;"
            "SELECT norda.pkg_norda_set_empresa(1)")
                         .arg(temp.path())
                         .arg(edoc.port()));
        ui::ScopedScriptedDialogs dialogs;
        dialogs->questionAnswers = {true};
        QStringList achados;
        dialogs->onModal = [&](QDialog *w) {
            if (auto *painel = qobject_cast<TF_ConferenciaExportacao *>(w)) {
                // The pre-flight panel comes after the SEFAZ step: only order 101 is left to check.
                for (int row = 0; row < painel->cxGridAchados->rowCount(); ++row)
                    achados << painel->cxGridAchados->item(row, 0)->text() + u' ' + painel->cxGridAchados->item(row, 1)->text();
                painel->btnExportarAssimMesmo->click();
                return painel->result();
            }
            w->show();  // the checks run as the results window opens
            return int(QDialog::Rejected);
        };

        TF_IntegracaoPedidosRoteirizacao window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.edtDataInicial->setDate(test::RoutingFixture::periodStart());
        window.edtDataFinal->setDate(test::RoutingFixture::periodEnd());
        window.B_Localizar->click();
        QCOMPARE(window.Q_Pedidos->rowCount(), 2);
        window.b_SelecionarTodos->click();

        window.B_Gerar->click();

        QCOMPARE(achados, QStringList{"101 Cliente ou local de entrega sem coordenadas"});
        QCOMPARE(dialogs->texts(Kind::Question),
                 QStringList{"Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?"});
        QCOMPARE(dialogs->texts(Kind::Information), QStringList{"Arquivo gerado com sucesso!"});
        const QStringList arquivos = QDir(temp.path()).entryList(QDir::Files);
        QCOMPARE(arquivos.size(), 2);  // CLI and PED
        const QString ped = QDir(temp.path()).filePath(arquivos.filter(QStringLiteral("PED")).value(0));
        QFile pedidos(ped);
        QVERIFY(pedidos.open(QIODevice::ReadOnly));
        QCOMPARE(pedidos.readAll(), QByteArray("              1            101 000000002,500000000000001,000000\r\n"));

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

        // Searched again: the exported order is sent, the blocked one is held back; none is pending.
        QCOMPARE(window.Q_Pedidos->rowCount(), 0);
        QVERIFY(window.pnlProgressBar->isHidden());
    }

    // A kind the company marks as blocking leaves the panel only "Cancelar": nothing is asked,
    // written or registered.
    void findingMarkedBlockingStopsTheExport()
    {
        test::TestDatabase database;
        test::RoutingFixture fixture(database);
        QTemporaryDir temp;
        fixture.addPendingOrder(101);
        fixture.exec(QStringLiteral(
            "UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%1' WHERE codigo_empresa = 1;"
            "INSERT INTO norda_ven.conferencia_exportacao_bloqueio VALUES (1, 'sem_coordenadas');"
            "SELECT norda.pkg_norda_set_empresa(1)")
                         .arg(temp.path()));
        ui::ScopedScriptedDialogs dialogs;
        bool exportarHabilitado = true;
        dialogs->onModal = [&](QDialog *w) {
            if (auto *painel = qobject_cast<TF_ConferenciaExportacao *>(w)) {
                exportarHabilitado = painel->btnExportarAssimMesmo->isEnabled();
                painel->btnCancelar->click();
                return painel->result();
            }
            return int(QDialog::Rejected);  // the SEFAZ results window: its checks do not run
        };

        TF_IntegracaoPedidosRoteirizacao window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.edtDataInicial->setDate(test::RoutingFixture::periodStart());
        window.edtDataFinal->setDate(test::RoutingFixture::periodEnd());
        window.B_Localizar->click();
        window.b_SelecionarTodos->click();
        window.B_Gerar->click();

        QVERIFY(!exportarHabilitado);
        QVERIFY(dialogs->texts(Kind::Question).isEmpty());
        QVERIFY(QDir(temp.path()).isEmpty(QDir::Files | QDir::Hidden));
        QCOMPARE(db::Statement(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao")).scalar().toInt(), 0);
    }
};

QTEST_MAIN(ExportWindowTest)
#include "tst_export_window.moc"
