#include "TF_IntegracaoPedidosRoteirizacao.h"

namespace norda {

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    setWindowTitle(tr("Integração Roteirização"));
}

} // namespace norda
