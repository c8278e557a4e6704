/*
 * Visilog importer form: it keeps the company code given at construction and passes the service
 * answer to importa with no path, so a success is told in a plain message without the folder
 * action.
 */
#include "TF_ImportacaoVisilogRotas.h"

#include "ImportadoresRetorno.h"

namespace norda {

using namespace routing::import;

TF_ImportacaoVisilogRotas::TF_ImportacaoVisilogRotas(int codigoEmpresa, QWidget *parent)
    : TF_ImportacaoRotas(QStringLiteral("F_ImportacaoVisilogRotas"), tr("Importação de Rotas Visilog"), parent),
      m_codigoEmpresa(codigoEmpresa)
{
}

int TF_ImportacaoVisilogRotas::processaRetorno(const QString &resposta)
{
    return importa(ImportProfile::visilog(), [&] { return leRetornoVisilog(resposta, m_codigoEmpresa); });
}

} // namespace norda
