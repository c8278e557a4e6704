#pragma once

#include "frame/TF_Single_Form5.h"

namespace norda {

// The module's top-level window: orders of a company and period waiting for the route planner.
class TF_IntegracaoPedidosRoteirizacao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoPedidosRoteirizacao(QWidget *parent = nullptr);
};

} // namespace norda
