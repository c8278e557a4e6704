#pragma once

#include <QString>
#include <QStringList>

namespace norda::host {

struct HostOptions {
    QString conninfo;        // --db: an existing server; empty for the private cluster
    QString dataDir;         // --data-dir: folder of the private cluster
    QString modulePath;      // --module: the module library; default beside the executable
    int language = 1;        // --language 1|2|3
    int company = 1;         // --company
    bool modal = true;       // --non-modal clears it
    bool demo = false;       // --demo: load demo data
    int demoOrders = 2000;   // --orders
    QString exportDir;       // --export-dir: root of the demo companies' export folders
    QString tourDir;         // --tour DIR: headless walk through the window, pictures into DIR
    QString helpText;        // --help: the usage text to print; nothing else is set
};

// True when the command line asks for the usage text, which is printed without a display.
bool wantsHelp(int argc, char *argv[]);

// Parses the command line; throws NordaError with a usage text on bad options.
HostOptions parseHostOptions(const QStringList &arguments);

} // namespace norda::host
