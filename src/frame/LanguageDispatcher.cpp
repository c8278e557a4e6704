#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace norda {

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

namespace {

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Installs the translation file when it loads; otherwise the texts stay in their source language.
void install(std::unique_ptr<QTranslator> &slot, const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator.get());
        slot = std::move(translator);
    }
}

} // namespace

LanguageDispatcher::~LanguageDispatcher()
{
    remove(m_translator);
    remove(m_qtTranslator);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

int LanguageDispatcher::languageFromParameter(const QString &value)
{
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    return ok ? language : 1;
}

QString LanguageDispatcher::shownLanguage()
{
    return tr("pt", "code of the language of this translation");
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    remove(m_translator);
    remove(m_qtTranslator);
    m_active = language == 2 || language == 3 ? language : 1;
    // Month and day names of calendars and the texts of Qt's dialogs come from the default locale.
    // Numbers and dates the module writes use FormatSettings, never the locale.
    QLocale::setDefault(m_active == 2   ? QLocale(QLocale::Spanish, QLocale::Spain)
                            : m_active == 3 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                            : QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Qt's source texts are English; the module's are Portuguese.
    const QString qtFile = m_active == 1 ? QStringLiteral("qtbase_pt_BR") : m_active == 2 ? QStringLiteral("qtbase_es") : QString();
    if (!qtFile.isEmpty())
        install(m_qtTranslator, qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_active != 1)
        install(m_translator, m_active == 2 ? QStringLiteral("norda_es") : QStringLiteral("norda_en"), QStringLiteral(":/i18n"));
}

} // namespace norda
