// Sixty rounds back to back at each game and practice screen (about an hour;
// the dictionary game's longer rounds take more), on the fake
// clock with keys drawn from a seeded generator: mostly the key the screen asks
// for, now and then a wrong or odd one. After every step the screen's rules
// hold, and a round late in the hour costs no more heap than one early on, and
// leaves nothing more alive behind it.

#include "common/mt_random.h"
#include "fake_scheduler.h"
#include "model_harness.h"

#include <QCoreApplication>

#include "test_app.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

namespace {

std::atomic<long long> gNews{0};
std::atomic<long long> gDeletes{0};

} // namespace

void *operator new(std::size_t n)
{
    gNews.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept
{
    if (p)
        gDeletes.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    ::operator delete(p);
}
// The library allocates with the other forms too (std::stable_sort's buffer is
// a nothrow new); each must pair with the delete above, or a sanitizer sees
// memory from its own allocator handed to free().
void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
    gNews.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    ::operator delete(p);
}
void *operator new[](std::size_t n)
{
    return ::operator new(n);
}
void *operator new[](std::size_t n, const std::nothrow_t &tag) noexcept
{
    return ::operator new(n, tag);
}
void operator delete[](void *p) noexcept
{
    ::operator delete(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    ::operator delete(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    ::operator delete(p);
}

namespace {

using namespace tavimora;

const QStringList kOddKeys{
    QStringLiteral("q"),      QStringLiteral("Backspace"), QStringLiteral("Shift"), QStringLiteral(" "),
    QStringLiteral("\u1000"), QStringLiteral("Tab"),       QStringLiteral("/"),     QStringLiteral("Unidentified"),
};

struct RoundCost {
    long long allocations = 0;
    long long liveAtStart = 0;
};

class LongSession : public ::testing::TestWithParam<int> {};

TEST_P(LongSession, AnHourOfRoundsKeepsTheRulesAndItsMemory)
{
    tavimora::test::coreApp();
    test::FakeScheduler clock;
    MtRandom random(20240611);
    std::mt19937 keys(7);
    const DictionaryLoad dictionary = harness::sampleDictionary();
    std::string broken;
    const harness::Failure fail = [&](const char *rule, const char *file, int line) {
        if (broken.empty())
            broken = std::string(file) + ":" + std::to_string(line) + ": " + rule;
    };

    auto screen = harness::makeScreen(GetParam(), clock, random, dictionary);
    SCOPED_TRACE(screen->name());
    screen->resize(1200, 700);
    screen->start();

    // Frames at 20 per second: the games cap a step at 100 ms, so motion is
    // the same as at 60, at a third of the work. A key every 300 ms or so.
    constexpr qint64 kHourMs = 3'600'000;
    constexpr int kFrameMs = 50;
    constexpr int kLastRound = 60;
    std::vector<RoundCost> rounds;
    auto roundBegins = [&] { rounds.push_back({gNews.load(), gNews.load() - gDeletes.load()}); };
    roundBegins();
    int finished = screen->roundsFinished();
    qint64 lastFinishMs = 0;
    for (qint64 t = 0; t < 2 * kHourMs && int(rounds.size()) <= kLastRound; t += kFrameMs) {
        clock.advance(kFrameMs);
        screen->frame(double(clock.nowMs()));
        if (keys() % 6 == 0) {
            const QString expected = screen->expectedKey();
            screen->key(expected.isEmpty() || keys() % 10 == 0 ? kOddKeys[int(keys() % kOddKeys.size())] : expected);
        }
        if (!screen->inRound()) {
            // A finished text goes on (or starts over); a finished game is played again.
            screen->other(1, {});
            if (!screen->inRound())
                screen->restart();
        }
        if (screen->roundsFinished() != finished) {
            finished = screen->roundsFinished();
            lastFinishMs = clock.nowMs();
            roundBegins();
        } else if (clock.nowMs() - lastFinishMs > 5 * 60'000) {
            // A word no key types holds the practice until the learner moves on.
            screen->choose(0);
            lastFinishMs = clock.nowMs();
        }
        screen->check(fail);
        ASSERT_EQ(broken, "") << "at " << clock.nowMs() << " ms";
    }
    ASSERT_GT(int(rounds.size()), kLastRound) << "rounds finished in two hours: " << finished;

    auto costOf = [&](int r) { return rounds[std::size_t(r) + 1].allocations - rounds[std::size_t(r)].allocations; };
    // Twenty rounds on each side: the lesson's four texts and the sample
    // dictionary's ten words come round whole in both.
    long long early = 0, late = 0;
    for (int r = 10; r < 30; ++r)
        early += costOf(r);
    for (int r = kLastRound - 20; r < kLastRound; ++r)
        late += costOf(r);
    // Rounds differ in their words and keys, not in kind: a fifth more is noise,
    // a cost that grows with the rounds played is not.
    EXPECT_LE(late, early + early / 5 + 100) << "allocations in rounds 10-29: " << early << ", 40-59: " << late;
    const long long leftBehind = rounds[kLastRound].liveAtStart - rounds[10].liveAtStart;
    EXPECT_LE(leftBehind, 64) << "heap blocks alive at round 10: " << rounds[10].liveAtStart
                              << ", at round " << kLastRound << ": " << rounds[kLastRound].liveAtStart;

    screen.reset();
    EXPECT_EQ(clock.activeCount(), 0);
}

// The practice screens and the six games; the keyboards have no rounds.
INSTANTIATE_TEST_SUITE_P(Screens, LongSession, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(harness::kNames[info.param]);
                         });

} // namespace
