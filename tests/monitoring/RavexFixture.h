#pragma once

#include "FakeServer.h"
#include "RavexFake.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"

#include <QVariant>
#include <memory>

namespace norda::test {

// A test database with the routing fixture's companies, clients and products, the Ravex stand-in
// on a free loopback port, and the integration console pointing at it: API 7 with every Ravex
// resource, chosen by company 1's parameters (service letter "X").
class RavexFixture {
public:
    static constexpr int idApi = 7;
    static constexpr auto usuario = "ravex-user";
    static constexpr auto senha = "S3nh@+Rav&x";

    RavexFixture();

    TestDatabase database;
    RoutingFixture routing{database};
    fakes::FakeServer server;
    fakes::RavexFake ravex{QString::fromLatin1(usuario), QString::fromLatin1(senha)};

    void exec(const QString &sql) const { database.exec(sql); }
    QVariant scalar(const QString &sql) const;
    qsizetype requestsOn(const QString &tail) const;
    qsizetype requestsUnder(const QString &tail) const;
};

} // namespace norda::test
