#include "common/time_sources.h"

#include "fake_scheduler.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

using tavimora::TimeSources;
using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;

TEST(TimeSources, WithAnOverrideTimersAndDrawsComeFromIt)
{
    FakeScheduler fake;
    ScriptedRandom random{0.25, 0.5};
    TimeSources::Override guard(&fake, &random);

    auto scheduler = TimeSources::makeScheduler();
    auto draws = TimeSources::makeRandom();
    int ticks = 0;
    scheduler->startRepeating(1000, [&] { ++ticks; });
    fake.advance(3000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scheduler->nowMs(), 3000);
    EXPECT_EQ(draws->next(), 0.25);
    EXPECT_EQ(draws->next(), 0.5);
}

TEST(TimeSources, AStandInThatDiesTakesItsTimersWithIt)
{
    FakeScheduler fake;
    TimeSources::Override guard(&fake, nullptr);
    auto other = TimeSources::makeScheduler();
    other->startRepeating(100, [] {});

    int fired = 0;
    {
        auto scheduler = TimeSources::makeScheduler();
        scheduler->startRepeating(100, [&] { ++fired; });
        scheduler->startOnce(50, [&] { ++fired; });
        const auto cancelled = scheduler->startOnce(70, [&] { ++fired; });
        scheduler->cancel(cancelled);
        fake.advance(100);
        // The one-shot at 50 and the repeating timer at 100 have fired; the one due at 70 was
        // cancelled.
        EXPECT_EQ(fired, 2);
    }
    fake.advance(1000);
    EXPECT_EQ(fired, 2) << "a timer outlived its scheduler";
    // What remains is the timer of `other`.
    EXPECT_EQ(fake.activeCount(), 1) << "another owner's timer must be left alone";
}

TEST(TimeSources, WithoutAnOverrideTheClockIsReal)
{
    FakeScheduler fake;
    { TimeSources::Override guard(&fake, nullptr); }
    // Moves the fake clock to 5000 after its guard has gone, so a scheduler still tied to it would
    // fail the check below.
    fake.advance(5000);
    auto scheduler = TimeSources::makeScheduler();
    EXPECT_LT(scheduler->nowMs(), 5000) << "the fake clock is still installed";
    // An uninstalled random override must not leak either: real draws are in [0, 1).
    auto random = TimeSources::makeRandom();
    const double r = random->next();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}
