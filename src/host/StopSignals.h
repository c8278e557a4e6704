#pragma once

#include <QObject>

class QSocketNotifier;

namespace norda::host {

// Turns SIGINT and SIGTERM into a clean exit of every running event loop, so that the host still
// unloads the module and stops the private cluster it started.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace norda::host
