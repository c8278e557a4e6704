#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QWidget;

namespace norda::ui {

// Every interaction with the user goes through this service. The default implementation shows
// Qt dialogs; tests install ScriptedDialogs, which answers from a script and records every call.
class Dialogs {
public:
    enum class Kind { Information, Warning, Error, Question, Message, OpenFile, SaveFile, Modal, PrintPreview };
    // Draws a document on a printer (every page).
    using PaintDocument = std::function<void(QPrinter *)>;

    virtual ~Dialogs() = default;

    virtual void information(const QString &text, const QString &title = {}) = 0;
    // An information with a second button besides OK (such as "Abrir pasta"); true when the user
    // pressed that button.
    virtual bool informationWithAction(const QString &text, const QString &action, const QString &title = {}) = 0;
    virtual void warning(const QString &text, const QString &title = {}) = 0;
    virtual void error(const QString &text, const QString &title = {}) = 0;
    // Yes/No confirmation; true for Yes.
    virtual bool question(const QString &text, const QString &title = {}) = 0;
    // A plain message box with the application's title.
    virtual void message(const QString &text) = 0;
    // File dialogs; an empty text when cancelled.
    virtual QString openFile(const QString &title, const QString &filter, const QString &directory = {}) = 0;
    virtual QString saveFile(const QString &title, const QString &filter, const QString &defaultSuffix,
                             const QString &directory = {}) = 0;
    // Shows a window modally and returns its result code.
    virtual int showModal(QDialog *window) = 0;
    // Print preview of a document on a prepared printer (page size and margins set by the caller);
    // the user prints from it.
    virtual void printPreview(QPrinter *printer, const PaintDocument &paint, const QString &title = {}) = 0;

    static Dialogs &instance();
    // Replaces the service (tests); returns the previous one.
    static std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs);
};

// Test double: answers questions and file dialogs from queues, records every call.
class ScriptedDialogs : public Dialogs {
public:
    struct Call {
        Kind kind;
        QString title;
        QString text;
    };

    QList<Call> calls;
    QList<bool> questionAnswers;   // consumed in order; No when empty
    QList<bool> actionAnswers;     // informationWithAction, consumed in order; OK when empty
    QStringList fileAnswers;       // consumed in order; cancelled when empty
    QStringList fileDirectories;   // the folder each file dialog opened in, in order
    // Called for each modal window instead of exec(); returns its result. Rejected when unset.
    std::function<int(QDialog *)> onModal;
    // Called for each print preview instead of showing it. Nothing is drawn when unset.
    std::function<void(QPrinter *, const PaintDocument &)> onPrintPreview;
    // Called as each call is recorded (to look at the caller's state at that moment).
    std::function<void(const Call &)> onCall;

    void information(const QString &text, const QString &title = {}) override;
    bool informationWithAction(const QString &text, const QString &action, const QString &title = {}) override;
    void warning(const QString &text, const QString &title = {}) override;
    void error(const QString &text, const QString &title = {}) override;
    bool question(const QString &text, const QString &title = {}) override;
    void message(const QString &text) override;
    QString openFile(const QString &title, const QString &filter, const QString &directory = {}) override;
    QString saveFile(const QString &title, const QString &filter, const QString &defaultSuffix,
                     const QString &directory = {}) override;
    int showModal(QDialog *window) override;
    void printPreview(QPrinter *printer, const PaintDocument &paint, const QString &title = {}) override;

    // Texts of the recorded calls of one kind, in order.
    QStringList texts(Kind kind) const;

private:
    void record(Kind kind, const QString &title, const QString &text);
};

// Installs a ScriptedDialogs for the lifetime of the object (tests).
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs *operator->() { return m_dialogs; }
    ScriptedDialogs &operator*() { return *m_dialogs; }

private:
    ScriptedDialogs *m_dialogs;
    std::unique_ptr<Dialogs> m_previous;
};

} // namespace norda::ui
