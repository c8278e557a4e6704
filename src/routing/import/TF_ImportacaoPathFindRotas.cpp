/*
 * Pathfind importer form. Both public entry points call importaArquivo with a different
 * PathfindVersion, and it reads and parses the file inside the run of the shared importa.
 */
#include "TF_ImportacaoPathFindRotas.h"

#include "ImportadoresRetorno.h"
#include "frame/Errors.h"
#include "frame/ui/Dialogs.h"

namespace norda {

using namespace routing::import;

TF_ImportacaoPathFindRotas::TF_ImportacaoPathFindRotas(QWidget *parent)
    : TF_ImportacaoRotas(QStringLiteral("F_ImportacaoPathFindRotas"), tr("Importação Pathfind Inconsistências"), parent)
{
}

int TF_ImportacaoPathFindRotas::processaRetorno(const QString &path, int codigoEmpresa)
{
    return importaArquivo(path, codigoEmpresa, PathfindVersion::Standard);
}

int TF_ImportacaoPathFindRotas::processaRetorno14_6(const QString &path, int codigoEmpresa)
{
    return importaArquivo(path, codigoEmpresa, PathfindVersion::Monitoring);
}

int TF_ImportacaoPathFindRotas::importaArquivo(const QString &path, int codigoEmpresa, PathfindVersion version)
{
    // The file is read and parsed inside the lambda, so importa handles their errors. A header
    // error is shown as information and rethrown as SilentAbort, which importa turns into -1
    // without a second message.
    return importa(ImportProfile::pathfind(), [&] {
        const QByteArray bytes = leArquivoRetorno(path);
        try {
            // The toll expense type comes from idTipoDespesaPedagio, which must be set before this
            // call.
            return leRetornoPathfind(path, bytes, codigoEmpresa, version, tipoDespesaPedagio(idTipoDespesaPedagio));
        } catch (const PathfindHeaderError &e) {
            ui::Dialogs::instance().information(e.message());
            throw SilentAbort();
        }
    }, path);
}

} // namespace norda
