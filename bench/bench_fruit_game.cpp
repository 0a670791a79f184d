// What the fruit game's model spends on one display frame and on one key press
// with a crowded arena: 100 fruits in flight and 20 slice effects showing, far
// more than a real game ever holds (about 7 fruits at the fastest throw rate).
// The frame runs 60 times a second, so it must stay a small fraction of 16 ms.
#include "common/mt_random.h"
#include "common/scheduler.h"
#include "games/fruit/fruit_game.h"
#include "keyboard/key_map.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <unordered_map>

namespace {

// Timers are kept but never fire: the benchmark only reads the clock it sets.
class StillScheduler final : public tavimora::Scheduler {
public:
    TimerId startRepeating(int, std::function<void()> cb) override { return add(std::move(cb)); }
    TimerId startOnce(int, std::function<void()> cb) override { return add(std::move(cb)); }
    void cancel(TimerId id) override { timers_.erase(id); }
    qint64 nowMs() const override { return now; }

    qint64 now = 0;

private:
    TimerId add(std::function<void()> cb)
    {
        timers_.emplace(next_, std::move(cb));
        return next_++;
    }
    TimerId next_ = 1;
    std::unordered_map<TimerId, std::function<void()>> timers_;
};

QString keyFor(const QString &text)
{
    for (const tavimora::KeyMapEntry &e : tavimora::keyMapEntries()) {
        if (e.output == text)
            return e.key;
    }
    return {};
}

struct Arena {
    StillScheduler clock;
    tavimora::MtRandom random{42};
    tavimora::FruitGame game{&clock, &random};

    // A fresh hard game with 100 fruits left after 20 slices.
    void fill()
    {
        game.selectDifficulty(QStringLiteral("hard"));
        game.selectSpeed(QStringLiteral("veryFast"));
        game.startGame();
        clock.now += 16;
        game.advanceFrame(double(clock.now)); // the game's first throw
        while (game.fruitCount() < 120)
            game.throwFruit();
        int slices = 0;
        for (int i = 0; slices < 20; ++i) {
            const QString key = keyFor(game.fruitList()[std::size_t(i)].character);
            if (!key.isEmpty() && game.handleKey(key))
                slices = int(game.sliceEffectList().size());
        }
    }
};

template <typename Setup, typename Measured>
void timed(benchmark::State &state, Setup setup, Measured measured)
{
    for (auto _ : state) {
        setup();
        const auto t0 = std::chrono::steady_clock::now();
        measured();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void BM_FruitFrame100Fruits20Effects(benchmark::State &state)
{
    Arena a;
    timed(state, [&] { a.fill(); },
          [&] {
              a.clock.now += 16;
              a.game.advanceFrame(double(a.clock.now));
          });
    state.counters["fruits"] = a.game.fruitCount();
    state.counters["effects"] = double(a.game.sliceEffectList().size());
}
BENCHMARK(BM_FruitFrame100Fruits20Effects)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame after a long stall: three motion steps, which carry the slowest of
// the fruits, 104 steps into their flight, below the miss line.
void BM_FruitStalledFrame(benchmark::State &state)
{
    Arena a;
    timed(state, [&] {
              a.fill();
              for (int i = 0; i < 103; ++i) {
                  a.clock.now += 16;
                  a.game.advanceFrame(double(a.clock.now));
              }
          },
          [&] {
              a.clock.now += 500;
              a.game.advanceFrame(double(a.clock.now));
          });
    state.counters["missed"] = a.game.missed();
}
BENCHMARK(BM_FruitStalledFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One key that slices the lowest of its fruits among 100.
void BM_FruitSlicingKey(benchmark::State &state)
{
    Arena a;
    QString key;
    timed(state, [&] {
              a.fill();
              key = keyFor(a.game.fruitList().back().character);
              if (key.isEmpty())
                  key = QStringLiteral("u");
          },
          [&] { benchmark::DoNotOptimize(a.game.handleKey(key)); });
}
BENCHMARK(BM_FruitSlicingKey)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A key that matches nothing: the whole arena is searched and the prefix checked.
void BM_FruitMissingKey(benchmark::State &state)
{
    Arena a;
    a.fill();
    const QString enter = QStringLiteral("Enter");
    for (auto _ : state)
        benchmark::DoNotOptimize(a.game.handleKey(enter));
}
BENCHMARK(BM_FruitMissingKey)->Unit(benchmark::kMicrosecond);

} // namespace
