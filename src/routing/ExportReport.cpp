#include "ExportReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace norda::routing {

namespace {

QString text(const char *source) { return QCoreApplication::translate("ExportReport", source); }

} // namespace

QString exportFolder(const OrderExport::Resultado &resultado)
{
    return resultado.arquivos.isEmpty() ? QString()
                                        : QDir::toNativeSeparators(QFileInfo(resultado.arquivos.first()).absolutePath());
}

QString exportReport(const QString &sucesso, const OrderExport::Resultado &resultado, const QStringList &retirados)
{
    QStringList lines{sucesso, QString(), text("Pasta: %1").arg(exportFolder(resultado))};
    for (int i = 0; i < resultado.arquivos.size(); ++i)
        lines << text("  %1: %2 linhas").arg(QFileInfo(resultado.arquivos.at(i)).fileName()).arg(resultado.linhas.value(i));
    lines << text("Pedidos registrados: %1").arg(resultado.pedidos);
    QString removed = text("Pedidos retirados pela consulta SEFAZ: %1").arg(retirados.size());
    if (!retirados.isEmpty())
        removed += QStringLiteral(" (") + retirados.join(QStringLiteral(", ")) + u')';
    lines << removed;
    return lines.join(u'\n');
}

} // namespace norda::routing
