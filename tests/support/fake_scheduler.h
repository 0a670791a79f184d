#pragma once

#include "common/scheduler.h"

#include <map>
#include <utility>

namespace tavimora::test {

// Time stands still until the test calls advance(). Due timers then run in order
// of their due time (creation order on ties), with nowMs() reading each timer's
// own due time while it runs, exactly as a real clock would have.
class FakeScheduler final : public Scheduler {
public:
    TimerId startRepeating(int intervalMs, std::function<void()> callback) override;
    TimerId startOnce(int delayMs, std::function<void()> callback) override;
    void cancel(TimerId id) override;
    qint64 nowMs() const override { return now_; }

    void advance(qint64 ms);
    // Runs timers until none is left or `limitMs` have passed.
    void runAll(qint64 limitMs = 3'600'000);

    bool isActive(TimerId id) const { return timers_.count(id) != 0; }
    int activeCount() const { return static_cast<int>(timers_.size()); }

private:
    struct Timer {
        qint64 due;
        qint64 interval; // 0 for one-shot timers
        std::function<void()> callback;
    };
    TimerId start(qint64 ms, bool repeating, std::function<void()> callback);

    qint64 now_ = 0;
    TimerId nextId_ = 1; // ids grow with creation, so the smaller id breaks a tie
    std::map<TimerId, Timer> timers_;
};

} // namespace tavimora::test
