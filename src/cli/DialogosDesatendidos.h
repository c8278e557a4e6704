#pragma once

#include "frame/ui/Dialogs.h"

namespace norda::cli {

// The dialogs service of an unattended run: no window ever opens. Every question is answered by
// the invocation (the command itself is the confirmation), file dialogs are cancelled, modal
// windows are closed unseen, and every message is kept for the run's report.
class DialogosDesatendidos : public ui::Dialogs {
public:
    struct Mensagem {
        Kind tipo;
        QString texto;
    };
    QList<Mensagem> mensagens;

    void information(const QString &text, const QString &title = {}) override;
    // Kept as an information; the action (opening a folder) is never taken.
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
};

} // namespace norda::cli
