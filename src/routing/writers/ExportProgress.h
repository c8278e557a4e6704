#pragma once

#include <QString>

namespace norda::routing::writers {

// Where a long export shows how far it has come (the routing window's progress panel). The
// default shows no progress, for callers without a panel.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;

    // Shows the panel with a caption and the number of steps to come.
    virtual void start(const QString &caption, int maximum);
    // Moves to a position (from 0) and lets the window repaint.
    virtual void step(int position);
    // Hides the panel.
    virtual void finish();
    // A file is complete: tells the user (an information message unless a caller holds it back).
    virtual void concluido(const QString &mensagem);

    static ExportProgress &none();
};

} // namespace norda::routing::writers
