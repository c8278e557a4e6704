#pragma once

#include <QString>
#include <QStringList>

namespace norda::monitoring {

// The text with every secret hidden as "***": in a JSON text the values of the members that carry
// credentials or tokens (access_token, refresh_token, token, password, senha, uuid, at any depth),
// and anywhere in any text every occurrence of the given secret values (passwords, tokens), also
// percent-encoded (blanks as "%20" or "+"), JSON-escaped ("\/", "\"", "\u00XX") or as XML entities
// ("&amp;", "&#38;"); a secret holding another is hidden whole; so is the password of an address
// ("https://user:***@host/"). A Basic credential is hidden by
// passing its Base64 text as a secret too.
QString mascaraSegredos(const QString &text, const QStringList &segredos);

} // namespace norda::monitoring
