#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"

#include <memory>

namespace tavimora {

// Where a model made by QML gets its clock and its random draws. QML builds the
// models itself, so a window test cannot hand them a FakeScheduler through a
// constructor; instead it installs an override for the test's duration and every
// model made meanwhile runs on it. The program never installs one.
class TimeSources {
public:
    // Both may be null: a null one leaves that source real. Not owned; they
    // must outlive every model made while they are installed.
    static void setOverride(Scheduler *scheduler, RandomSource *random);

    // The scheduler a model made by QML owns: a QtScheduler, or a stand-in for
    // the override. The stand-in cancels its timers when it dies, as a
    // QtScheduler does, so a destroyed model leaves nothing behind on the
    // override either.
    static std::unique_ptr<Scheduler> makeScheduler();
    // An MtRandom seeded from entropy, or a stand-in for the override.
    static std::unique_ptr<RandomSource> makeRandom();

    // Installs an override for its own lifetime.
    class Override {
    public:
        Override(Scheduler *scheduler, RandomSource *random) { setOverride(scheduler, random); }
        ~Override() { setOverride(nullptr, nullptr); }
        Override(const Override &) = delete;
        Override &operator=(const Override &) = delete;
    };
};

} // namespace tavimora
