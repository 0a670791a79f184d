#pragma once

#include "common/scheduler.h"

namespace tavimora::bench {

// Time moves only when the benchmark says so, and timers never fire: the
// frames and keys under test are all that runs.
class StillScheduler final : public Scheduler {
public:
    explicit StillScheduler(qint64 startMs = 0) : now(startMs) {}
    TimerId startRepeating(int, std::function<void()>) override { return next_++; }
    TimerId startOnce(int, std::function<void()>) override { return next_++; }
    void cancel(TimerId) override {}
    qint64 nowMs() const override { return now; }
    qint64 now;

private:
    TimerId next_ = 1;
};

} // namespace tavimora::bench
