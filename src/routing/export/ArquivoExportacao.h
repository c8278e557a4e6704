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
// ".xlsx", written into the export folder (created when missing). A name that is taken (a file of
// the same second, or one another export is writing) gets "_1", "_2", ... before the extension, so
// no file is ever replaced. Each returns the file's full path. A file appears only complete; on
// failure none is left and the error propagates (workbooks show "Erro ao Salvar o arquivo no
// caminho ..." and throw FailureTold).
//
// Text files (kinds 0 and 1): one fixed-width line per record, Windows-1252, CR LF.
QString geraArquivoExportacao(const QString &pasta, const QList<TPedidoRoteirizador> &pedidos,
                              ExportProgress &progress);
QString geraArquivoExportacao(const QString &pasta, const QList<TClienteRoteirizador> &clientes,
                              ExportProgress &progress);
// Workbooks (kinds 2 and 3), sheets "Pedidos_xls" and "Clientes_xls".
QString geraArquivoExportacao(const QString &pasta, const QList<TPedidoRastreador> &pedidos,
                              ExportProgress &progress);
QString geraArquivoExportacao(const QString &pasta, const QList<TClienteRastreador> &clientes,
                              ExportProgress &progress);

} // namespace norda::routing
