#pragma once

#include "ExportRecords.h"
#include "routing/writers/ExportProgress.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace norda::routing {

using writers::ExportProgress;

// Refuses an export folder (CAMINHO_GRAVACAO_ARQUIVO_EXP) that is empty after trimming: shows the
// folder message, hides the progress and throws SilentAbort.
void exigePastaExportacao(const QString &pasta, ExportProgress &progress);

// The time stamp of an export file name: ddMMyyyy_HHmmss of the server's moment; at exactly midnight
// only the eight date digits.
QString carimboExportacao(const QDateTime &momentoServidor);

// The files of layouts 1 and 2, named "PED" or "CLI", the stamp of the server's moment and ".txt" or
// ".xlsx", written into the export folder (created when missing). Each returns the file's full path.
// A file appears only complete; on failure none is left and the error propagates (workbooks show
// "Erro ao Salvar o arquivo no caminho ..." and throw SilentAbort).
//
// Text files (kinds 0 and 1): one fixed-width line per record, Windows-1252, CR LF; a file that
// exists already is never replaced.
QString geraArquivoExportacao(const QString &pasta, const QList<TPedidoRoteirizador> &pedidos,
                              ExportProgress &progress);
QString geraArquivoExportacao(const QString &pasta, const QList<TClienteRoteirizador> &clientes,
                              ExportProgress &progress);
// Workbooks (kinds 2 and 3), sheets "Pedidos_xls" and "Clientes_xls". An existing workbook is
// replaced only when the user agrees; declining throws SilentAbort.
QString geraArquivoExportacao(const QString &pasta, const QList<TPedidoRastreador> &pedidos,
                              ExportProgress &progress);
QString geraArquivoExportacao(const QString &pasta, const QList<TClienteRastreador> &clientes,
                              ExportProgress &progress);

} // namespace norda::routing
