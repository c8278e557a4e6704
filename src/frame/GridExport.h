#pragma once

#include <QString>

namespace norda {

namespace ui {
class DataGrid;
}

// Asks where to export a grid ("Exportar dados do grid"); confirms before replacing a file.
// Returns an empty text when the user gives up.
QString escolheArquivoExportacao();

// Exports every row of the grid to the spreadsheet file the user picks. Only .xlsx (any letter
// case) is written; ".xls" is refused with its own message, any other extension with
// "Extensão de arquivo não suportada!", and nothing is written then.
void exportaGridExcel(ui::DataGrid *grid);

} // namespace norda
