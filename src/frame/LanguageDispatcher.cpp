#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace norda {

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

int LanguageDispatcher::languageFromParameter(const QString &value)
{
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    return ok ? language : 1;
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const char *file = language == 2 ? "norda_es" : language == 3 ? "norda_en" : nullptr;
    m_active = file ? language : 1;
    if (!file)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QString::fromLatin1(file), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    }
}

} // namespace norda
