#pragma once

#include <QProcess>
#include <QSqlDatabase>

namespace norda::host {

// The outside services of the demo: starts norda-fakes on a free loopback port with credentials
// made up for this run, and points the demo companies' settings at it. Stops it when destroyed.
class DemoServices {
public:
    explicit DemoServices(QSqlDatabase db);
    ~DemoServices();
    DemoServices(const DemoServices &) = delete;
    DemoServices &operator=(const DemoServices &) = delete;

private:
    QProcess m_fakes;
};

} // namespace norda::host
