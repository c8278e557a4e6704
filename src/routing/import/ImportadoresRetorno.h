#pragma once

#include "PathfindReturnFile.h"
#include "RouteImport.h"

#include <QString>
#include <functional>
#include <optional>

namespace norda::routing::import {

// The route importers without their windows: what the routing window's "&Processar Retorno" and
// the command line both run. An importer reads a return into routes for a company; RouteImport
// then checks and places them with the importer's profile.

// Reads a return file whole; throws NordaError naming the file when it cannot be read.
QByteArray leArquivoRetorno(const QString &caminho);

// The freight mode (FRETE_PADRAO) the company's new loads take.
QVariant fretePadrao(int codigoEmpresa);

// The expense type a Pathfind route's toll is recorded under, from the parameter
// ID_TIPO_DESPESA_PEDAGIO: 0 (no toll recorded) unless it is a positive number.
int tipoDespesaPedagio(const QVariant &parametro);

struct ImportadorArquivo {
    const ImportProfile *perfil;
    // Reads the file's bytes (named by `caminho`) into the return to import for the company;
    // throws ReturnFileError for a file that cannot be read as a return.
    std::function<ReturnImport(const QString &caminho, const QByteArray &bytes, int codigoEmpresa)> le;
};

// The file importer of a company's layout code, with the company's parameters where a layout has
// versions or options (Pathfind: the file version and the toll expense type), or none when this
// build has no file importer for it. Every file importer plugs in here.
std::optional<ImportadorArquivo> importadorDeArquivo(int codigoEmpresa, int layout);

// A Roadnet return: one route per run of stops with the same route number.
ReturnImport leRetornoRoadnet(const QString &caminho, const QByteArray &bytes, int codigoEmpresa);

// The Pathfind file version a company's returns come in: the one with the monitoring route when
// its trips are monitored through the Pathfind API.
PathfindVersion versaoPathfind(int codigoEmpresa);

// A Pathfind return: one route per header line with its path, toll and deliveries; the stops'
// coordinates when the company updates them; in the monitoring version, each stop's monitoring
// route, a stop off the file's route refused, and the idRoute message as the end of an import
// whose last stop is off it. A toll expense type above 0 records each route's toll under it.
// Throws PathfindHeaderError for a first line that is no route header.
ReturnImport leRetornoPathfind(const QString &caminho, const QByteArray &bytes, int codigoEmpresa,
                               PathfindVersion versao, int tipoDespesaPedagio);

// The routes of the Visilog route service's answer for a company: one route per route object,
// its orders in the answer's order with the reversed loading order; a route without a plate is
// refused whole. Throws NordaError for an answer that is not the service's JSON list of routes.
ReturnImport leRetornoVisilog(const QString &resposta, int codigoEmpresa);

// Asks the Visilog route service for the routes of the period with the company's credentials
// (USUARIO_WS_VISILOG, SENHA_WS_VISILOG of its parameters) and gives the answer without the "T"
// mark the service puts before it. "[]" means no active route in the period. The dates are texts
// dd/mm/yyyy, as the window's period shows them.
QString buscaRotasVisilog(const QString &usuario, const QString &senha, const QString &dataInicial,
                          const QString &dataFinal);

} // namespace norda::routing::import
