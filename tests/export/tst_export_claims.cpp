// The export's claims, one session after the other: a list read before another session exported
// (or re-sent) some of its orders is refused at "&Gerar" by name, with the file each order went to;
// nothing is written and nothing is registered. The same core serves the window and the command
// line; the concurrent pairs are in tst_export_concurrency.

#include "ExportChecks.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "routing/OrderLists.h"
#include "routing/export/OrderExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace norda;
using namespace norda::routing;
using namespace norda::test;
using Kind = ui::Dialogs::Kind;

namespace {

const QString kTomados = QStringLiteral(
    "Outra sessão exportou pedidos desta lista depois que ela foi pesquisada; nada foi gravado nem registrado. "
    "Pesquise a lista novamente.");

} // namespace

class ExportClaimsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    QString pasta;

    // The list of the company, read now; the rows of `pedidos` (every row when empty) marked.
    std::unique_ptr<db::Dataset> lista(OrderList tipo, int empresa, const QList<int> &pedidos, QList<int> &linhas)
    {
        std::unique_ptr<db::Dataset> l(createOrderList(tipo, nullptr));
        bindSearch(*l, empresa, RoutingFixture::periodStart(), RoutingFixture::periodEnd());
        l->open();
        for (int row = 0; row < l->rowCount(); ++row) {
            if (!pedidos.isEmpty() && !pedidos.contains(l->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt()))
                continue;
            l->setValue(row, QStringLiteral("SELECIONADO"), 1);
            linhas << row;
        }
        return l;
    }

    OrderExport::Resultado exporta(OrderList tipo, int layout, const QList<int> &pedidos = {})
    {
        QList<int> linhas;
        const std::unique_ptr<db::Dataset> l = lista(tipo, layout, pedidos, linhas);
        OrderExport exportacao(layout, layout, pasta, *l, linhas);
        if (tipo == OrderList::Sent)
            exportacao.comoReenvio();
        return exportacao.executa();
    }

    QStringList arquivos() const { return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The export ends as a refusal the user was told of (SilentAbort), not as a failure.
    static void recusada(const std::function<void()> &exportacao)
    {
        try {
            exportacao();
            QFAIL("exported");
        } catch (const FailureTold &) {
            QFAIL("ended as a failure, not as a refusal");
        } catch (const SilentAbort &) {
        }
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<TestDatabase>();
        fixture = std::make_unique<RoutingFixture>(*database);
        database->exec(QString::fromUtf8(conteudo(QStringLiteral(EXPORT_DATA "/fixture.sql"))));
        temp = std::make_unique<QTemporaryDir>();
        pasta = temp->filePath(QStringLiteral("saida"));
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }

    void cleanup()
    {
        dialogs.reset();
        fixture.reset();
        database.reset();
        temp.reset();
    }

    // A pending list read, then two of its orders exported by another session, then "&Gerar" on
    // the whole list: refused with the two orders and their file; the other two stay pending.
    void listaDesatualizada_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("1 text files") << 1;
        QTest::newRow("2 workbooks") << 2;
        QTest::newRow("3 REMESSA files") << 3;
        QTest::newRow("5 Roadnet files") << 5;
    }

    void listaDesatualizada()
    {
        QFETCH(int, layout);
        fixture->addExportOrders(layout);
        QList<int> linhas;
        const std::unique_ptr<db::Dataset> antiga = lista(OrderList::Pending, layout, {}, linhas);
        QCOMPARE(linhas.size(), 4);
        const QList<int> outros{layout * 100 + 2, layout * 100 + 4};
        const OrderExport::Resultado outra = exporta(OrderList::Pending, layout, outros);
        const QStringList registro = registroPedidos();
        const QStringList arquivosAntes = arquivos();
        QCOMPARE(registro.size(), 2);

        (*dialogs)->calls.clear();
        recusada([&] { OrderExport(layout, layout, pasta, *antiga, linhas).executa(); });

        const QString esperado = kTomados + u'\n'
            + QStringLiteral("Pedido %1: arquivo %2\nPedido %3: arquivo %2")
                  .arg(outros[0])
                  .arg(outra.arquivoPedidos)
                  .arg(outros[1]);
        QCOMPARE((*dialogs)->texts(Kind::Warning), QStringList{esperado});
        QCOMPARE((*dialogs)->texts(Kind::Information), QStringList());
        QCOMPARE(arquivos(), arquivosAntes);
        QCOMPARE(registroPedidos(), registro);
    }

    // A sent list read, then its orders re-sent (or one of them withdrawn from the register) by
    // another session, then "&Gerar": refused by name; the register keeps the other session's
    // files.
    void reenvioDesatualizado_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("removido");  // the other session removed the row of order <n>01
        QTest::newRow("1 re-sent meanwhile") << 1 << false;
        QTest::newRow("3 re-sent meanwhile") << 3 << false;
        QTest::newRow("3 no longer registered") << 3 << true;
    }

    void reenvioDesatualizado()
    {
        QFETCH(int, layout);
        QFETCH(bool, removido);
        fixture->addExportOrders(layout);
        for (int n = 1; n <= 4; ++n)
            fixture->registerSent(layout * 100 + n, QStringLiteral("E"), QStringLiteral("ANTIGO.txt"));
        QList<int> linhas;
        const std::unique_ptr<db::Dataset> antiga = lista(OrderList::Sent, layout, {}, linhas);
        QCOMPARE(linhas.size(), 4);
        QString outroArquivo;
        if (removido)
            fixture->exec(QStringLiteral("DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido = %1")
                              .arg(layout * 100 + 1));
        else
            outroArquivo = exporta(OrderList::Sent, layout, {layout * 100 + 1}).arquivoPedidos;
        const QStringList registro = registroPedidos();
        const QStringList arquivosAntes = arquivos();

        (*dialogs)->calls.clear();
        OrderExport reenvio(layout, layout, pasta, *antiga, linhas);
        recusada([&] { reenvio.comoReenvio().executa(); });

        const QString pedido = QString::number(layout * 100 + 1);
        QCOMPARE((*dialogs)->texts(Kind::Warning),
                 QStringList{kTomados + u'\n'
                             + (removido ? QStringLiteral("Pedido %1: não está registrado como enviado").arg(pedido)
                                         : QStringLiteral("Pedido %1: arquivo %2").arg(pedido, outroArquivo))});
        QCOMPARE(arquivos(), arquivosAntes);
        QCOMPARE(registroPedidos(), registro);

        // Read again, the list shows the new state and the re-send goes through.
        QCOMPARE(exporta(OrderList::Sent, layout).pedidos, removido ? 3 : 4);
    }
};

QTEST_MAIN(ExportClaimsTest)
#include "tst_export_claims.moc"
