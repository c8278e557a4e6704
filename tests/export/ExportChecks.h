#pragma once

// Reading back what an export left: files, the register of sent orders and clients, and the shape
// of every line of the planner files.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace norda::test {

QByteArray conteudo(const QString &path);
// A file's name without its time stamp: PED15122026_130509.txt → PED.txt,
// REMESSA_PEDIDO-15-12-2026.txt → REMESSA_PEDIDO.txt.
QString semCarimbo(const QString &nome);
QStringList linhasSql(const QString &sql);
// "<order> <state> <integration state> <file>" per registered order, by order number.
QStringList registroPedidos();
// "<client> <integration state> <file>" per registered client, by client code.
QStringList registroClientes();
// A workbook as text (dump_xlsx.py): sheet name, column widths, then one line per row.
QByteArray planilhaComoTexto(const QString &path);
// Every file of the folder, hidden (temporary) ones included, by name.
QStringList arquivosDaPasta(const QString &pasta);

// The lines of a planner text file (Windows-1252, each ended by CR LF). Fails the test when a CR or
// LF stands anywhere but at a line's end or the file does not end with a line end.
QList<QByteArray> linhasArquivo(const QString &path);
// Checks every line of a planner file against its format, by the file's prefix: fixed widths (CLI
// 225, PED 63, REMESSA_CLIENTE 237, REMESSA_PRODUTO 153, REMESSA_PEDIDO 118 plus 68 per item) or
// semicolon field counts (Pedido 7, Produto 6). Returns an empty text or the first misfit.
QString confereLinhas(const QString &path);

} // namespace norda::test
