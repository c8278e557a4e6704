#include "frame/LanguageDispatcher.h"
#include "frame/TF_Single_Form5.h"

#include <QToolButton>
#include <QtTest>

using namespace norda;

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsFollowActiveLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sair");
        QTest::newRow("Portuguese") << 1 << "&Sair";
        QTest::newRow("Spanish") << 2 << "&Salir";
        QTest::newRow("English") << 3 << "&Exit";
        QTest::newRow("unknown is Portuguese") << 7 << "&Sair";
    }
    void windowsFollowActiveLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, sair);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        QCOMPARE(TF_Single_Form5::tr("&Sair"), sair);
        TF_Single_Form5 window;
        QCOMPARE(window.findChild<QToolButton *>(QStringLiteral("B_Sair"))->text(), sair);
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
