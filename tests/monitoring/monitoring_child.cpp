// monitoring_child DATABASE OPERATION COMPANY KEY [--send-again]: one monitoring operation of the
// test database in a process of its own, as the command line runs it (OperacaoSemJanela), for the
// tests of two sessions at once. OPERATION is pedido (KEY an order), envia, resolve or cancela (KEY
// a load). Stops at the barrier step "test.barrier" when connected and about to act. Prints each
// log line as "<colour> <text>". Exit status: the outcome (0 done, 1 failed, 2 refused: outcome of
// the previous send unknown, 3 refused: another session holds the object), 4 other error.

#include "FaultInjection.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "frame/db/Database.h"
#include "host/EmbeddedPostgres.h"
#include "monitoring/OperacaoSemJanela.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdio>

using namespace norda;
using monitoring::OperacaoMonitoramento;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QHash<QString, OperacaoMonitoramento> operacoes{{QStringLiteral("pedido"), OperacaoMonitoramento::EnviaPedido},
                                                          {QStringLiteral("envia"), OperacaoMonitoramento::Envia},
                                                          {QStringLiteral("resolve"), OperacaoMonitoramento::Resolve},
                                                          {QStringLiteral("cancela"), OperacaoMonitoramento::Cancela}};
    if (args.size() < 5 || args.size() > 6 || !operacoes.contains(args[2]) ||
        (args.size() == 6 && args[5] != u"--send-again")) {
        std::fprintf(stderr, "usage: monitoring_child DATABASE pedido|envia|resolve|cancela COMPANY KEY [--send-again]\n");
        return 4;
    }
    try {
        test::TestDatabase::cluster().connect(QStringLiteral("child"), args[1]);
        db::Database::attach(QStringLiteral("child"));
        test::fault::armFromEnvironment();
        faultPoint("test.barrier");
        const auto desfecho = monitoring::executaSemJanela(operacoes.value(args[2]), args[3].toInt(), args[4].toLongLong(),
                                                           args.size() == 6, [](const QString &texto, monitoring::CorLog cor) {
                                                               std::printf("%d %s\n", int(cor),
                                                                           qPrintable(QString(texto).replace(u'\n', u' ')));
                                                           });
        return int(desfecho);
    } catch (const std::exception &e) {
        std::printf("exception %s\n", qPrintable(errorMessage(e).replace(u'\n', u' ')));
        return 4;
    }
}
