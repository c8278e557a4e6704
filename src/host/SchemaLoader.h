#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace norda::host {

// Brings a database up to the schema compiled into the program: runs each db/schema file that
// norda.schema_version does not list yet, in file-name order, each in its own transaction.
// Returns the files it applied. Safe to run again; concurrent loaders wait for each other. A file
// whose text differs from what was applied (its SHA-256 is kept) stops the load with an error.
QStringList applySchema(QSqlDatabase db);

// Loads the demo-data generator and fills the database with `orders` orders; export folders go
// under exportRoot.
void loadDemoData(QSqlDatabase db, int orders, const QString &exportRoot);

// Runs a whole SQL script (several statements, no parameters); throws with the server's text.
void runScript(QSqlDatabase db, const QString &sql, const QString &what);

} // namespace norda::host
