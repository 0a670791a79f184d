#include "fake_scheduler.h"

#include <algorithm>

namespace tavimora::test {

Scheduler::TimerId FakeScheduler::startRepeating(int intervalMs, std::function<void()> callback)
{
    // A zero interval would make advance() spin forever; Qt treats it as "as soon
    // as possible", which a millisecond models well enough here.
    return start(std::max(1, intervalMs), true, std::move(callback));
}

Scheduler::TimerId FakeScheduler::startOnce(int delayMs, std::function<void()> callback)
{
    return start(std::max(0, delayMs), false, std::move(callback));
}

Scheduler::TimerId FakeScheduler::start(qint64 ms, bool repeating, std::function<void()> callback)
{
    const TimerId id = nextId_++;
    timers_.emplace(id, Timer{now_ + ms, repeating ? ms : 0, std::move(callback)});
    return id;
}

void FakeScheduler::cancel(TimerId id)
{
    timers_.erase(id);
}

void FakeScheduler::advance(qint64 ms)
{
    const qint64 target = now_ + std::max<qint64>(0, ms);
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == timers_.end())
            break;
        now_ = next->second.due;
        // Copy the callback out first: it may cancel its own timer (or others),
        // which erases the map entry it lives in.
        std::function<void()> callback = next->second.callback;
        if (next->second.interval > 0)
            next->second.due += next->second.interval;
        else
            timers_.erase(next);
        callback();
    }
    now_ = target;
}

void FakeScheduler::runAll(qint64 limitMs)
{
    const qint64 end = now_ + limitMs;
    while (!timers_.empty() && now_ < end) {
        qint64 due = end;
        for (const auto &[id, t] : timers_)
            due = std::min(due, t.due);
        advance(due - now_);
    }
}

} // namespace tavimora::test
