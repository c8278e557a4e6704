/*
 * Builds test certificates at construction by running the openssl command in the object's
 * temporary folder: first the extension file, then two self-signed authorities, then a server key
 * and request signed by the first authority. Every step throws on failure, so a constructed object
 * has all its files.
 */
#include "TestAuthority.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace norda::fakes {

void TestAuthority::openssl(const QStringList &arguments) const
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // Waits up to 60 seconds; a timeout, a crash or a nonzero exit throws with the command line
    // and openssl's merged output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("openssl " + arguments.join(' ').toStdString() + ": " +
                                 process.readAll().toStdString());
}

TestAuthority::TestAuthority()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder for the test certificates");
    QFile extensions(m_dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the certificate extensions");
    extensions.write("basicConstraints=CA:FALSE\n"
                     "keyUsage=digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\n"
                     "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    extensions.close();

    // Every certificate is valid for two days.
    const QString days = QStringLiteral("2");
    // Both authorities are made the same way; only "ca" signs anything, and "other-ca" exists so
    // that verification can fail.
    for (const QString &ca : {QStringLiteral("ca"), QStringLiteral("other-ca")})
        openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", days, "-subj",
                 "/CN=Norda test " + ca, "-keyout", ca + ".key", "-out", ca + ".pem"});
    openssl({"req", "-newkey", "rsa:2048", "-nodes", "-sha256", "-subj", "/CN=127.0.0.1", "-keyout", "server.key",
             "-out", "server.csr"});
    // The server certificate's extensions come only from server.ext; -CAcreateserial writes a
    // serial file next to the authority's files.
    openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days",
             days, "-sha256", "-extfile", "server.ext", "-out", "server.pem"});
}

} // namespace norda::fakes
