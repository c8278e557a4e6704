/*
 * Roadnet importer form: it reads the file before calling importa, so a read error leaves
 * processaRetorno as an exception instead of becoming the -1 that importa returns for errors
 * inside read().
 */
#include "TF_ImportacaoRoadnetRotas.h"

#include "ImportadoresRetorno.h"

namespace norda {

using namespace routing::import;

TF_ImportacaoRoadnetRotas::TF_ImportacaoRoadnetRotas(QWidget *parent)
    : TF_ImportacaoRotas(QStringLiteral("F_ImportacaoRoadnetRotas"), tr("Importação Roadnet Inconsistências"), parent)
{
}

int TF_ImportacaoRoadnetRotas::processaRetorno(const QString &path, int codigoEmpresa)
{
    const QByteArray bytes = leArquivoRetorno(path);
    return importa(ImportProfile::roadnet(), [&] { return leRetornoRoadnet(path, bytes, codigoEmpresa); }, path);
}

} // namespace norda
