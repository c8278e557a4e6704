#pragma once

#include <QString>
#include <stdexcept>

namespace norda {

// An error with a message meant for the user (and the error window's technical text).
class NordaError : public std::runtime_error {
public:
    explicit NordaError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A refusal of what the user gave (a value that does not fit its field, a file that is not what it
// should be): nothing was changed, and mending the data is the way on. An unattended run reports it
// as refused, not as an error.
class Refusal : public NordaError {
public:
    using NordaError::NordaError;
};

// A failed statement; message() is the server's raw text, which the error window translates.
class DatabaseError : public NordaError {
public:
    DatabaseError(const QString &message, QString sql)
        : NordaError(message), m_sql(std::move(sql)) {}
    const QString &sql() const { return m_sql; }

private:
    QString m_sql;
};

// Ends a handler after the user has already been told why: shows no second message.
class SilentAbort : public std::exception {
public:
    const char *what() const noexcept override { return "silent abort"; }
};

// Ends a handler after the user has been told of a failure that is no refusal (a Refusal told ends
// with a plain SilentAbort) (a file that could not
// be written, an outcome left pending or unknown): the window treats it as any SilentAbort, an
// unattended run reports it as an error.
class FailureTold : public SilentAbort {
public:
    const char *what() const noexcept override { return "failure told"; }
};

// The text an escaping exception shows.
inline QString errorMessage(const std::exception &e)
{
    if (auto *n = dynamic_cast<const NordaError *>(&e))
        return n->message();
    return QString::fromUtf8(e.what());
}

} // namespace norda
