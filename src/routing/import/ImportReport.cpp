/*
 * Builds the end-of-import message line by line and joins the lines with newlines. It uses only
 * the values passed in.
 */
#include "ImportReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace norda::routing::import {

namespace {

QString text(const char *source) { return QCoreApplication::translate("ImportReport", source); }

} // namespace

QString importReport(const QString &sucesso, const ReturnImport &input, const ImportResult &result, const QString &path)
{
    // The success text, then a blank line, then the return's id.
    QStringList lines{sucesso, QString(), text("Retorno: %1").arg(result.returnId)};
    // An empty path, as in a service import, leaves out the folder and file lines.
    if (!path.isEmpty()) {
        const QFileInfo file(path);
        lines << text("Pasta: %1").arg(QDir::toNativeSeparators(file.absolutePath()))
              << text("Arquivo: %1").arg(file.fileName());
    }
    // Every order of a complete import is on its route's load.
    lines << text("Romaneios criados: %1").arg(result.storedLoads.size());
    // Routes and loads are paired by index, up to the shorter of the two lists. Only loads in
    // storedLoads are listed. For example, route 0 with 3 orders stored as load 55 gives "
    // Romaneio 55: 3 pedido(s)".
    for (qsizetype r = 0; r < input.routes.size() && r < result.loads.size(); ++r)
        if (result.storedLoads.contains(result.loads.at(r)))
            lines << QCoreApplication::translate("ImportReport", "  Romaneio %1: %n pedido(s)", nullptr,
                                                 int(input.routes.at(r).orders.size()))
                         .arg(result.loads.at(r));
    // Counts only the outcomes equal to Placed.
    lines << text("Pedidos importados: %1").arg(result.outcomes.count(OrderOutcome::Placed))
          << text("Inconsistências: %1").arg(result.inconsistencies.size());
    for (const Inconsistency &inconsistency : result.inconsistencies)
        lines << (inconsistency.plate.isEmpty() ? QStringLiteral("  ") : QStringLiteral("  %1: ").arg(inconsistency.plate))
                + inconsistency.message;
    return lines.join(u'\n');
}

} // namespace norda::routing::import
