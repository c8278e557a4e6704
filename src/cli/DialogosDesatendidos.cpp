/*
 * Implements the unattended dialogs: each message is appended to mensagens with its kind,
 * questions answer true, action prompts decline, file dialogs return an empty path, modal windows
 * report Rejected and print previews do nothing.
 */
#include "DialogosDesatendidos.h"

#include <QDialog>

namespace norda::cli {

void DialogosDesatendidos::information(const QString &text, const QString &) { mensagens << Mensagem{Kind::Information, text}; }

bool DialogosDesatendidos::informationWithAction(const QString &text, const QString &, const QString &)
{
    mensagens << Mensagem{Kind::Information, text};
    return false;
}
void DialogosDesatendidos::warning(const QString &text, const QString &) { mensagens << Mensagem{Kind::Warning, text}; }
void DialogosDesatendidos::error(const QString &text, const QString &) { mensagens << Mensagem{Kind::Error, text}; }
void DialogosDesatendidos::message(const QString &text) { mensagens << Mensagem{Kind::Message, text}; }

bool DialogosDesatendidos::question(const QString &, const QString &) { return true; }

QString DialogosDesatendidos::openFile(const QString &, const QString &, const QString &) { return {}; }

QString DialogosDesatendidos::saveFile(const QString &, const QString &, const QString &, const QString &) { return {}; }

// Rejected, as if the window had been closed unseen.
int DialogosDesatendidos::showModal(QDialog *) { return QDialog::Rejected; }

void DialogosDesatendidos::printPreview(QPrinter *, const PaintDocument &, const QString &) {}

} // namespace norda::cli
