/*
 * Provides the Qt-backed Dialogs implementation, a process-wide slot holding the active
 * implementation, and the ScriptedDialogs test double with its scoped installer. Callers reach
 * dialogs through Dialogs::instance(), which dereferences the slot. install() swaps in a new
 * implementation and hands back the old one, which ScopedScriptedDialogs puts back when it is
 * destroyed. ScriptedDialogs logs each call through record() before answering from its queues.
 */
#include "Dialogs.h"

#include "Guard.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace norda::ui {

namespace {

// An empty title becomes the application's display name, so no box shows a blank caption.
QString titleOr(const QString &title)
{
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

class QtDialogs : public Dialogs {
public:
    void information(const QString &text, const QString &title) override
    {
        // Boxes are parented to the active window, or have no parent when no window is active.
        QMessageBox::information(QApplication::activeWindow(), titleOr(title), text);
    }
    bool informationWithAction(const QString &text, const QString &action, const QString &title) override
    {
        QMessageBox box(QMessageBox::Information, titleOr(title), text, QMessageBox::Ok, QApplication::activeWindow());
        // The extra button is identified by pointer, so any way of closing the box other than that
        // button returns false.
        QPushButton *button = box.addButton(action, QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return box.clickedButton() == button;
    }
    void warning(const QString &text, const QString &title) override
    {
        QMessageBox::warning(QApplication::activeWindow(), titleOr(title), text);
    }
    void error(const QString &text, const QString &title) override
    {
        QMessageBox::critical(QApplication::activeWindow(), titleOr(title), text);
    }
    bool question(const QString &text, const QString &title) override
    {
        // No is the default button, so pressing Enter without choosing does not confirm.
        return QMessageBox::question(QApplication::activeWindow(), titleOr(title), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    void message(const QString &text) override
    {
        // Passing an empty title makes titleOr supply the application's name.
        QMessageBox::information(QApplication::activeWindow(), titleOr({}), text);
    }
    QString openFile(const QString &title, const QString &filter, const QString &directory) override
    {
        // Qt's own dialog, which speaks the module's language (a native one speaks the system's).
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, directory, filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    }
    QString saveFile(const QString &title, const QString &filter, const QString &defaultSuffix,
                     const QString &directory) override
    {
        QFileDialog dialog(QApplication::activeWindow(), title, directory, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The caller asks before replacing a file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDefaultSuffix(defaultSuffix);
        // A cancel and an accept with nothing selected both return an empty string, the same
        // signal openFile gives on cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
    int showModal(QDialog *window) override { return window->exec(); }
    void printPreview(QPrinter *printer, const PaintDocument &paint, const QString &title) override
    {
        QPrintPreviewDialog preview(printer, QApplication::activeWindow());
        if (!title.isEmpty())
            preview.setWindowTitle(title);
        // Drawing happens inside the dialog's event loop: nothing may escape into Qt.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint](QPrinter *target) { guarded([&] { paint(target); }); });
        // paint is captured by reference and stays valid because preview, and with it the
        // connection, is destroyed when this function returns.
        preview.exec();
    }
};

std::unique_ptr<Dialogs> &current()
{
    // A function-local static created on first use with the Qt implementation, so instance() works
    // without any prior install.
    static std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>();
    return dialogs;
}

} // namespace

Dialogs &Dialogs::instance() { return *current(); }

std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    // After the swap the parameter holds the previous service and is returned; a null argument
    // leaves the slot empty, and instance() must not be called until another install.
    std::swap(current(), dialogs);
    return dialogs;
}

void ScriptedDialogs::information(const QString &text, const QString &title) { record(Kind::Information, title, text); }
bool ScriptedDialogs::informationWithAction(const QString &text, const QString &, const QString &title)
{
    record(Kind::Information, title, text);
    // Pops the next scripted answer; an empty queue means OK was pressed, so the result is false.
    return actionAnswers.isEmpty() ? false : actionAnswers.takeFirst();
}
void ScriptedDialogs::warning(const QString &text, const QString &title) { record(Kind::Warning, title, text); }
void ScriptedDialogs::error(const QString &text, const QString &title) { record(Kind::Error, title, text); }
// Records an empty title, while the Qt version shows the application's name.
void ScriptedDialogs::message(const QString &text) { record(Kind::Message, {}, text); }

bool ScriptedDialogs::question(const QString &text, const QString &title)
{
    record(Kind::Question, title, text);
    return questionAnswers.isEmpty() ? false : questionAnswers.takeFirst();
}

QString ScriptedDialogs::openFile(const QString &title, const QString &filter, const QString &directory)
{
    // The folder is logged separately because a Call holds only a title and a text, which here
    // carry the title and the filter.
    fileDirectories << directory;
    record(Kind::OpenFile, title, filter);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedDialogs::saveFile(const QString &title, const QString &filter, const QString &,
                                  const QString &directory)
{
    fileDirectories << directory;
    record(Kind::SaveFile, title, filter);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

int ScriptedDialogs::showModal(QDialog *window)
{
    record(Kind::Modal, window->windowTitle(), window->objectName());
    // With no handler set, the window counts as rejected, as if the user had closed it.
    return onModal ? onModal(window) : int(QDialog::Rejected);
}

void ScriptedDialogs::printPreview(QPrinter *printer, const PaintDocument &paint, const QString &title)
{
    record(Kind::PrintPreview, title, {});
    if (onPrintPreview)
        onPrintPreview(printer, paint);
}

void ScriptedDialogs::record(Kind kind, const QString &title, const QString &text)
{
    // The call is appended before onCall runs, so the handler sees it as calls.constLast() and it
    // is already counted in calls.
    calls << Call{kind, title, text};
    if (onCall)
        onCall(calls.constLast());
}

QStringList ScriptedDialogs::texts(Kind kind) const
{
    QStringList out;
    for (const Call &call : calls)
        if (call.kind == kind)
            out << call.text;
    return out;
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    // The raw pointer is taken before ownership moves into the slot, and it stays usable until the
    // destructor installs the previous service.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs = dialogs.get();
    m_previous = Dialogs::install(std::move(dialogs));
}

// The scripted service returned by install is discarded, and so destroyed, here.
ScopedScriptedDialogs::~ScopedScriptedDialogs() { Dialogs::install(std::move(m_previous)); }

} // namespace norda::ui
