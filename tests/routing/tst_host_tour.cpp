#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// norda-host --demo --tour: runs headless on its own private cluster and leaves one readable
// picture per step (three order tabs per company, plus the initial-load page of codes 3 to 5).
class HostTourTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tourSavesAPicturePerStep()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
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
        QCOMPARE(pictures.first(), QStringLiteral("01-empresa1-tabPedidoPendente.png"));
        QVERIFY(pictures.last().endsWith(QStringLiteral("-empresa5-tbCargaInicial.png")));
        // Every company exported its marked orders, with a picture of each dialog on the way, except
        // the one whose orders go through the monitoring service ("Enviar" is off): it wrote nothing.
        for (int company = 1; company <= 5; ++company) {
            const QString name = QStringLiteral("empresa%1").arg(company);
            const QDir folder(work.filePath(QStringLiteral("export/empresa_%1").arg(company)));
            QCOMPARE(pictures.filter(name + QStringLiteral("-agrupado")).size(), 1);
            if (company == 4) {
                QVERIFY(pictures.filter(name + QStringLiteral("-export")).isEmpty());
                QVERIFY(folder.entryList({QStringLiteral("REMESSA_*")}, QDir::Files).isEmpty());
                continue;
            }
            QCOMPARE(pictures.filter(name + QStringLiteral("-exportado")).size(), 1);
            QVERIFY(!pictures.filter(name + QStringLiteral("-exportacao-")).isEmpty());
            QVERIFY2(!folder.isEmpty(QDir::Files), qPrintable(name));
        }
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
