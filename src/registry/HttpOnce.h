#pragma once

#include "HttpExchange.h"

namespace norda::registry {

// The exchange of a request that changes the server (POST, PUT, PATCH, DELETE): it leaves this
// client once. Each exchange opens its own connection and never sends the request again, so a
// connection that closes before the answer is that exchange's failure (HttpResponse::mayHaveArrived
// says whether the server may have acted on it). Otherwise as httpExchange: the event loop keeps
// running without user input, the same bounds and time-outs, HTTPS verified against the system's
// authorities plus caFile, and redirects followed only as the request's redirect policy allows
// (same origin, or no downgrade); 307 and 308 repeat the request at the new place, 301, 302 and
// 303 turn it into a GET there (the request may then have been acted on: a later hop without an
// answer, or a redirect refused, is "may have arrived"). Another origin gets it without the
// credential headers (Authorization, Proxy-Authorization, Cookie).
HttpResponse httpExchangeOnce(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body,
                              int readTimeoutMs, const QString &caFile, const HttpBounds &bounds);

} // namespace norda::registry
