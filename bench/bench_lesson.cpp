// What the lesson screen's model spends on one key press, before anything is
// redrawn. Budget: well under 5 µs.
#include "keyboard/key_map.h"
#include "keyboard/text_units.h"
#include "practice/lesson_session.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>

namespace {

// Key values typing the session's target, longest outputs first. Every lesson
// text can be typed this way without backing out of a choice.
QStringList keysFor(const QString &target)
{
    QStringList keys;
    QString typed;
    while (typed.size() < target.size()) {
        QString best = QStringLiteral(" ");
        QString bestUnit = tavimora::prefixAccepts(target, typed, best) ? best : QString();
        for (const tavimora::KeyMapEntry &e : tavimora::keyMapEntries()) {
            if (e.output.size() > bestUnit.size() && tavimora::prefixAccepts(target, typed, e.output)) {
                best = e.key;
                bestUnit = e.output;
            }
        }
        if (bestUnit.isEmpty())
            return {};
        keys << best;
        typed += bestUnit;
    }
    return keys;
}

tavimora::LessonSession *advancedTwo()
{
    auto *s = new tavimora::LessonSession;
    s->selectLevel(2);
    s->selectExercise(1);
    s->updateKeyboardScale(900, 900);
    return s;
}

} // namespace

// Accepted keys through the whole 200-code-point text; the Retry after each
// pass is left out of the timing.
static void BM_HandleKeyAccepted(benchmark::State &state)
{
    std::unique_ptr<tavimora::LessonSession> s(advancedTwo());
    const QStringList keys = keysFor(s->target());
    if (keys.isEmpty()) {
        state.SkipWithError("text cannot be typed");
        return;
    }
    qsizetype i = 0;
    for (auto _ : state) {
        if (i == keys.size()) {
            state.PauseTiming();
            s->retry();
            i = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(s->handleKey(keys[i++]));
    }
    if (s->wrongKey())
        state.SkipWithError("a key meant to be accepted was refused");
}
BENCHMARK(BM_HandleKeyAccepted);

static void BM_HandleKeyWrong(benchmark::State &state)
{
    std::unique_ptr<tavimora::LessonSession> s(advancedTwo());
    const QString key = QStringLiteral("q");
    for (auto _ : state)
        benchmark::DoNotOptimize(s->handleKey(key));
}
BENCHMARK(BM_HandleKeyWrong);

// A letter and its Backspace half-way through the text (two presses per
// iteration). The letter follows a space, so Backspace takes back exactly it.
static void BM_HandleKeyThenBackspace(benchmark::State &state)
{
    std::unique_ptr<tavimora::LessonSession> s(advancedTwo());
    const QStringList keys = keysFor(s->target());
    const qsizetype at = keys.indexOf(QStringLiteral(" "), keys.size() / 2) + 1;
    if (at <= 0 || at >= keys.size()) {
        state.SkipWithError("no space in the second half");
        return;
    }
    for (qsizetype i = 0; i < at; ++i)
        s->handleKey(keys[i]);
    const int length = s->typedLength();
    const QString key = keys[at];
    const QString backspace = QStringLiteral("Backspace");
    for (auto _ : state) {
        benchmark::DoNotOptimize(s->handleKey(key));
        benchmark::DoNotOptimize(s->handleKey(backspace));
    }
    if (s->typedLength() != length || s->wrongKey())
        state.SkipWithError("the pair did not leave the card as it was");
}
BENCHMARK(BM_HandleKeyThenBackspace);
