#pragma once

#include <QObject>
#include <memory>

class QTranslator;

namespace norda {

// Interface language of the module: 1 Portuguese (the source texts), 2 Spanish, 3 English. Qt's
// own texts (the standard buttons "Sim"/"Não", dialogs) follow, from the system's Qt translations.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_active; }
    // Installs the translation of the language; any other number selects Portuguese.
    void setActiveLanguage(int language);
    // "LANGUAGE" parameter text to a language number: missing, empty or non-numeric gives 1.
    static int languageFromParameter(const QString &value);
    // Code of the language the installed translation shows ("pt", "es", "en"): what is on screen,
    // whichever dispatcher installed it.
    static QString shownLanguage();

private:
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace norda
