#pragma once

// Each screen model behind one small interface, so the models fuzzer and the
// long-session tests drive every screen with the same operations and check the
// same rules after every step.

#include "common/random_source.h"
#include "common/scheduler.h"
#include "dictionary/dictionary.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tavimora::harness {

// Where a rule is broken: the harness reports through this so that the fuzzer
// can abort and a unit test can fail with the message.
using Failure = std::function<void(const char *rule, const char *file, int line)>;

class ScreenModel {
public:
    virtual ~ScreenModel() = default;

    // Name as in the fuzzer's selector and in messages.
    virtual const char *name() const = 0;

    virtual void key(const QString &keyValue) = 0;
    // The key value that types what the screen asks for next, or empty when
    // it asks for nothing (a menu, a finished round, an empty arena).
    virtual QString expectedKey() const = 0;
    // "Start" on the menu (the first round of a visit).
    virtual void start() = 0;
    // "Play again" / "Retry" / a new round while one runs.
    virtual void restart() = 0;
    // Difficulty, level, speed or exercise: the screen's own choice, by index
    // (out of range included).
    virtual void choose(int index) = 0;
    // Back to the menu or settings, where a screen has one.
    virtual void menu() {}
    // A display frame at this time (screens without motion ignore it).
    virtual void frame(double) {}
    // The screen's region resized; any size, 0 and huge included.
    virtual void resize(double width, double height) = 0;
    // Something else the screen offers (prev/next, meaning toggle, toasts...),
    // picked by `what`.
    virtual void other(int what, const QString &text) { (void)what, (void)text; }

    // Whether a round or card is in progress.
    virtual bool inRound() const = 0;
    // A count that grows with every round finished or text completed, for the
    // long-session tests to know a round went by.
    virtual int roundsFinished() const = 0;

    // Checks the rules that hold after any step.
    virtual void check(const Failure &fail) const = 0;
};

// The screens, by index in kNames.
inline constexpr const char *kNames[] = {
    "lesson", "dictionary_practice", "normal", "dictionary_game", "race", "bird", "fruit", "underwater",
    "keyboard", "strip", "weak_keys",
};
inline constexpr int kModelCount = int(std::size(kNames));

// A small dictionary in the program's own shape: Karen words with marks,
// stacked letters, trailing spaces and one no key types.
DictionaryLoad sampleDictionary();

// Makes screen `index` on these fakes; `dictionary` is applied to the screens
// that read one.
std::unique_ptr<ScreenModel> makeScreen(int index, Scheduler &scheduler, RandomSource &random,
                                        const DictionaryLoad &dictionary);

// The key value that types `unit` on the layout: the key map's key for it,
// or the unit itself (a Karen layout types it directly).
QString keyFor(const QString &unit);

} // namespace tavimora::harness
