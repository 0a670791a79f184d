#pragma once

#include "common/scheduler.h"

#include <QElapsedTimer>
#include <QObject>

#include <unordered_map>

class QTimer;

namespace tavimora {

// The program's real scheduler: QTimer on the UI thread and a monotonic clock.
// Timers die with the scheduler, so a model that owns one stops all its timers
// simply by being destroyed.
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT
public:
    explicit QtScheduler(QObject *parent = nullptr);
    ~QtScheduler() override;

    TimerId startRepeating(int intervalMs, std::function<void()> callback) override;
    TimerId startOnce(int delayMs, std::function<void()> callback) override;
    void cancel(TimerId id) override;
    qint64 nowMs() const override;

private:
    TimerId start(int ms, bool repeating, std::function<void()> callback);

    QElapsedTimer clock_;
    TimerId nextId_ = 1;
    std::unordered_map<TimerId, QTimer *> timers_;
};

} // namespace tavimora
