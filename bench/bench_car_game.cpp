// What the racing game's model spends on one key press, before anything is
// redrawn: a correct key (gain, score, streak, the next target drawn), a wrong
// key, and a key that continues a stacked letter.
#include "common/mt_random.h"
#include "common/scheduler.h"
#include "games/car/car_game.h"
#include "keyboard/key_map.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <map>

namespace {

// Timers that fire only when asked: the countdown is run through by hand and
// the race's repeating timers never tick, so only the keys move anything.
class ManualScheduler final : public tavimora::Scheduler {
public:
    TimerId startRepeating(int, std::function<void()>) override { return next_++; }
    TimerId startOnce(int, std::function<void()> callback) override
    {
        once_.emplace(next_, std::move(callback));
        return next_++;
    }
    void cancel(TimerId id) override { once_.erase(id); }
    qint64 nowMs() const override { return 0; }

    // Runs the one-shot timers due, those they start included, until none is left.
    void fireOnce()
    {
        while (!once_.empty()) {
            auto it = once_.begin();
            auto callback = std::move(it->second);
            once_.erase(it);
            callback();
        }
    }

private:
    TimerId next_ = 1;
    std::map<TimerId, std::function<void()>> once_;
};

// The key that types `target` whole, if one does.
QString keyFor(const QString &target)
{
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> h;
        for (const tavimora::KeyMapEntry &e : tavimora::keyMapEntries())
            h.insert(e.output, e.key);
        return h;
    }();
    return keys.value(target);
}

struct Bench {
    ManualScheduler scheduler;
    tavimora::MtRandom random{42};
    tavimora::CarGame game{scheduler, random};

    explicit Bench(int difficulty)
    {
        game.selectDifficulty(difficulty);
        restart();
    }
    void restart()
    {
        game.startRace();
        scheduler.fireOnce(); // 3, 2, 1, go (the flash timer of a past race runs too)
    }
};

void BM_RaceCorrectKey(benchmark::State &state)
{
    Bench b(0);
    for (auto _ : state) {
        const QString key = keyFor(b.game.target());
        benchmark::DoNotOptimize(b.game.handleKey(key));
        if (!b.game.playing()) {
            state.PauseTiming();
            b.restart();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RaceCorrectKey);

void BM_RaceWrongKey(benchmark::State &state)
{
    Bench b(0); // no penalty on Beginner: the race never ends
    const QString wrong = QStringLiteral("Enter");
    for (auto _ : state)
        benchmark::DoNotOptimize(b.game.handleKey(wrong));
}
BENCHMARK(BM_RaceWrongKey);

void BM_RaceStackedLetterKeys(benchmark::State &state)
{
    Bench b(2); // Medium
    while (keyFor(b.game.target()).size() > 0 || !b.game.target().startsWith(QChar(0x1000)))
        b.game.handleKey(QStringLiteral("Escape"));
    // "u" starts every stacked letter of the pool beginning with U+1000; a
    // second "u" does not continue it, drops the typed part and starts over.
    const QString u = QStringLiteral("u");
    for (auto _ : state)
        benchmark::DoNotOptimize(b.game.handleKey(u));
}
BENCHMARK(BM_RaceStackedLetterKeys);

} // namespace
