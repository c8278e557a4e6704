#pragma once

#include "Opcoes.h"
#include "Relato.h"

namespace norda::cli {

// The commands of norda-routing, on the attached database, with the same export, check, import
// and undo code the routing window runs. Each fills the report and its status; refusals the core
// tells about end with status 1, and other errors propagate (status 2).
void exporta(const Opcoes &opcoes, Relato &relato);
void importa(const Opcoes &opcoes, Relato &relato);
void cargaInicial(const Opcoes &opcoes, Relato &relato);
void desfaz(const Opcoes &opcoes, Relato &relato);
// The map of every load of a return, one under the other, as a PNG picture.
void mapa(const Opcoes &opcoes, Relato &relato);

} // namespace norda::cli
