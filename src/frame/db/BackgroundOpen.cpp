#include "BackgroundOpen.h"

#include "Database.h"
#include "Dataset.h"
#include "Decimal.h"
#include "NamedSql.h"
#include "Statement.h"
#include "frame/Errors.h"

#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <libpq-fe.h>

#include <memory>

namespace norda::db {

namespace {

const char kCursor[] = "norda_abertura_em_segundo_plano";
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
// then sent again.
Result runOwn(PGconn *connection, const char *sql, const char *param = nullptr)
{
    for (int attempt = 1;; ++attempt) {
        Result result(PQexecParams(connection, sql, param ? 1 : 0, nullptr, &param, nullptr, nullptr, 0), &PQclear);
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
    const QByteArray declare = QByteArray("DECLARE ") + kCursor + " NO SCROLL CURSOR WITH HOLD FOR "
        + parsed.numbered.toUtf8();
    // A cursor is planned for its first rows unless told otherwise (cursor_tuple_fraction 0.1),
    // which turns the lists' hash joins into nested loops that ran for minutes: every row is read
    // here, so the cursor gets the plan the statement gets on its own. The session's setting is
    // restored afterwards.
    const Result setting(runOwn(handle, "SELECT current_setting('cursor_tuple_fraction')"));
    if (PQresultStatus(setting.get()) != PGRES_TUPLES_OK) {
        dataset.close();
        throw DatabaseError(errorText(setting.get(), handle), dataset.sql());
    }
    const QByteArray fraction(PQgetvalue(setting.get(), 0, 0));
    runOwn(handle, "SELECT set_config('cursor_tuple_fraction', '1', false)");
    const auto restored = qScopeGuard([handle, &fraction] {
        runOwn(handle, "SELECT set_config('cursor_tuple_fraction', $1, false)", fraction.constData());
    });
    const bool sent = PQsendQueryParams(handle, declare.constData(), int(values.size()), nullptr, values.constData(),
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
    const bool declared = PQresultStatus(result.get()) == PGRES_COMMAND_OK;
    if (!declared) {
        if (m_cancelRequested && wasCancelled(result.get())) {
            dataset.close();
            return false;
        }
        throw DatabaseError(errorText(result.get(), handle), dataset.sql());
    }
    const QByteArray close = QByteArray("CLOSE ") + kCursor;
    const auto closed = qScopeGuard([handle, &close] { runOwn(handle, close.constData()); });
    if (m_cancelRequested) {
        dataset.close();
        return false;
    }
    QSqlQuery fetch = moduleQuery(QSql::HighPrecision);
    if (!fetch.exec(QStringLiteral("FETCH ALL FROM ") + QLatin1String(kCursor))) {
        const QSqlError error = fetch.lastError();
        throw DatabaseError((error.databaseText().isEmpty() ? error.text() : error.databaseText()).trimmed(),
                            dataset.sql());
    }
    dataset.openFrom(fetch);
    fetch.finish();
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
