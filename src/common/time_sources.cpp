/*
 * Gives each model its own scheduler and random source, either real or forwarding to an override
 * held in two file-level pointers. Those pointers are read only when a source is made, so a model
 * keeps what it was given even if the override changes later. The forwarding wrappers are needed
 * because the caller owns and deletes what it receives, while the override stays with whoever
 * installed it.
 */
#include "common/time_sources.h"

#include "common/mt_random.h"
#include "common/qt_scheduler.h"

#include <unordered_set>

namespace tavimora {

namespace {

Scheduler *overrideScheduler = nullptr;
RandomSource *overrideRandom = nullptr;

class SchedulerStandIn final : public Scheduler {
public:
    explicit SchedulerStandIn(Scheduler &target) : target_(target) {}
    ~SchedulerStandIn() override
    {
        for (TimerId id : started_)
            target_.cancel(id);
    }

    TimerId startRepeating(int intervalMs, std::function<void()> callback) override
    {
        return remember(target_.startRepeating(intervalMs, std::move(callback)));
    }
    TimerId startOnce(int delayMs, std::function<void()> callback) override
    {
        return remember(target_.startOnce(delayMs, std::move(callback)));
    }
    void cancel(TimerId id) override
    {
        started_.erase(id);
        target_.cancel(id);
    }
    qint64 nowMs() const override { return target_.nowMs(); }

private:
    TimerId remember(TimerId id)
    {
        // Both start calls pass through here; an id left out would outlive the model on the
        // target.
        started_.insert(id);
        return id;
    }

    Scheduler &target_;
    // Fired one-shot ids stay here until cancelled; cancelling them again at the
    // end is harmless, as the interface promises.
    std::unordered_set<TimerId> started_;
};

class RandomStandIn final : public RandomSource {
public:
    explicit RandomStandIn(RandomSource &target) : target_(target) {}
    double next() override { return target_.next(); }

private:
    RandomSource &target_;
};

} // namespace

void TimeSources::setOverride(Scheduler *scheduler, RandomSource *random)
{
    overrideScheduler = scheduler;
    overrideRandom = random;
}

std::unique_ptr<Scheduler> TimeSources::makeScheduler()
{
    if (overrideScheduler)
        return std::make_unique<SchedulerStandIn>(*overrideScheduler);
    return std::make_unique<QtScheduler>();
}

std::unique_ptr<RandomSource> TimeSources::makeRandom()
{
    if (overrideRandom)
        return std::make_unique<RandomStandIn>(*overrideRandom);
    return std::make_unique<MtRandom>();
}

} // namespace tavimora
