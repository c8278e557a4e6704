#pragma once

#include <QByteArray>
#include <QString>

namespace norda::routing::import {

// Undoes an imported return with the database's undo procedure. True when the return is gone;
// false when the database refused (the reasons are in the return's INCONSISTENCIAS). An error of
// the call propagates.
bool desfazRetorno(qint64 idRetornoRoteirizador);

// Writes a stored return file into the process's private temporary folder (created for it, only
// its owner may enter) under the base name of the stored name, replacing an earlier copy, and
// returns its path. A stored name with folders or ".." cannot write anywhere else.
QString gravaArquivoRetorno(const QString &nomeArquivo, const QByteArray &arquivo);

} // namespace norda::routing::import
