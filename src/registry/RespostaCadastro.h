#pragma once

#include <QString>
#include <QStringList>

namespace norda::registry {

// One registration reply of the document manager, read without network or database. The reply
// counts only when it is one complete, well-formed retConsCad document: anything else (a body cut
// short, an exception text, an HTML page, a NUL character) leaves every field empty.
struct RespostaCadastro {
    bool completa = false;  // one well-formed retConsCad document, read to its end
    QString cStat;          // status of the query; empty unless completa
    QString xMotivo;
    QStringList registros;  // the infCad blocks, "<infCad>…</infCad>", in reply order

    // A reply worth keeping for a day: a status about the client (111 and 112 with at least one
    // registration, 259 and 264), not about the service.
    bool definitiva() const;
};

RespostaCadastro leRespostaCadastro(const QString &texto);

} // namespace norda::registry
