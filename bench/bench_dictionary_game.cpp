#include "common/random_source.h"
#include "common/scheduler.h"
#include "dictionary/dictionary.h"
#include "games/dictionary/dictionary_game.h"
#include "assets/asset_store.h"

#include <benchmark/benchmark.h>

#include <cmath>

// The dictionary game's two costs: building the word pools once the dictionary
// has arrived, and handling one key press while a round runs.

namespace {

// Timers that never fire: a key press must not wait on the clock here.
class IdleScheduler final : public tavimora::Scheduler {
public:
    TimerId startRepeating(int, std::function<void()>) override { return ++next_; }
    TimerId startOnce(int, std::function<void()>) override { return ++next_; }
    void cancel(TimerId) override {}
    qint64 nowMs() const override { return 0; }

private:
    TimerId next_ = 0;
};

// A fixed walk through [0, 1), so every run draws the same words.
class StepRandom final : public tavimora::RandomSource {
public:
    double next() override
    {
        x_ = std::fmod(x_ + 0.6180339887, 1.0);
        return x_;
    }

private:
    double x_ = 0;
};

const tavimora::DictionaryLoad &shippedDictionary()
{
    static const tavimora::DictionaryLoad load = tavimora::loadDictionary(tavimora::AssetStore::builtIn());
    return load;
}

void BM_BuildPoolsFromShippedDictionary(benchmark::State &state)
{
    const tavimora::DictionaryLoad &load = shippedDictionary();
    if (!load.ok) {
        state.SkipWithError(load.error.toStdString().c_str());
        return;
    }
    std::size_t hard = 0;
    for (auto _ : state) {
        const tavimora::DictionaryGamePools pools = tavimora::buildDictionaryGamePools(load.entries);
        hard = pools[2].size();
        benchmark::DoNotOptimize(pools[0].data());
    }
    state.counters["entries"] = double(load.entries.size());
    state.counters["hard pool"] = double(hard);
}
BENCHMARK(BM_BuildPoolsFromShippedDictionary)->Unit(benchmark::kMicrosecond);

// A round on words the benchmark chooses; "ကထါ" is typed u, x, g.
struct Round {
    IdleScheduler scheduler;
    StepRandom random;
    tavimora::DictionaryGame game{scheduler, random};

    explicit Round(const QStringList &words)
    {
        tavimora::DictionaryLoad load;
        load.ok = true;
        for (const QString &w : words)
            load.entries.append({w, QStringLiteral("a meaning")});
        game.applyLoad(load);
        game.startGame();
    }
};

void BM_HandleWrongKey(benchmark::State &state)
{
    Round round({QStringLiteral("\u1000\u1011\u102B")});
    const QString key = QStringLiteral("Enter");
    for (auto _ : state)
        benchmark::DoNotOptimize(round.game.handleKey(key));
}
BENCHMARK(BM_HandleWrongKey);

// An accepted key and the Backspace that takes it back: two presses.
void BM_HandleAcceptedKeyThenBackspace(benchmark::State &state)
{
    Round round({QStringLiteral("\u1000\u1011\u102B")});
    const QString key = QStringLiteral("u");
    const QString back = QStringLiteral("Backspace");
    for (auto _ : state) {
        benchmark::DoNotOptimize(round.game.handleKey(key));
        benchmark::DoNotOptimize(round.game.handleKey(back));
    }
}
BENCHMARK(BM_HandleAcceptedKeyThenBackspace);

// The costliest press: it completes a one-letter word, scores it, starts the
// flash and draws the next word from the shipped dictionary's Hard pool.
void BM_HandleCompletingKey(benchmark::State &state)
{
    const tavimora::DictionaryLoad &load = shippedDictionary();
    IdleScheduler scheduler;
    StepRandom random;
    tavimora::DictionaryGame game(scheduler, random);
    // Every word one key long, so each press completes one.
    tavimora::DictionaryLoad ones;
    ones.ok = true;
    for (const tavimora::DictionaryEntry &e : load.entries)
        ones.entries.append({e.word.front() == u'\u1000' ? QStringLiteral("\u1000") : QStringLiteral("\u1001"),
                             e.meaning});
    game.applyLoad(ones);
    game.selectDifficulty(2);
    game.startGame();
    const QString k = QStringLiteral("u"), c = QStringLiteral("c");
    for (auto _ : state)
        benchmark::DoNotOptimize(game.handleKey(game.word() == QStringLiteral("\u1000") ? k : c));
    state.counters["words"] = double(game.words());
}
BENCHMARK(BM_HandleCompletingKey);

} // namespace
