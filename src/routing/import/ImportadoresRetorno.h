#pragma once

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

struct ImportadorArquivo {
    const ImportProfile *perfil;
    // Reads the file's bytes (named by `caminho`) into the return to import for the company;
    // throws ReturnFileError for a file that cannot be read as a return.
    std::function<ReturnImport(const QString &caminho, const QByteArray &bytes, int codigoEmpresa)> le;
};

// The file importer of a company's layout code (and parameters, where a layout has versions), or
// none when this build has no file importer for it. Every file importer plugs in here.
std::optional<ImportadorArquivo> importadorDeArquivo(int codigoEmpresa, int layout);

// A Roadnet return: one route per run of stops with the same route number.
ReturnImport leRetornoRoadnet(const QString &caminho, const QByteArray &bytes, int codigoEmpresa);

} // namespace norda::routing::import
