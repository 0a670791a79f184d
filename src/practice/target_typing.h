#pragma once

#include <QString>

namespace tavimora {

// What one key press means to an exercise that asks for a fixed target text,
// before any state changes: the lesson and the dictionary practice share it.
struct TargetKeyStep {
    enum class Kind {
        NotMine, // modifiers, Tab, and keys once the target is complete
        GoOn,    // Enter or Escape on a completed target
        Erase,   // Backspace: the last grapheme goes, the wrong-key state clears
        Wrong,   // the key's text would break the target
        Accept,  // `unit` is appended
    };
    Kind kind = Kind::NotMine;
    QString unit;
};

TargetKeyStep judgeTargetKey(const QString &keyValue, const QString &target, const QString &typed, bool complete);

// The learner's place in a target, for a screen reader: "typed 3 of 12,
// next: ဂ", or "typed 12 of 12, complete". Counted in graphemes, the letters
// the learner sees, so a letter built from two keys counts once, when whole.
// Only the part of `typed` that matches `target` counts; `nextUnit` is what
// the keyboard lights.
QString describeTypingPlace(const QString &target, const QString &typed, const QString &nextUnit);

} // namespace tavimora
