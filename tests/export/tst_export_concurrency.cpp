// Two sessions at once: real export_child processes that read their lists, meet at a barrier and
// act in the same moment (fault::runTogether), round after round in one folder. After every round:
// an order is in at most one placed export file and registered to exactly that file; a file that
// was there before is unchanged (nothing replaced); no temporary file and no journal row is left.
// Pairs: export × export per file family and through the routing window, re-send × re-send and
// re-send × export, initial load × initial load, completion × completion of one interrupted export.

#include "ExportChecks.h"
#include "FaultInjection.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::test;

namespace {

constexpr int kRodadas = 12;
const QByteArray kTomados = "Outra sessão exportou pedidos desta lista";
const QByteArray kConcluida = "Uma exportação interrompida foi concluída";

QByteArray saida(const fault::ChildResult &r) { return r.out + r.err; }

} // namespace

class ExportConcurrencyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    QString pasta;
    QHash<QString, QByteArray> vistos;  // file name → hash of its bytes when first seen

    fault::ChildRun filho(int layout, const QString &modo, const QList<int> &pedidos = {}) const
    {
        QStringList numeros;
        for (int p : pedidos)
            numeros << QString::number(p);
        return {QStringLiteral(EXPORT_CHILD),
                {database->databaseName(), QString::number(layout), pasta, modo, numeros.join(u',')},
                {}};
    }

    // New pending orders of the round for the company; returns their numbers.
    QList<int> novosPedidos(int layout, int rodada) const
    {
        QList<int> pedidos;
        for (int k = 1; k <= 3; ++k) {
            pedidos << layout * 10000 + rodada * 10 + k;
            fixture->addPendingOrder(pedidos.last(), layout);
        }
        return pedidos;
    }

    // The orders in a placed file, by its family; none for files that hold no orders.
    static QList<int> pedidosDoArquivo(const QString &path)
    {
        const QString nome = QFileInfo(path).fileName();
        QList<int> pedidos;
        if (nome.startsWith(u"PED") && nome.endsWith(u".xlsx")) {
            static const QRegularExpression documento(QStringLiteral("^row (\\d+): A=[sn]:(\\d+)"),
                                                      QRegularExpression::MultilineOption);
            auto it = documento.globalMatch(QString::fromUtf8(planilhaComoTexto(path)));
            while (it.hasNext()) {
                const auto m = it.next();
                if (m.captured(1) != u"1")
                    pedidos << m.captured(2).toInt();
            }
            return pedidos;
        }
        if (!nome.endsWith(u".txt"))
            return pedidos;
        for (const QByteArray &linha : linhasArquivo(path)) {
            if (nome.startsWith(u"PED"))
                pedidos << linha.mid(15, 15).trimmed().toInt();
            else if (nome.startsWith(u"REMESSA_PEDIDO"))
                pedidos << linha.mid(43, 15).trimmed().toInt();
            else if (nome.startsWith(u"Pedido"))
                pedidos << linha.left(linha.indexOf(';')).trimmed().toInt();
        }
        return pedidos;
    }

    // The invariants of the folder and the register after a round.
    void confere()
    {
        QCOMPARE(linhasSql(QStringLiteral("SELECT count(*) FROM norda_ven.exportacao_pendente")), QStringList{"0"});
        QHash<int, QString> arquivoDoPedido;
        for (const QString &nome : arquivosDaPasta(pasta)) {
            QVERIFY2(!nome.startsWith(u'.'), qPrintable(nome));
            const QString path = QDir(pasta).filePath(nome);
            const QByteArray hash = QCryptographicHash::hash(conteudo(path), QCryptographicHash::Sha256);
            QVERIFY2(vistos.value(nome, hash) == hash, qPrintable(nome + u" was replaced"));
            vistos.insert(nome, hash);
            if (nome.endsWith(u".txt"))
                QCOMPARE(confereLinhas(path), QString());
            for (int pedido : pedidosDoArquivo(path)) {
                QVERIFY2(!arquivoDoPedido.contains(pedido),
                         qPrintable(QStringLiteral("order %1 in %2 and %3").arg(pedido).arg(arquivoDoPedido.value(pedido), nome)));
                arquivoDoPedido.insert(pedido, path);
            }
        }
        for (const QString &registro : registroPedidos()) {
            const int pedido = registro.section(u' ', 0, 0).toInt();
            const QString arquivo = registro.section(u' ', 3);
            if (arquivo.startsWith(u"ANTIGO"))
                continue;  // sent earlier, elsewhere: re-sent in a later round
            QVERIFY2(arquivoDoPedido.value(pedido) == arquivo, qPrintable(registro));
            arquivoDoPedido.remove(pedido);
        }
        QVERIFY2(arquivoDoPedido.isEmpty(), qPrintable(QString::number(arquivoDoPedido.keys().value(0)) + u" in a file, not registered"));
    }

    // Of two sessions of the same orders exactly one registers them; the other is refused by name.
    void umVenceOutroRecusado(const QList<fault::ChildResult> &r, const QList<int> &pedidos)
    {
        const bool primeiroRecusado = saida(r[0]).contains(kTomados);
        const bool segundoRecusado = saida(r[1]).contains(kTomados);
        QVERIFY2(primeiroRecusado != segundoRecusado, QByteArray(saida(r[0]) + "\n---\n" + saida(r[1])).constData());
        const QByteArray recusa = saida(r[primeiroRecusado ? 0 : 1]);
        for (int pedido : pedidos)
            QVERIFY2(recusa.contains(QByteArray("Pedido " + QByteArray::number(pedido) + ": arquivo ")), recusa.constData());
        const fault::ChildResult &vencedor = r[primeiroRecusado ? 1 : 0];
        QVERIFY2(!vencedor.killed && vencedor.exitCode == 0, saida(vencedor).constData());
        QVERIFY2(!saida(vencedor).contains("exception"), saida(vencedor).constData());
    }

    void ambosConcluem(const QList<fault::ChildResult> &r)
    {
        for (const fault::ChildResult &c : r)
            QVERIFY2(!c.killed && c.exitCode == 0 && !c.out.contains("exception") && !c.out.contains(kTomados),
                     saida(c).constData());
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<TestDatabase>();
        fixture = std::make_unique<RoutingFixture>(*database);
        temp = std::make_unique<QTemporaryDir>();
        pasta = temp->filePath(QStringLiteral("saida"));
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%1'").arg(pasta));
        vistos.clear();
    }

    void cleanup()
    {
        fixture.reset();
        database.reset();
        temp.reset();
    }

    // Two exports of the same pending orders (each read its list before the other acted): one
    // registers them, the other is refused naming them and the winner's file, and writes nothing.
    // Files of one second or one day take free names, round after round.
    void exportacaoContraExportacao_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("segundo");
        QTest::newRow("1 text files") << 1 << "export" << "export";
        QTest::newRow("2 workbooks") << 2 << "export" << "export";
        QTest::newRow("3 REMESSA files") << 3 << "export" << "export";
        QTest::newRow("5 Roadnet files") << 5 << "export" << "export";
        QTest::newRow("3 window against command line") << 3 << "window" << "export";
    }

    void exportacaoContraExportacao()
    {
        QFETCH(int, layout);
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        for (int rodada = 1; rodada <= kRodadas; ++rodada) {
            const QList<int> pedidos = novosPedidos(layout, rodada);
            const auto r = fault::runTogether({filho(layout, primeiro), filho(layout, segundo)});
            umVenceOutroRecusado(r, pedidos);
            confere();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Two re-sends of the same sent orders: one registers them again, the other is refused by name.
    // A re-send and an export of other orders at once: both go through, in files of free names.
    void reenvio_data()
    {
        QTest::addColumn<bool>("contraExportacao");
        QTest::newRow("re-send against re-send") << false;
        QTest::newRow("re-send against export") << true;
    }

    void reenvio()
    {
        QFETCH(bool, contraExportacao);
        for (int rodada = 1; rodada <= kRodadas; ++rodada) {
            const QList<int> enviados = novosPedidos(1, rodada);
            for (int pedido : enviados)
                fixture->registerSent(pedido, QStringLiteral("E"), QStringLiteral("ANTIGO.txt"));
            if (contraExportacao) {
                const QList<int> pendentes = novosPedidos(1, rodada + 50);
                ambosConcluem(fault::runTogether({filho(1, QStringLiteral("resend"), enviados),
                                                   filho(1, QStringLiteral("export"), pendentes)}));
            } else {
                umVenceOutroRecusado(fault::runTogether({filho(1, QStringLiteral("resend"), enviados),
                                                          filho(1, QStringLiteral("resend"), enviados)}),
                                     enviados);
            }
            confere();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Two client loads at once: both write their file, under two free names.
    void cargaContraCarga()
    {
        fixture->addPendingOrder(30001, 3);
        for (int rodada = 1; rodada <= kRodadas; ++rodada) {
            const qsizetype antes = arquivosDaPasta(pasta).size();
            ambosConcluem(fault::runTogether({filho(3, QStringLiteral("load")), filho(3, QStringLiteral("load"))}));
            QCOMPARE(arquivosDaPasta(pasta).size(), antes + 2);
            confere();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // An export killed after its registration committed, then two openings at once: one completes
    // it and says so, the other finds nothing to do.
    void conclusaoContraConclusao()
    {
        for (int rodada = 1; rodada <= kRodadas; ++rodada) {
            novosPedidos(3, rodada);
            fault::ChildFaults morte;
            morte.killAt = QStringLiteral("export.committed");
            const fault::ChildRun exportacao = filho(3, QStringLiteral("export"));
            QVERIFY(fault::runChild(exportacao.program, exportacao.args, morte).killed);
            const auto r = fault::runTogether({filho(3, QStringLiteral("recover")), filho(3, QStringLiteral("recover"))});
            ambosConcluem(r);
            QVERIFY2(saida(r[0]).contains(kConcluida) != saida(r[1]).contains(kConcluida),
                     QByteArray(saida(r[0]) + "\n---\n" + saida(r[1])).constData());
            confere();
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(ExportConcurrencyTest)
#include "tst_export_concurrency.moc"
