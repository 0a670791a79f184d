#pragma once

#include "common/wall_clock.h"

#include <atomic>

namespace tavimora::test {

// Reads whatever the test set last. Atomic so that a clock read on another
// thread never tears.
class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(qint64 nowMs = 1'700'000'000'000) : now_(nowMs) {}
    qint64 nowMsSinceEpoch() const override { return now_.load(); }
    void set(qint64 ms) { now_.store(ms); }
    void advance(qint64 ms) { now_.fetch_add(ms); }

private:
    std::atomic<qint64> now_;
};

} // namespace tavimora::test
