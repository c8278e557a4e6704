#pragma once

#include "PathfindReturnFile.h"
#include "TF_ImportacaoRotas.h"

namespace norda {

// Imports a Pathfind return file: one load per route with its drawn path and its toll (recorded as
// a fleet expense when the company says so), its orders in the file's order, and the delivery
// coordinates of the stops when the company updates them.
class TF_ImportacaoPathFindRotas : public TF_ImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoPathFindRotas(QWidget *parent = nullptr);

    // Imports the file for the company: the new return's number, 0 when inconsistencies were found
    // (listed in the window), -1 after an error or a file that is no return (told to the user).
    int processaRetorno(const QString &path, int codigoEmpresa);
    // The same for the file version of trips monitored through the Pathfind API, whose stops carry
    // the monitoring route: every stop must name the file's idRoute.
    int processaRetorno14_6(const QString &path, int codigoEmpresa);

private:
    int importaArquivo(const QString &path, int codigoEmpresa, routing::import::PathfindVersion version);
};

} // namespace norda
