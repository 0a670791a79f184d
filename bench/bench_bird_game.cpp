// What the bird game's model spends on one display frame with 100 birds on
// screen, and on one key press, before anything is redrawn. A frame walks the
// bird list once and must not allocate per bird: the "allocs" counter is the
// number of heap allocations per timed call.
#include "common/mt_random.h"
#include "games/bird/bird_game.h"
#include "keyboard/key_map.h"
#include "support/arena_frames.h"
#include "support/still_scheduler.h"

#include <benchmark/benchmark.h>

namespace {

using tavimora::bench::StillScheduler;

constexpr int kBirds = 100;
// Fewer frames than fit between two births at 16 ms (1500 ms on Easy), so the
// bird count stays put between rebuilds.
constexpr int kFramesPerGame = 80;

// A game on Easy with the first tick's bird and `kBirds` more spread over the
// arena, far enough from the exit line to stay for kFramesPerGame frames.
void fill(tavimora::BirdGame &game, StillScheduler &clock, double &t)
{
    game.start();
    t = double(clock.now);
    game.advanceFrame(t);
    const auto &pool = tavimora::birdPool(QStringLiteral("easy"));
    for (int i = 0; i < kBirds; ++i) {
        tavimora::Bird b;
        b.id = 1000 + i;
        b.character = pool[std::size_t(i) % pool.size()];
        b.x = 200 + 9 * i;
        b.y = 8 + i % 150;
        b.speed = 70 + i % 25;
        b.color = i % 6;
        game.birds()->append(b);
    }
}

} // namespace

static void BM_AdvanceFrame100Birds(benchmark::State &state)
{
    StillScheduler clock;
    tavimora::MtRandom random(7);
    tavimora::BirdGame game(&clock, &random);
    double t = 0;
    fill(game, clock, t);
    tavimora::bench::timeArenaFrames(state, game, t, kFramesPerGame, [&] { fill(game, clock, t); });
    state.counters["birds"] = game.birds()->count();
}
BENCHMARK(BM_AdvanceFrame100Birds);

// A key that no balloon carries: the whole list is searched, the combo resets
// and the feedback restarts.
static void BM_KeyMiss100Birds(benchmark::State &state)
{
    StillScheduler clock;
    tavimora::MtRandom random(7);
    tavimora::BirdGame game(&clock, &random);
    double t = 0;
    fill(game, clock, t);
    const QString space = QStringLiteral(" ");
    for (auto _ : state)
        benchmark::DoNotOptimize(game.handleKey(space));
    state.counters["birds"] = game.birds()->count();
}
BENCHMARK(BM_KeyMiss100Birds);

// A key that takes a bird: the nearest match is removed and the next target
// recomputed. The bird is put back, untimed, so every press finds 100 birds.
static void BM_KeyHit100Birds(benchmark::State &state)
{
    StillScheduler clock;
    tavimora::MtRandom random(7);
    tavimora::BirdGame game(&clock, &random);
    double t = 0;
    fill(game, clock, t);
    const QString key = QStringLiteral("b"); // "ဘ", 7 birds carry it
    tavimora::Bird spare;
    spare.character = tavimora::mapKey(key);
    spare.x = 1500;
    spare.speed = 80;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.handleKey(key));
        state.PauseTiming();
        game.birds()->append(spare);
        state.ResumeTiming();
    }
    state.counters["birds"] = game.birds()->count();
}
BENCHMARK(BM_KeyHit100Birds);
