// What the underwater game's model spends on one display frame with 60 animals
// on screen, and on one key press, before anything is redrawn. The "allocs"
// counter is the number of heap allocations per timed call: a frame walks the
// animal list once and must not allocate per animal.
#include "common/mt_random.h"
#include "games/underwater/underwater_game.h"
#include "assets/asset_store.h"
#include "support/arena_frames.h"
#include "support/still_scheduler.h"

#include <benchmark/benchmark.h>

namespace {

using tavimora::bench::StillScheduler;

constexpr int kAnimals = 60;
// Fewer frames than fit between two births at 16 ms (1700 ms on Easy), so the
// animal count stays put between rebuilds.
constexpr int kFramesPerGame = 90;

tavimora::DictionaryLoad words()
{
    tavimora::DictionaryLoad load;
    load.ok = true;
    const char16_t *const list[] = {u"\u1000\u1005", u"\u1010\u1014\u1019", u"\u1012\u103A\u1000\u102D",
                                    u"\u1006\u1010\u1014\u1019\u1021\u1015\u1000\u1004\u101E"};
    for (const char16_t *w : list)
        load.entries.append({QString::fromUtf16(w), QStringLiteral("meaning")});
    return load;
}

// A game on Easy with the first tick's animal and kAnimals - 1 more spread over
// the arena, far enough from the exit line to stay for kFramesPerGame frames.
void fill(tavimora::UnderwaterGame &game, StillScheduler &clock, double &t)
{
    game.start();
    t = double(clock.now);
    game.advanceFrame(t);
    const auto &pool = game.readyWords();
    for (int i = 1; i < kAnimals; ++i) {
        tavimora::SeaAnimal a;
        a.id = 1000 + i;
        a.word = pool[std::size_t(i) % pool.size()].word;
        a.units = pool[std::size_t(i) % pool.size()].units;
        a.x = 200 + 15 * i;
        a.y = 14 + i % 150;
        a.speed = 56 + i % 28;
        a.colorIndex = i % 5;
        a.variant = QStringLiteral("fish");
        game.animals()->append(a);
    }
}

} // namespace

static void BM_AdvanceFrame60Animals(benchmark::State &state)
{
    StillScheduler clock;
    tavimora::MtRandom random(7);
    tavimora::UnderwaterGame game(&clock, &random);
    game.applyLoad(words());
    double t = 0;
    fill(game, clock, t);
    tavimora::bench::timeArenaFrames(state, game, t, kFramesPerGame, [&] { fill(game, clock, t); });
    state.counters["animals"] = game.animals()->count();
}
BENCHMARK(BM_AdvanceFrame60Animals)->Unit(benchmark::kMicrosecond);

// A key that is no animal's next unit: the whole list is searched, the combo
// resets and the feedback restarts.
static void BM_KeyMiss60Animals(benchmark::State &state)
{
    StillScheduler clock;
    tavimora::MtRandom random(7);
    tavimora::UnderwaterGame game(&clock, &random);
    game.applyLoad(words());
    double t = 0;
    fill(game, clock, t);
    const QString space = QStringLiteral(" ");
    for (auto _ : state)
        benchmark::DoNotOptimize(game.handleKey(space));
    state.counters["animals"] = game.animals()->count();
}
BENCHMARK(BM_KeyMiss60Animals)->Unit(benchmark::kMicrosecond);

// The pool built from the shipped dictionary, as the screen does once when it opens.
static void BM_BuildReadyWordsShippedDictionary(benchmark::State &state)
{
    const tavimora::DictionaryLoad load = tavimora::loadDictionary(tavimora::AssetStore::builtIn());
    std::size_t words = 0;
    for (auto _ : state) {
        const auto pool = tavimora::buildReadyWords(load.entries);
        words = pool.size();
        benchmark::DoNotOptimize(pool.data());
    }
    state.counters["entries"] = double(load.entries.size());
    state.counters["words"] = double(words);
}
BENCHMARK(BM_BuildReadyWordsShippedDictionary)->Unit(benchmark::kMicrosecond);
