#include "BackgroundOpen.h"

#include "Database.h"
#include "Dataset.h"
#include "Decimal.h"
#include "NamedSql.h"
#include "ResultRows.h"
#include "frame/Errors.h"

#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSqlDriver>
#include <QTime>

#include <libpq-fe.h>

#include <memory>

namespace norda::db {

namespace {

const char kQueryCanceled[] = "57014";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The libpq connection under the module's Qt connection.
PGconn *connectionHandle(const QSqlDatabase &connection)
{
    const QVariant handle = connection.driver()->handle();
    // The driver declares its handle as PGconn*; Qt 6 names the type by its struct.
    const char *type = handle.typeName();
    if (!handle.isValid() || (qstrcmp(type, "PGconn*") != 0 && qstrcmp(type, "pg_conn*") != 0))
        throw NordaError(QStringLiteral("A conexão \"%1\" não é PostgreSQL.").arg(connection.connectionName()));
    return *static_cast<PGconn *const *>(handle.constData());
}

// A parameter in libpq's text form, as the server reads a literal of the parameter's type.
QByteArray parameterText(const QVariant &value)
{
    // Numbers as the layer writes them everywhere: integers, the shortest exact form of a double
    // (0.1, not 0.10000000000000001) and exact decimals digit for digit.
    const QString number = decimalText(value);
    if (!number.isEmpty())
        return number.toLatin1();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODateWithMs).toLatin1();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs).toLatin1();
    case QMetaType::QString:
        // libpq ends a parameter at its first NUL: refuse it rather than send a shorter text.
        if (value.toString().contains(QChar(u'\0')))
            throw NordaError(QStringLiteral("Parâmetro de texto com caractere nulo."));
        return value.toString().toUtf8();
    default:
        throw NordaError(QStringLiteral("Tipo de parâmetro não suportado: %1").arg(QString::fromLatin1(value.typeName())));
    }
}

// The server's text as the driver words it for Statement::exec: the message, then the SQLSTATE.
QString errorText(const PGresult *result, PGconn *connection)
{
    QString text = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(connection));
    if (const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr)
        text += QStringLiteral("(%1)").arg(QLatin1String(state));
    return text.trimmed();
}

bool wasCancelled(const PGresult *result)
{
    const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state && qstrcmp(state, kQueryCanceled) == 0;
}

// Runs a short command of the background open itself and waits for it. A cancel request that
// reached the server only after the statement had finished may cancel this command instead: it is
// then sent again, so that no later statement of the module meets that request.
Result runOwn(PGconn *connection, const char *sql)
{
    for (int attempt = 1;; ++attempt) {
        Result result(PQexec(connection, sql), &PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || !wasCancelled(result.get()) || attempt == 3)
            return result;
    }
}

} // namespace

BackgroundOpen::BackgroundOpen(QObject *parent) : QObject(parent) {}

bool BackgroundOpen::open(Dataset &dataset)
{
    const QSqlDatabase connection = Database::connection();
    PGconn *handle = connectionHandle(connection);
    if (PQtransactionStatus(handle) != PQTRANS_IDLE || PQisBusy(handle)) {
        dataset.open();
        return true;
    }

    const NamedSql parsed = parseNamedSql(dataset.sql());
    QList<QByteArray> texts;
    QList<const char *> values;
    for (const QString &name : parsed.names) {
        const QVariant value = dataset.param(name);
        texts << (value.isNull() ? QByteArray() : parameterText(value));
        values << (value.isNull() ? nullptr : texts.constLast().constData());
    }
    const QByteArray statement = parsed.numbered.toUtf8();
    const bool sent = PQsendQueryParams(handle, statement.constData(), int(values.size()), nullptr, values.constData(),
                                        nullptr, nullptr, 0);
    // The previous rows are let go while the server works on the statement.
    dataset.close();
    if (!sent)
        throw DatabaseError(errorText(nullptr, handle), dataset.sql());

    m_connection = handle;
    m_cancelRequested = false;
    const auto stopped = qScopeGuard([this] { m_connection = nullptr; });
    {
        QEventLoop loop;
        QSocketNotifier notifier(PQsocket(handle), QSocketNotifier::Read);
        connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
            if (!PQconsumeInput(handle) || !PQisBusy(handle))
                loop.quit();
        });
        Q_EMIT started();
        if (PQconsumeInput(handle) && PQisBusy(handle))
            loop.exec();
    }
    // Left while the statement still runs: every event loop was told to end (the program stops).
    // Waiting for the statement could take as long as it runs; it is cancelled instead.
    if (PQconsumeInput(handle) && PQisBusy(handle))
        cancel();

    // The statement's one result, then the end of the results.
    Result result(PQgetResult(handle), &PQclear);
    while (Result(PQgetResult(handle), &PQclear))
        ;
    if (m_cancelRequested)
        runOwn(handle, "SELECT 1");
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        if (m_cancelRequested && wasCancelled(result.get()))
            return false;
        throw DatabaseError(errorText(result.get(), handle), dataset.sql());
    }
    if (m_cancelRequested)
        return false;
    dataset.openFrom(readResultRows(result.get()));
    return true;
}

void BackgroundOpen::cancel()
{
    if (!m_connection || m_cancelRequested)
        return;
    m_cancelRequested = true;
    if (PGcancel *request = PQgetCancel(m_connection)) {
        char error[256];
        PQcancel(request, error, int(sizeof error));
        PQfreeCancel(request);
    }
}

} // namespace norda::db
