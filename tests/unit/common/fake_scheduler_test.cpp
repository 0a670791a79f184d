#include "fake_scheduler.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;

namespace {

// The callbacks from note() keep a pointer to this Log, so it must stay in place while its timers
// can fire.
struct Log {
    std::vector<std::pair<std::string, qint64>> events;
    FakeScheduler *s;
    std::function<void()> note(std::string name)
    {
        return [this, name] { events.emplace_back(name, s->nowMs()); };
    }
};

} // namespace

TEST(FakeScheduler, FiresDueTimersInOrderOfDueTimeThenCreation)
{
    FakeScheduler s;
    Log log{{}, &s};
    s.startOnce(300, log.note("c"));
    s.startOnce(100, log.note("a"));
    s.startOnce(100, log.note("b")); // same due time as "a": creation order decides
    s.startOnce(500, log.note("late"));

    // One millisecond short of "c": "a" and "b" have fired, and the next step shows that a timer
    // fires at exactly its due time.
    s.advance(299);
    ASSERT_EQ(log.events.size(), 2u);
    s.advance(1);
    const std::vector<std::pair<std::string, qint64>> expected{{"a", 100}, {"b", 100}, {"c", 300}};
    EXPECT_EQ(log.events, expected);
    EXPECT_EQ(s.nowMs(), 300);
    EXPECT_EQ(s.activeCount(), 1); // "late" still waits
}

TEST(FakeScheduler, TimerCancelledInsideAnotherCallbackDoesNotFire)
{
    FakeScheduler s;
    Log log{{}, &s};
    tavimora::Scheduler::TimerId victim = 0;
    // Captures `victim` by reference, as its id is known only after the second timer starts. Being
    // created first, this callback runs first at 100.
    s.startOnce(100, [&] {
        log.events.emplace_back("killer", s.nowMs());
        s.cancel(victim);
    });
    victim = s.startOnce(100, log.note("victim")); // due at the same moment
    s.startOnce(150, log.note("other"));

    s.advance(1000);
    const std::vector<std::pair<std::string, qint64>> expected{{"killer", 100}, {"other", 150}};
    EXPECT_EQ(log.events, expected);
    EXPECT_FALSE(s.isActive(victim));
}

TEST(FakeScheduler, RepeatingTimersKeepTheirBeatAndCanStopThemselves)
{
    FakeScheduler s;
    std::vector<qint64> ticks;
    tavimora::Scheduler::TimerId id = 0;
    id = s.startRepeating(1000, [&] {
        ticks.push_back(s.nowMs());
        if (ticks.size() == 5)
            s.cancel(id);
    });
    // Advancing in uneven steps must not shift the beat.
    s.advance(700);
    s.advance(700);
    s.advance(1650);
    // The steps end at 700, 1400, 3050 and 13050, giving 0, 1, 3 and 5 ticks in total; the fifth
    // tick cancels the timer.
    s.advance(10'000);
    EXPECT_EQ(ticks, (std::vector<qint64>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_FALSE(s.isActive(id));
}

TEST(FakeScheduler, TimerStartedInsideCallbackRunsInTheSameAdvanceWhenDue)
{
    FakeScheduler s;
    std::vector<qint64> fired;
    s.startOnce(100, [&] {
        fired.push_back(s.nowMs());
        s.startOnce(50, [&] { fired.push_back(s.nowMs()); });
    });
    // The inner timer counts from the callback's own time, 100 + 50 = 150, and not from the end of
    // the advance.
    s.advance(200);
    EXPECT_EQ(fired, (std::vector<qint64>{100, 150}));
    EXPECT_EQ(s.nowMs(), 200);
}

TEST(ScriptedRandom, ReturnsDrawsInOrderAndThrowsWhenExhausted)
{
    ScriptedRandom r{0.25, 0.0, 0.999};
    EXPECT_DOUBLE_EQ(r.next(), 0.25);
    EXPECT_DOUBLE_EQ(r.next(), 0.0);
    EXPECT_DOUBLE_EQ(r.next(), 0.999);
    EXPECT_THROW(r.next(), std::logic_error);
    // The draw that threw is not counted as used.
    EXPECT_EQ(r.used(), 3);
}
