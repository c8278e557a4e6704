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
        host.setProcessEnvironment(environment);
        host.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-host"),
                   {QStringLiteral("--demo"), QStringLiteral("--orders"), QStringLiteral("300"),
                    QStringLiteral("--data-dir"), work.filePath(QStringLiteral("pg")),
                    QStringLiteral("--tour"), work.filePath(QStringLiteral("tour"))});
        QVERIFY(host.waitForFinished(300000));
        QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());

        const QStringList pictures = QDir(work.filePath(QStringLiteral("tour"))).entryList({QStringLiteral("*.png")});
        QCOMPARE(pictures.size(), 5 * 3 + 3);
        QCOMPARE(pictures.first(), QStringLiteral("01-empresa1-tabPedidoPendente.png"));
        QCOMPARE(pictures.last(), QStringLiteral("18-empresa5-tbCargaInicial.png"));
        const QImage first(work.filePath(QStringLiteral("tour/") + pictures.first()));
        QCOMPARE(first.size(), QSize(1280, 720));
    }
};

QTEST_GUILESS_MAIN(HostTourTest)
#include "tst_host_tour.moc"
