// The keyboard helpers run on every key press; the grapheme functions also on
// every Backspace and on whole texts. The longest lesson text (200 code points)
// is the largest input a typing screen hands them.
#include "keyboard/key_map.h"
#include "keyboard/text_units.h"
#include "practice/lesson_texts.h"

#include <benchmark/benchmark.h>

namespace {

QString advancedTwo()
{
    return tavimora::lessonLevels()[2].texts[1].toString();
}

} // namespace

// One key press on the lesson screen: map the key value, then judge the unit
// half-way through the longest text.
static void BM_MapKeyAndPrefixAccepts(benchmark::State &state)
{
    const QString target = advancedTwo();
    const QString typed = target.left(target.indexOf(u'\u1000', 100)); // next is "က", the "u" key
    const QString key = QStringLiteral("u");
    for (auto _ : state) {
        const QString unit = tavimora::mapKey(key);
        benchmark::DoNotOptimize(tavimora::prefixAccepts(target, typed, unit));
    }
}
BENCHMARK(BM_MapKeyAndPrefixAccepts);

static void BM_NextExpectedUnit(benchmark::State &state)
{
    const QString target = advancedTwo();
    const QString typed = target.left(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(tavimora::nextExpectedUnit(target, typed));
}
BENCHMARK(BM_NextExpectedUnit);

static void BM_SplitGraphemesAdvancedTwo(benchmark::State &state)
{
    const QString text = advancedTwo();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavimora::splitGraphemes(text));
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_SplitGraphemesAdvancedTwo);

static void BM_SplitGraphemesUax29AdvancedTwo(benchmark::State &state)
{
    const QString text = advancedTwo();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavimora::splitGraphemesUax29(text));
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_SplitGraphemesUax29AdvancedTwo);

// Backspace at the end of the whole text: the worst case for a typed text.
static void BM_EraseLastGraphemeAdvancedTwo(benchmark::State &state)
{
    const QString text = advancedTwo();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavimora::eraseLastGrapheme(text));
}
BENCHMARK(BM_EraseLastGraphemeAdvancedTwo);
