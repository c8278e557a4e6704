/*
 * Turns the host's command line into a HostOptions value. wantsHelp looks only for help flags in
 * the raw argument array, so a caller can print usage before anything else is set up.
 * parseHostOptions then runs the full parse with QCommandLineParser, checks the numeric options
 * and throws NordaError on any bad value.
 */
#include "HostOptions.h"

#include "frame/Errors.h"

#include <QCommandLineParser>

namespace norda::host {

// Skips argv[0] and matches only these four exact spellings, anywhere on the line: "--help=x" or
// "-hv" do not count.
bool wantsHelp(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0 || qstrcmp(argv[i], "-?") == 0
            || qstrcmp(argv[i], "--help-all") == 0)
            return true;
    return false;
}

HostOptions parseHostOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Host of the NORDA routing integration module."));
    parser.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("libpq conninfo of an existing server."), QStringLiteral("conninfo"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder of the private cluster."), QStringLiteral("dir"));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of the module library."), QStringLiteral("path"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("Interface language: 1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Default company code."), QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"), QStringLiteral("Open the window non-modally."));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Fill the database with demo data."));
    const QCommandLineOption exportDir(QStringLiteral("export-dir"), QStringLiteral("Root of the demo companies' export folders."), QStringLiteral("dir"));
    const QCommandLineOption orders(QStringLiteral("orders"), QStringLiteral("Number of demo orders."), QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption tour(QStringLiteral("tour"),
                                  QStringLiteral("Run headless: open the window non-modally, walk every company and tab, and save a picture of each step into the folder."),
                                  QStringLiteral("dir"));
    parser.addOptions({db, dataDir, module, language, company, nonModal, demo, orders, exportDir, tour});
    // An unknown option or a missing value throws with the parser's error followed by the full
    // usage text, so the message alone tells the user what is accepted.
    if (!parser.parse(arguments))
        throw NordaError(parser.errorText() + u'\n' + parser.helpText());
    HostOptions options;
    // Help returns before any check, with only helpText filled and every other field at its
    // default: "--help --language 9" still yields the usage text instead of an error.
    if (parser.isSet(QStringLiteral("help"))) {
        options.helpText = parser.helpText();
        return options;
    }

    options.conninfo = parser.value(db);
    options.dataDir = parser.value(dataDir);
    options.modulePath = parser.value(module);
    bool ok = false;
    // A non-number clears ok; a number outside 1..3, such as "4", is also refused.
    options.language = parser.value(language).toInt(&ok);
    if (!ok || options.language < 1 || options.language > 3)
        throw NordaError(QStringLiteral("--language must be 1, 2 or 3."));
    options.company = parser.value(company).toInt(&ok);
    if (!ok)
        throw NordaError(QStringLiteral("--company must be a number."));
    options.tourDir = parser.value(tour);
    options.exportDir = parser.value(exportDir);
    // A tour directory forces non-modal even without --non-modal, because the headless walk cannot
    // wait on a modal window.
    options.modal = !parser.isSet(nonModal) && options.tourDir.isEmpty();
    options.demo = parser.isSet(demo);
    options.demoOrders = parser.value(orders).toInt(&ok);
    // Zero orders pass and negative counts are refused, all under the one message.
    if (!ok || options.demoOrders < 0)
        throw NordaError(QStringLiteral("--orders must be a number."));
    return options;
}

} // namespace norda::host
