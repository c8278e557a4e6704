/*
 * Opens PostgreSQL connections through Qt's QPSQL driver in three ways: from a parsed conninfo
 * string, over a private cluster's socket directory, or to the embedded cluster's "norda"
 * database. The "norda" database is created on first use through a short-lived admin connection.
 * Each path ends in openOrThrow, which turns a failed open into a DatabaseError.
 */
#include "Connection.h"

#include "EmbeddedPostgres.h"
#include "SchemaLoader.h"
#include "frame/Errors.h"

#include <QSqlQuery>

#include <QHash>
#include <QSqlError>

namespace norda::host {

namespace {

// A key runs to the next '=' and is trimmed. A quoted value runs to the next quote not preceded by
// a backslash, and the backslash makes the following character literal; an unquoted value runs to
// the next blank. "host=db port=5433 x='a b'" gives host→db, port→5433, x→"a b"; a later duplicate
// key replaces the earlier one.
QHash<QString, QString> parseConninfo(const QString &conninfo)
{
    QHash<QString, QString> pairs;
    qsizetype i = 0;
    const qsizetype n = conninfo.size();
    auto skipBlanks = [&] { while (i < n && conninfo[i].isSpace()) ++i; };
    while (true) {
        skipBlanks();
        if (i >= n)
            break;
        const qsizetype eq = conninfo.indexOf(u'=', i);
        if (eq < 0)
            throw NordaError(QStringLiteral("Parâmetro de conexão inválido: %1").arg(conninfo.mid(i)));
        const QString key = conninfo.mid(i, eq - i).trimmed();
        i = eq + 1;
        skipBlanks();
        QString value;
        if (i < n && conninfo[i] == u'\'') {
            ++i;
            while (i < n && conninfo[i] != u'\'') {
                if (conninfo[i] == u'\\' && i + 1 < n)
                    ++i;
                value += conninfo[i++];
            }
            ++i;
        } else {
            while (i < n && !conninfo[i].isSpace())
                value += conninfo[i++];
        }
        pairs.insert(key, value);
    }
    return pairs;
}

QSqlDatabase openOrThrow(QSqlDatabase db)
{
    if (!db.open()) {
        // The server's own message is preferred; the driver's text is used only when the server
        // gave none.
        const QString text = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
        throw DatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados: ") + text.trimmed(), {});
    }
    return db;
}

} // namespace

QSqlDatabase openConnection(const QString &connectionName, const QString &conninfo)
{
    QHash<QString, QString> pairs = parseConninfo(conninfo);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(pairs.take(QStringLiteral("host")));
    db.setDatabaseName(pairs.take(QStringLiteral("dbname")));
    db.setUserName(pairs.take(QStringLiteral("user")));
    db.setPassword(pairs.take(QStringLiteral("password")));
    if (pairs.contains(QStringLiteral("port")))
        db.setPort(pairs.take(QStringLiteral("port")).toInt());
    QStringList options;
    // Keys left after the five taken above become options joined with ';', so a value holding ';'
    // or a blank is refused: x='a b' from the example raises NordaError here.
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        if (it.value().contains(u';') || it.value().contains(u' '))
            throw NordaError(QStringLiteral("Valor não suportado no parâmetro de conexão %1.").arg(it.key()));
        options << it.key() + u'=' + it.value();
    }
    db.setConnectOptions(options.join(u';'));
    return openOrThrow(db);
}

QSqlDatabase openSocketConnection(const QString &connectionName, const QString &socketDir,
                                  const QString &user, const QString &password, const QString &database)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(socketDir);
    db.setUserName(user);
    db.setPassword(password);
    db.setDatabaseName(database);
    // A PGHOSTADDR of the caller's environment would take the connection (and its password) to
    // that address instead of the socket.
    db.setConnectOptions(QStringLiteral("hostaddr=''"));
    return openOrThrow(db);
}

QSqlDatabase openEmbeddedDatabase(EmbeddedPostgres &cluster, const QString &connectionName)
{
    cluster.start();
    {
        QSqlDatabase admin = cluster.connect(QStringLiteral("norda_admin"), QStringLiteral("postgres"));
        QSqlQuery exists(admin);
        exists.exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = 'norda'"));
        if (!exists.next())
            cluster.createDatabase(QStringLiteral("norda"));
        admin.close();
    }
    // The admin handles live in the inner block so they are gone before removeDatabase drops the
    // connection name.
    QSqlDatabase::removeDatabase(QStringLiteral("norda_admin"));
    return cluster.connect(connectionName, QStringLiteral("norda"));
}

} // namespace norda::host
