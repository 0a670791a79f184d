// What the normal game spends on one key press, and on the figures one redraw
// asks for. Budget: a few microseconds each.
#include "common/random_source.h"
#include "games/normal/normal_game.h"
#include "games/normal/normal_texts.h"
#include "games/normal/normal_typing.h"
#include "keyboard/key_map.h"
#include "support/still_scheduler.h"

#include <benchmark/benchmark.h>

using namespace tavimora;
using namespace tavimora::games;

namespace {

class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double v) : v_(v) {}
    double next() override { return v_; }

private:
    double v_;
};

// Sample text 5 typed to about its middle, where the letter "ဆ" comes next.
struct HalfTyped {
    bench::StillScheduler clock{1000};
    FixedRandom random{0.9};
    NormalGame game{clock, random};

    HalfTyped()
    {
        game.startRound();
        const QString text = game.currentText();
        game.editInput(text.left(34));
    }
};

} // namespace

// A key the text continues with, then Backspace to stand where it was: two
// keys through the whole handler, each with its redraw figures refreshed.
static void BM_KeyAcceptedThenBackspace(benchmark::State &state)
{
    HalfTyped h;
    QString key;
    for (const KeyMapEntry &e : keyMapEntries()) {
        if (e.output == h.game.keyboardCurrentUnit())
            key = e.key;
    }
    if (key.isEmpty()) {
        state.SkipWithError("unexpected position");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(h.game.handleKey(key));
        benchmark::DoNotOptimize(h.game.handleKey(QStringLiteral("Backspace")));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeyAcceptedThenBackspace);

static void BM_WrongKey(benchmark::State &state)
{
    HalfTyped h;
    const QString key = QStringLiteral("u"); // "က" where "ဆ" is due
    for (auto _ : state)
        benchmark::DoNotOptimize(h.game.handleKey(key));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WrongKey);

// What one redraw reads: the target line, WPM and accuracy.
static void BM_RedrawFigures(benchmark::State &state)
{
    const QString text = normalTexts()[4].toString();
    TypingPanel panel(text);
    panel.editInput(text.left(text.size() / 2), 0);
    qint64 now = 1000;
    for (auto _ : state) {
        const std::vector<TargetRun> runs = panel.targetLine();
        benchmark::DoNotOptimize(targetLineHtml(runs));
        benchmark::DoNotOptimize(panel.wpm(++now));
        benchmark::DoNotOptimize(panel.accuracy());
    }
}
BENCHMARK(BM_RedrawFigures);
