#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// norda-host --demo --tour: runs headless on its own private cluster and leaves one readable
// picture per step (three order tabs per company, plus the initial-load page of codes 3 to 5, the
// Visilog company's routes from the route service and the Roadnet and Pathfind companies' returns,
// then an export and a print preview in Spanish and in English).
class HostTourTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tourSavesAPicturePerStep()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // Run as root, the server's user (postgres) must pass through the folder.
        QVERIFY(QFile::setPermissions(work.path(), QFile::permissions(work.path()) | QFile::ExeOther));
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the tour chooses offscreen itself
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
        host.setProcessEnvironment(environment);
        host.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-host"),
                   {QStringLiteral("--demo"), QStringLiteral("--orders"), QStringLiteral("300"),
                    QStringLiteral("--data-dir"), work.filePath(QStringLiteral("pg")),
                    QStringLiteral("--export-dir"), work.filePath(QStringLiteral("export")),
                    QStringLiteral("--tour"), work.filePath(QStringLiteral("tour"))});
        QVERIFY(host.waitForFinished(300000));
        QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());

        const QStringList pictures = QDir(work.filePath(QStringLiteral("tour"))).entryList({QStringLiteral("*.png")});
        QCOMPARE(pictures.first(), QStringLiteral("001-empresa1-tabPedidoPendente.png"));
        QVERIFY(!pictures.filter(QStringLiteral("-empresa5-tbCargaInicial.png")).isEmpty());
        // The Roadnet company processed the demo's return, showed it and its details, listed the
        // bad return's inconsistencies and undid the return.
        for (const char *step : {"-empresa5-roteirizados.png", "-empresa5-conferir-1.png", "-empresa5-retorno-importado.png",
                                 "-empresa5-detalhes-1.png", "-empresa5-retorno-inconsistente-", "-empresa5-desfazer-"})
            QVERIFY2(!pictures.filter(QString::fromLatin1(step)).isEmpty(), step);
        QVERIFY(!pictures.filter(QStringLiteral("-empresa5-desfeito.png")).isEmpty());
        // Last, a window in Spanish and one in English: the Pathfind company's export with its
        // pre-flight panel (the second dialog, after the SEFAZ step) and the blocked-orders preview.
        for (const char *language : {"-es-", "-en-"})
            for (const char *step : {"empresa3-exportacao-2.png", "empresa3-exportacao-fim.png", "empresa3-impressao-1.png"})
                QVERIFY2(pictures.filter(QString::fromLatin1(language) + QString::fromLatin1(step)).size() == 1,
                         qPrintable(QString::fromLatin1(language) + QString::fromLatin1(step)));
        QVERIFY(pictures.last().endsWith(QStringLiteral("-en-empresa3-impressao-fim.png")));
        // The Visilog company read its routes from the route service, the Pathfind company processed
        // the demo's return (the tour fails when it stores nothing), and the Ravex company imported
        // the routes planned for the orders it sent (the monitoring window's log pictured); each
        // showed the new loads.
        for (const char *step : {"-empresa2-retorno-importado.png", "-empresa2-detalhes-1.png",
                                 "-empresa3-retorno-importado.png", "-empresa3-detalhes-1.png",
                                 "-empresa4-retorno-2", "-empresa4-retorno-importado", "-empresa4-detalhes-1"})
            QVERIFY2(!pictures.filter(QString::fromLatin1(step)).isEmpty(), step);
        // A load of each service's company opened in the monitoring window from the detail window,
        // with its log after "Envia", "Resolve" and "Cancela" (Trafegus, Pathfind API, Ravex).
        for (const char *walk : {"-empresa5-viagem-T-", "-empresa3-viagem-P-", "-empresa2-viagem-X-"})
            for (const char *operation : {"envia", "resolve", "cancela"})
                QVERIFY2(pictures.filter(QString::fromLatin1(walk) + QString::fromLatin1(operation)).size() == 1,
                         qPrintable(QString::fromLatin1(walk) + QString::fromLatin1(operation)));
        // Every company pictured its pending list grouped by city, exported its marked orders, with
        // a picture of each dialog on the way, and showed the preview of its blocked orders.
        for (int company = 1; company <= 5; ++company) {
            // The first walk's pictures, not those of the walks in other languages.
            const QString name = QStringLiteral("^\\d+-empresa%1").arg(company);
            auto steps = [&](const char *step) { return pictures.filter(QRegularExpression(name + QString::fromLatin1(step))); };
            QCOMPARE(steps("-agrupado").size(), 1);
            QVERIFY(!steps("-impressao-1").isEmpty());
            QCOMPARE(steps("-exportacao-fim").size(), 1);
            // Company 4 (Ravex) sends its orders through the monitoring service: no files, its log pictured.
            if (company == 4)
                continue;
            QVERIFY(!steps("-exportacao-1").isEmpty());
            QVERIFY2(!QDir(work.filePath(QStringLiteral("export/empresa_%1").arg(company))).isEmpty(QDir::Files),
                     qPrintable(name));
        }
        // The sent orders re-sent, and the initial loads of the Pathfind and Roadnet companies.
        for (const char *step : {"empresa1-reenvio-1", "empresa3-reenvio-fim", "empresa5-reenvio-fim",
                                 "empresa3-carga-produtos-fim", "empresa3-carga-veiculos-fim",
                                 "empresa3-carga-clientes-fim", "empresa5-carga-produtos-fim",
                                 "empresa5-carga-clientes-fim"})
            QVERIFY2(!pictures.filter(QString::fromLatin1(step)).isEmpty(), step);
        QVERIFY(pictures.filter(QStringLiteral("empresa5-carga-veiculos")).isEmpty());
        const QImage first(work.filePath(QStringLiteral("tour/") + pictures.first()));
        QCOMPARE(first.size(), QSize(1280, 720));
    }

    // The usage text needs no display.
    void helpWithoutDisplay()
    {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        host.setProcessEnvironment(environment);
        host.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-host"), {QStringLiteral("--help")});
        QVERIFY(host.waitForFinished(30000));
        QCOMPARE(host.exitCode(), 0);
        const QByteArray usage = host.readAllStandardOutput();
        for (const char *option : {"--db", "--demo", "--language", "--tour", "--help"})
            QVERIFY2(usage.contains(option), usage.constData());
    }
};

QTEST_GUILESS_MAIN(HostTourTest)
#include "tst_host_tour.moc"
