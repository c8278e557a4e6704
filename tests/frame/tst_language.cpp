/*
 * Checks that LanguageDispatcher::setActiveLanguage switches the texts of the project's windows
 * and of Qt's standard message box buttons: 1 is Portuguese, 2 Spanish and 3 English. Windows and
 * boxes are built after the switch, so they take their texts at construction.
 */
#include "frame/LanguageDispatcher.h"
#include "frame/TF_Single_Form5.h"

#include <QAbstractButton>
#include <QMessageBox>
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
        // A number with no language behind it falls back to Portuguese.
        QTest::newRow("unknown is Portuguese") << 7 << "&Sair";
    }
    void windowsFollowActiveLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, sair);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        // The translation is checked both through tr and on the B_Sair button of a newly built
        // window.
        QCOMPARE(TF_Single_Form5::tr("&Sair"), sair);
        TF_Single_Form5 window;
        QCOMPARE(window.findChild<QToolButton *>(QStringLiteral("B_Sair"))->text(), sair);
    }

    // Qt's own texts come in the module's language: the standard buttons of a question.
    void standardButtonsFollowActiveLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("Portuguese") << 1 << "Sim" << "Não";
        QTest::newRow("Spanish") << 2 << "Sí" << "No";
        QTest::newRow("English") << 3 << "Yes" << "No";
    }
    void standardButtonsFollowActiveLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        // Mnemonic ampersands are removed because the buttons may carry them.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), yes);
        QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), no);
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
