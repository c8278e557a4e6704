#pragma once

#include "TF_ImportacaoRotas.h"

namespace norda {

// Imports a Roadnet return file: one load per route, its orders in the file's order.
class TF_ImportacaoRoadnetRotas : public TF_ImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoRoadnetRotas(QWidget *parent = nullptr);

    // Imports the file for the company: the new return's number, 0 when inconsistencies were found
    // (listed in the window), -1 after an error (told to the user). A file that cannot be read
    // raises an error before anything is written.
    int processaRetorno(const QString &path, int codigoEmpresa);
};

} // namespace norda
