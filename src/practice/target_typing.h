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

} // namespace tavimora
