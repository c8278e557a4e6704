// Loads the module as the host does: the four look-up windows exist hidden after the load and are
// gone after LibExit.

#include <QApplication>
#include <QLibrary>
#include <QPointer>
#include <QtTest>

class ModuloPesquisaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchWindowsLiveFromLoadToLibExit()
    {
        // Loads the shared library from NORDA_BIN_DIR at run time without linking to it, so every
        // window found below was created by loading it.
        QLibrary module(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/libnorda_roteirizacao.so"));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        // Looks up LibExit by its exported name and calls it as a function that takes and returns
        // nothing.
        const auto libExit = reinterpret_cast<void (*)()>(module.resolve("LibExit"));
        QVERIFY(libExit);

        const QStringList names{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                "F_PesquisaGlobal5Report", "F_Erro"};
        // A QPointer turns null when its widget is deleted, so after libExit each entry shows
        // whether that window was destroyed.
        QList<QPointer<QWidget>> windows;
        for (const QString &name : names) {
            QWidget *found = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->objectName() == name)
                    found = widget;
            QVERIFY2(found, qPrintable(name));
            QVERIFY(!found->isVisible());
            // F_Erro is not a look-up window, so only the other four must carry the look-up title.
            if (name != QLatin1String("F_Erro"))
                QCOMPARE(found->windowTitle(), QStringLiteral("Pesquisa "));
            windows << found;
        }

        libExit();
        for (const QPointer<QWidget> &window : windows)
            QVERIFY(window.isNull());
    }
};

QTEST_MAIN(ModuloPesquisaTest)
#include "tst_modulo_pesquisa.moc"
