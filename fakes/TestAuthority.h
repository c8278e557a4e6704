#pragma once

#include <QString>
#include <QTemporaryDir>

namespace norda::fakes {

// A throw-away certificate authority and a server certificate for 127.0.0.1 and localhost signed
// by it, made with the openssl command in a temporary folder that goes with the object.
// A second, unrelated authority signs nothing: its file serves as a CA that does not trust the server.
class TestAuthority {
public:
    TestAuthority();  // throws std::runtime_error when openssl fails

    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString serverCertificateFile() const { return m_dir.filePath(QStringLiteral("server.pem")); }
    QString serverKeyFile() const { return m_dir.filePath(QStringLiteral("server.key")); }
    QString unrelatedCaFile() const { return m_dir.filePath(QStringLiteral("other-ca.pem")); }

private:
    void openssl(const QStringList &arguments) const;

    QTemporaryDir m_dir;
};

} // namespace norda::fakes
