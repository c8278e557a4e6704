#pragma once

#include "RoutingFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace norda {
class TF_ImportacaoRotas;
}

namespace norda::test {

// The routing fixture's companies with a fleet (tests/data/import/frota.sql) and orders for the
// route imports: 501..520 billed orders of company 5 (Roadnet), 101 of company 1, 530 cancelled
// and 531 already on load 1234, both of company 5.
class ImportFixture : public RoutingFixture {
public:
    explicit ImportFixture(const TestDatabase &database);
    ~ImportFixture();

    // Company 5 records Pathfind tolls: trip category 1, expense types 40 (group 7, needs approval)
    // and 41 (no group, approved at once), its own supplier 60 under its tax number; it updates
    // delivery coordinates; order 503 goes to delivery place 1.
    void configureTolls() const;
    // Writes a return file into a folder of the fixture and gives its path.
    QString writeFile(const QByteArray &content, const QString &name = QStringLiteral("RotasRoadnet.txt"));
    // The folder writeFile writes to, as the result message of an import names it.
    QString folder() const;
    // First column of the first row, read on a connection of its own (the module's may be gone).
    QVariant scalar(const QString &sql) const;
    // The values of a one-column query joined by " / " (empty when it has no row).
    QString joined(const QString &sql) const;
    // The loads the imports made (every one but the fixture's 1234), ascending.
    QStringList newLoads() const;
    // An importer window's inconsistency list as "order|plate|message" lines.
    static QStringList listed(const TF_ImportacaoRotas &importer);
    // What an import leaves behind: return headers, loads, order links, stored inconsistencies and
    // orders on a load other than 1234; all zero when nothing was stored.
    QString storedSummary() const;

private:
    QString checkConnection() const { return QStringLiteral("check_") + m_database.databaseName(); }

    const TestDatabase &m_database;
    QTemporaryDir m_folder;
};

} // namespace norda::test
