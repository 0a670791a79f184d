/*
 * Turns each request into a QTimer held in timers_ under a fresh id until cancel() or the
 * destructor removes it. Both public start calls go through start(), and a one-shot passes through
 * cancel() as it fires, so the map keeps only timers that can still fire.
 */
#include "common/qt_scheduler.h"

#include <QTimer>

namespace tavimora {

QtScheduler::QtScheduler(QObject *parent) : QObject(parent)
{
    clock_.start();
}

QtScheduler::~QtScheduler()
{
    // The timers have no QObject parent, so this map is their only owner.
    for (auto &[id, timer] : timers_)
        delete timer;
}

Scheduler::TimerId QtScheduler::startRepeating(int intervalMs, std::function<void()> callback)
{
    return start(intervalMs, true, std::move(callback));
}

Scheduler::TimerId QtScheduler::startOnce(int delayMs, std::function<void()> callback)
{
    return start(delayMs, false, std::move(callback));
}

Scheduler::TimerId QtScheduler::start(int ms, bool repeating, std::function<void()> callback)
{
    // Ids count up from 1, so none equals kNoTimer.
    const TimerId id = nextId_++;
    auto *timer = new QTimer;
    // Precise timers keep the games' clocks on their beat instead of drifting by
    // the 5% coarse timers allow.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeating);
    timer->setInterval(std::max(0, ms));
    connect(timer, &QTimer::timeout, this, [this, id, repeating, cb = std::move(callback)] {
        if (!repeating)
            cancel(id); // deleteLater inside: safe while the timer emits
        cb();
    });
    timers_.emplace(id, timer);
    timer->start();
    return id;
}

void QtScheduler::cancel(TimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

qint64 QtScheduler::nowMs() const
{
    return clock_.elapsed();
}

} // namespace tavimora
