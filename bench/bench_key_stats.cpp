// Per-key statistics: what one judged press costs the UI thread (budget:
// under 100 ns, and no allocation), and making a weak-keys drill from the
// shipped dictionary (budget: under 20 ms).
#include "common/mt_random.h"
#include "dictionary/dictionary.h"
#include "keyboard/key_press_recorder.h"
#include "keyboard/text_units.h"
#include "practice/lesson_texts.h"
#include "practice/weak_keys_drill.h"
#include "progress/weak_units.h"
#include "assets/asset_store.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

class DroppingSink final : public tavimora::KeyPressSink {
public:
    void writeKeyPresses(const QList<tavimora::UnitPressCounts> &batch) override { written += batch.size(); }
    qsizetype written = 0;
};

// The units of a real text, as a lesson hands them over, one per press.
QStringList lessonUnits()
{
    const QString text = tavimora::lessonLevels()[2].texts[1].toString();
    return tavimora::progress::typingUnitsOf(text);
}

} // namespace

// Presses cycling through the 200-code-point Advanced 2 text, every seventh
// one a miss; the flush at the end of a text is left out.
static void BM_RecordPress(benchmark::State &state)
{
    DroppingSink sink;
    tavimora::KeyPressRecorder recorder(&sink);
    const QStringList units = lessonUnits();
    qsizetype i = 0;
    qint64 now = 0;
    const long long allocationsBefore = tavimora::bench::allocationCount();
    for (auto _ : state) {
        now += 230;
        recorder.press(units[i], i % 7 != 3, now);
        if (++i == units.size())
            i = 0;
    }
    state.counters["allocations"] = double(tavimora::bench::allocationCount() - allocationsBefore);
    recorder.flush(); // after the timed loop
}
BENCHMARK(BM_RecordPress);

// A text's worth of presses and the one batch it ends with.
static void BM_RecordTextAndFlush(benchmark::State &state)
{
    DroppingSink sink;
    tavimora::KeyPressRecorder recorder(&sink);
    const QStringList units = lessonUnits();
    qint64 now = 0;
    for (auto _ : state) {
        recorder.startText();
        for (const QString &u : units)
            recorder.press(u, true, now += 230);
        recorder.flush();
    }
    state.SetItemsProcessed(state.iterations() * units.size());
}
BENCHMARK(BM_RecordTextAndFlush);

static const QStringList &shippedWords()
{
    static const QStringList words = [] {
        const tavimora::DictionaryLoad load = tavimora::loadDictionary(tavimora::AssetStore::builtIn());
        return tavimora::drillWords(load.entries);
    }();
    return words;
}

// Five weak units, common signs and a rare letter, from the 6,357 headwords
// and the lesson words.
static void BM_GenerateDrill(benchmark::State &state)
{
    const QStringList &words = shippedWords();
    const QStringList weak{QStringLiteral("\u1062\u103A"), QStringLiteral("\u1032"), QStringLiteral("\u1063\u103A"),
                           QStringLiteral("\u103E"), QStringLiteral("\u1066")};
    tavimora::MtRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(tavimora::progress::generateWeakKeyDrill(weak, words, random));
}
BENCHMARK(BM_GenerateDrill)->Unit(benchmark::kMillisecond);
