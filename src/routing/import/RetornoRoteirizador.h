#pragma once

#include <QByteArray>
#include <QString>

namespace norda::routing::import {

enum class ResultadoDesfazer {
    Desfeito,    // this call removed the return
    JaDesfeito,  // the return was gone already (another session undid it): nothing done
    Recusado,    // the database refused; the reasons are in the return's INCONSISTENCIAS
};

// Undoes an imported return with the database's undo procedure, in one transaction. Two undos of
// one return take turns, so exactly one of them is Desfeito and the other JaDesfeito. An error of
// the call propagates.
ResultadoDesfazer desfazRetorno(qint64 idRetornoRoteirizador);

// Writes a stored return file into the process's private temporary folder (created for it, only
// its owner may enter) under the base name of the stored name, replacing an earlier copy, and
// returns its path. A stored name with folders or ".." cannot write anywhere else.
QString gravaArquivoRetorno(const QString &nomeArquivo, const QByteArray &arquivo);

} // namespace norda::routing::import
