#pragma once

#include "TF_ImportacaoRotas.h"

namespace norda {

// Imports the Visilog route service's answer for a company: one load per route, its orders in the
// reverse of their delivery sequence. What passes is kept even when other orders fail; the
// inconsistencies are stored and listed.
class TF_ImportacaoVisilogRotas : public TF_ImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoVisilogRotas(int codigoEmpresa, QWidget *parent = nullptr);

    // Imports the answer: the new return's number when every order was placed, 0 when
    // inconsistencies were found (listed in the window), -1 after an error, an answer that is not
    // the service's JSON list of routes included (told to the user, nothing stored).
    int processaRetorno(const QString &resposta);

private:
    int m_codigoEmpresa;
};

} // namespace norda
