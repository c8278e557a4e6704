/*
 * Builds the closing messages of exports and initial loads as text joined by line breaks.
 * exportReport and loadReport both start from the block filesWritten builds (success text, blank
 * line, folder, one line per file) and then append their own counts.
 */
#include "ExportReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace norda::routing {

namespace {

QString text(const char *source) { return QCoreApplication::translate("ExportReport", source); }

} // namespace

QString exportFolder(const OrderExport::Resultado &resultado)
{
    // The folder comes from the first file only; with no files the result is empty.
    return resultado.arquivos.isEmpty() ? QString()
                                        : QDir::toNativeSeparators(QFileInfo(resultado.arquivos.first()).absolutePath());
}

namespace {

// The success text, a blank line, the folder and each file with its lines.
QStringList filesWritten(const QString &sucesso, const QStringList &arquivos, const QList<int> &linhas)
{
    QStringList lines{sucesso, QString(),
                      text("Pasta: %1").arg(arquivos.isEmpty() ? QString()
                                                               : QDir::toNativeSeparators(QFileInfo(arquivos.first()).absolutePath()))};
    // linhas.value(i) gives 0 when there are fewer counts than files; the %n form takes that
    // count, e.g. "  REMESSA.txt: 3 linha(s)".
    for (int i = 0; i < arquivos.size(); ++i)
        lines << QCoreApplication::translate("ExportReport", "  %1: %n linha(s)", nullptr, linhas.value(i))
                     .arg(QFileInfo(arquivos.at(i)).fileName());
    return lines;
}

} // namespace

QString exportReport(const QString &sucesso, const OrderExport::Resultado &resultado, const QStringList &retirados)
{
    QStringList lines = filesWritten(sucesso, resultado.arquivos, resultado.linhas);
    lines << text("Pedidos registrados: %1").arg(resultado.pedidos);
    QString removed = text("Pedidos retirados pela consulta SEFAZ: %1").arg(retirados.size());
    // The order names are added in brackets only when some were taken out; with none the line ends
    // at ": 0".
    if (!retirados.isEmpty())
        removed += QStringLiteral(" (") + retirados.join(QStringLiteral(", ")) + u')';
    lines << removed;
    return lines.join(u'\n');
}

QString loadReport(const QString &sucesso, const QString &arquivo, int registros)
{
    // The load files end every line with a line break.
    QFile file(arquivo);
    // A file that cannot be opened counts as 0 lines; each '\n' counts one line, so a last line
    // without a break is not counted.
    const int linhas = file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    QStringList lines = filesWritten(sucesso.isEmpty() ? text("Arquivo gerado com sucesso!") : sucesso, {arquivo}, {linhas});
    lines << text("Registros na carga: %1").arg(registros);
    return lines.join(u'\n');
}

} // namespace norda::routing
