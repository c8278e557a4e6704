/*
 * Asks for a target file through the installed dialogs, confirms before replacing an existing
 * file, and checks the extension before the grid writes anything. If the user cancels either
 * dialog, escolheArquivoExportacao returns an empty text and the export returns silently. An
 * unsupported extension throws NordaError, and a successful export ends with an information
 * message.
 */
#include "GridExport.h"

#include "Errors.h"
#include "ui/DataGrid.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace norda {

QString escolheArquivoExportacao()
{
    ui::Dialogs &dialogs = ui::Dialogs::instance();
    // A name typed without an extension gets ".Null" and is therefore refused by the export.
    const QString file = dialogs.saveFile(QCoreApplication::translate("GridExport", "Exportar dados do grid"),
                                          QStringLiteral("Excel XLSX (*.xlsx);;Excel XLS (*.xls)"),
                                          QStringLiteral("Null"));
    if (file.isEmpty())
        return {};
    if (QFileInfo::exists(file)
        && !dialogs.question(QCoreApplication::translate("GridExport", "Arquivo já existe. Deseja substituí-lo?")))
        return {};
    return file;
}

void exportaGridExcel(ui::DataGrid *grid)
{
    const QString file = escolheArquivoExportacao();
    if (file.isEmpty())
        return;
    // The suffix is upper-cased, so "Plan.XlSx" is accepted. A name saved as "dados.Null" gives
    // "NULL" and is refused.
    const QString extension = QFileInfo(file).suffix().toUpper();
    // No library at hand writes the old binary format.
    if (extension == u"XLS")
        throw NordaError(QCoreApplication::translate("GridExport", "Formato XLS não suportado; use XLSX."));
    if (extension != u"XLSX")
        throw NordaError(QCoreApplication::translate("GridExport", "Extensão de arquivo não suportada!"));
    grid->exportXlsx(file);
    ui::Dialogs::instance().information(QCoreApplication::translate("GridExport", "Exportação do grid concluída."));
}

} // namespace norda
