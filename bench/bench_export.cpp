// bench_export [ORDERS]: exports 5,000 marked pending orders of the Pathfind company (layout 3) on a
// private cluster filled with demo data (ORDERS orders in all, 60000 by default) and times the
// export (files and registration) next to the floor: the bare statements that read the same rows
// (the scratch list and the four queries the planner files are written from). It then states what
// the export's crash safety costs: the sync of its files (the same bytes written again with and
// without fsync of the files and the folder) and its journal row (insert and delete, the same file
// list), and what its claims cost: the registration that takes only orders still pending against
// a plain upsert of the same rows. The cluster runs with fsync off, so the journal's share of a
// durable server's commits is not in these numbers: the row rides on the registration's COMMIT,
// its deletion is one more.

#include "BenchDatabase.h"
#include "frame/Errors.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/SchemaLoader.h"
#include "routing/OrderLists.h"
#include "frame/NewFile.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"
#include "routing/export/DiarioExportacao.h"
#include "routing/export/OrderExport.h"
#include "routing/export/RegistroEnvio.h"
#include "routing/writers/RemessaQueries.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace norda;

namespace {

constexpr int kEmpresa = 3;  // the demo company of layout 3
constexpr int kPedidos = 5000;

double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

// The floor: list the orders and read every row the planner files are written from.
double leituraPura(const db::Dataset &pendentes, const QList<int> &linhas)
{
    QElapsedTimer timer;
    timer.start();
    routing::gravaPedidosMarcados(pendentes, linhas);
    QObject owner;
    using routing::writers::RemessaQuery;
    for (RemessaQuery query : {RemessaQuery::Cliente, RemessaQuery::Produto, RemessaQuery::Pedido,
                               RemessaQuery::ItensPedido}) {
        db::Dataset *dataset = routing::writers::createRemessaQuery(query, &owner);
        dataset->setParam(QStringLiteral("CODIGO_EMPRESA"), kEmpresa);
        dataset->open();
    }
    return seconds(timer);
}

// Writes the files' bytes again into `pasta`, through NewFile (synced, moved into place) or through
// plain unsynced writes; returns the seconds taken.
double regrava(const QStringList &arquivos, const QString &pasta, bool sincroniza)
{
    QList<QByteArray> conteudos;
    for (const QString &arquivo : arquivos) {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        conteudos << f.readAll();
    }
    QDir().mkpath(pasta);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < arquivos.size(); ++i) {
        const QString destino = QDir(pasta).filePath(QFileInfo(arquivos.at(i)).fileName());
        if (sincroniza) {
            NewFile novo(destino);
            novo.write(conteudos.at(i));
            novo.commit();
        } else {
            QFile f(destino);
            f.open(QIODevice::WriteOnly);
            f.write(conteudos.at(i));
        }
    }
    return seconds(timer);
}

// One journal row for the files (the order file with its orders), inserted in a transaction and
// deleted under its lock: the journal's own cost.
double diario(const QStringList &arquivos, const QString &arquivoPedidos, const QList<int> &pedidos)
{
    QList<routing::ArquivoDiario> pendentes;
    for (const QString &arquivo : arquivos)
        pendentes.append(routing::ArquivoDiario{{arquivo + QStringLiteral(".tmp"), arquivo, false},
                                                arquivo == arquivoPedidos ? pedidos : QList<int>(), {}});
    constexpr int vezes = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < vezes; ++i) {
        const QUuid id = QUuid::createUuid();
        db::Transaction transacao;
        routing::registraDiario(id, kEmpresa, pendentes);
        transacao.commit();
        QList<routing::ArquivoDiario> nenhum;
        routing::concluiDiario(id, nenhum);
    }
    return seconds(timer) / vezes;
}

// The registration of the orders as the export runs it (which claims them: only orders still
// pending are taken, in key order, the others reported) against the same rows written by a plain
// upsert that claims nothing, each in a transaction rolled back; the best of five of each.
struct CustoReivindicacao {
    double comReivindicacao;
    double semReivindicacao;
};

CustoReivindicacao reivindicacao(const db::Dataset &pendentes, const QList<int> &linhas)
{
    const QList<routing::PedidoEnviado> pedidos = routing::pedidosDaLista(pendentes, linhas);
    QStringList numeros, situacoes;
    for (const routing::PedidoEnviado &p : pedidos) {
        numeros << QString::number(p.numero);
        situacoes << u'"' + p.situacaoPedido + u'"';
    }
    const QString upsert = QStringLiteral(
        "INSERT INTO norda_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,"
        " situacao_integracao, nome_arquivo)"
        " SELECT nextval('norda_ven.sq_pedido_integracao'), r.p, r.s, 'E', CAST(:NOME_ARQUIVO AS varchar)"
        " FROM unnest(CAST(:PEDIDOS AS integer[]), CAST(:SITUACOES AS varchar[])) AS r(p, s)"
        " ON CONFLICT (sequencial_pedido) DO UPDATE SET situacao_pedido = EXCLUDED.situacao_pedido,"
        " situacao_integracao = EXCLUDED.situacao_integracao, nome_arquivo = EXCLUDED.nome_arquivo");
    CustoReivindicacao custo{1e9, 1e9};
    for (int i = 0; i < 5; ++i) {
        {
            db::Transaction transacao;
            QElapsedTimer timer;
            timer.start();
            routing::registraPedidosEnviados(pedidos, QStringLiteral("bench"), nullptr);
            custo.comReivindicacao = std::min(custo.comReivindicacao, seconds(timer));
        }
        {
            db::Transaction transacao;
            QElapsedTimer timer;
            timer.start();
            db::Statement(upsert)
                .bind(QStringLiteral("PEDIDOS"), QString(u'{' + numeros.join(u',') + u'}'))
                .bind(QStringLiteral("SITUACOES"), QString(u'{' + situacoes.join(u',') + u'}'))
                .bind(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("bench"))
                .exec();
            custo.semReivindicacao = std::min(custo.semReivindicacao, seconds(timer));
        }
    }
    return custo;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pedidosDemo = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60000;
    try {
        bench::BenchDatabase temp;
        {
            QSqlDatabase db = temp.db();
            QElapsedTimer demo;
            demo.start();
            host::loadDemoData(db, pedidosDemo, temp.filePath(QStringLiteral("export")));
            std::printf("demo data: %d orders in %.1f s\n", pedidosDemo, seconds(demo));
            db::Database::attach(QStringLiteral("bench"));
            ui::Dialogs::install(std::make_unique<ui::ScriptedDialogs>());

            std::unique_ptr<db::Dataset> pendentes(routing::createOrderList(routing::OrderList::Pending, nullptr));
            const QDate hoje = QDate::currentDate();
            routing::bindSearch(*pendentes, kEmpresa, hoje.addYears(-10), hoje.addYears(1));
            pendentes->open();
            QList<int> linhas;
            for (int row = 0; row < pendentes->rowCount() && linhas.size() < kPedidos; ++row) {
                pendentes->setValue(row, QStringLiteral("SELECIONADO"), 1);
                linhas << row;
            }
            std::printf("pending orders of company %d: %d, marked: %lld\n", kEmpresa, pendentes->rowCount(),
                        qsizetype(linhas.size()));
            if (linhas.size() < kPedidos)
                std::printf("warning: fewer than %d pending orders; run with more demo orders\n", kPedidos);

            leituraPura(*pendentes, linhas);  // warms the caches
            const double piso = leituraPura(*pendentes, linhas);
            const CustoReivindicacao custo = reivindicacao(*pendentes, linhas);
            QList<int> numerosPedidos;
            for (const routing::PedidoEnviado &p : routing::pedidosDaLista(*pendentes, linhas))
                numerosPedidos << p.numero;

            QElapsedTimer timer;
            timer.start();
            const auto resultado = routing::OrderExport(kEmpresa, 3, temp.filePath(QStringLiteral("saida")),
                                                        *pendentes, linhas)
                                       .executa();
            const double exportacao = seconds(timer);

            std::printf("bare statements (scratch list + 4 queries): %8.3f s\n", piso);
            std::printf("export (3 files + registration):            %8.3f s  (%d orders registered)\n", exportacao,
                        resultado.pedidos);
            std::printf("ratio export / bare statements:             %8.2f\n", exportacao / piso);
            qint64 bytes = 0;
            for (const QString &arquivo : resultado.arquivos)
                bytes += QFileInfo(arquivo).size();
            regrava(resultado.arquivos, temp.filePath(QStringLiteral("aquece")), false);
            const double semSync = regrava(resultado.arquivos, temp.filePath(QStringLiteral("semsync")), false);
            const double comSync = regrava(resultado.arquivos, temp.filePath(QStringLiteral("comsync")), true);
            std::printf("files (%lld bytes) written without sync:     %8.3f s\n", bytes, semSync);
            std::printf("the same with fsync + folder sync:          %8.3f s  (sync costs %.3f s)\n", comSync,
                        comSync - semSync);
            std::printf("journal row (insert in a transaction + locked delete): %5.4f s\n", diario(resultado.arquivos, resultado.arquivoPedidos, numerosPedidos));
            std::printf("registration claiming the orders:           %8.3f s\n", custo.comReivindicacao);
            std::printf("the same rows by an upsert that claims none: %8.3f s  (claims cost %.3f s, %.1f %% of the export)\n",
                        custo.semReivindicacao, custo.comReivindicacao - custo.semReivindicacao,
                        100 * (custo.comReivindicacao - custo.semReivindicacao) / exportacao);
            pendentes.reset();
            db::Database::detach();
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(errorMessage(e)));
        return 1;
    }
}
