#pragma once

#include <QtGlobal>

#include <functional>

namespace tavimora {

// Every timer and clock reading of a model goes through this interface, so that
// tests can drive time by hand (FakeScheduler) and say exactly when things happen.
class Scheduler {
public:
    using TimerId = quint64;
    static constexpr TimerId kNoTimer = 0;

    virtual ~Scheduler() = default;

    // Calls `callback` every `intervalMs`, first after one interval. The beat is
    // kept from the start: a late tick does not push the later ones back.
    virtual TimerId startRepeating(int intervalMs, std::function<void()> callback) = 0;
    // Calls `callback` once, after `delayMs`.
    virtual TimerId startOnce(int delayMs, std::function<void()> callback) = 0;
    // Cancelling an unknown, fired or already cancelled id does nothing.
    virtual void cancel(TimerId id) = 0;
    // Monotonic milliseconds; only differences mean anything.
    virtual qint64 nowMs() const = 0;
};

} // namespace tavimora
