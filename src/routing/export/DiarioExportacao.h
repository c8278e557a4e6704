#pragma once

#include "frame/NewFile.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace norda::routing {

// The export journal (NORDA_VEN.EXPORTACAO_PENDENTE). An export writes its files under temporary
// names, registers its orders and records its files in one transaction, then moves the files into
// place and deletes its row. A row therefore means "orders registered, files maybe not all in
// place", and whoever finds it completes it: see docs/ARCHITECTURE.md, "Exports".

// One file of an export as the journal records it: where it waits and where it goes, and the
// orders and clients whose register rows name it (they follow it when it must take another name).
struct ArquivoDiario {
    PendingFile arquivo;
    QList<int> pedidos;
    QList<int> clientes;
};

// Records the export's files; runs inside the caller's registration transaction.
void registraDiario(const QUuid &id, int codigoEmpresa, const QList<ArquivoDiario> &arquivos);

// Whether the export's row exists, i.e. its registration was committed. Throws when the server
// cannot be asked.
bool diarioExiste(const QUuid &id);

// Moves every file of the export into place and then deletes its row (which may be gone already;
// a row that cannot be deleted is left to the next completion). A target another file holds (no
// export wrote it: they reserve their names) makes the file take the next free numbered name, which
// the register rows of the file and the journal entry take too; `arquivos` then shows it. Throws
// NordaError when a file cannot be placed; the row then stays for a later completion.
void concluiDiario(const QUuid &id, QList<ArquivoDiario> &arquivos);

// Completes the journal rows of this machine (exports cut short after their registration) and
// removes this machine's leftover temporary files of the folder (exports cut short before it),
// telling the user what was completed and which files could not be placed or removed. Run when
// the routing window opens and before every export.
void concluiExportacoesPendentes(const QString &pasta);

// Tells the user of each file that could not be removed, by its path.
void relataArquivosNaoRemovidos(const QStringList &caminhos);

} // namespace norda::routing
