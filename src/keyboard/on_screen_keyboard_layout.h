#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace tavimora {

// The drawn keyboard lives in a fixed box; screens scale the box, never re-lay it.
inline constexpr int kKeyboardBoxWidth = 688;
inline constexpr int kKeyboardBoxHeight = 296;
inline constexpr int kKeyHeight = 44;
inline constexpr int kCharacterKeyWidth = 40;
inline constexpr int kKeyMargin = 2; // on every side of a key face
inline constexpr int kKeyboardRowGap = 2;

enum class KeyKind : unsigned char {
    Character,
    Backspace,
    Tab,
    Caps,
    Enter,
    LeftShift,
    RightShift,
    Ctrl,
    Super, // drawn as four squares
    Alt,
    Space,
    Fn,
};

// The kind as the keyboard views name it: "character", "backspace", "tab",
// "caps", "enter", "shift" (either side), "ctrl", "super", "alt", "space", "fn".
QString keyKindName(KeyKind kind);

struct KeyboardKey {
    KeyKind kind;
    QString name;    // unique: the unshifted character, or "shift-left", "space", ...
    int row;         // 0 is the number row
    int x;           // top-left corner of the face in the box, margins excluded
    int y;
    int width;       // of the face; every face is kKeyHeight high
    QString caption; // what a non-character key shows; empty for the icon keys
    QString latinLower;  // US layout characters of a character key
    QString latinUpper;
    QString legendLower; // mapKey(latinLower)
    QString legendUpper; // mapKey(latinUpper)
    bool leftHand = false;
};

// The 60 keys of the five rows, row by row, left to right. Built once.
const std::vector<KeyboardKey> &keyboardKeys();

struct LegendIndexEntry {
    int key;         // index into keyboardKeys()
    bool needsShift; // the legend is the key's upper one
};

// Every one of the 94 legends, so that finding the key and the Shift to light
// for a unit is a single lookup. Built once and shared by every keyboard.
const QHash<QString, LegendIndexEntry> &legendIndex();

// The keys lit for one draw, as indices into keyboardKeys(); -1 where nothing
// is lit.
struct KeyboardHighlight {
    int character = -1;
    int shift = -1;
    int space = -1;

    std::array<int, 3> keys() const { return {character, shift, space}; }
    bool contains(int key) const { return key >= 0 && (key == character || key == shift || key == space); }
    friend bool operator==(const KeyboardHighlight &, const KeyboardHighlight &) = default;
};

// Empty strings stand for "none". The composite unit, when there is one, takes
// the place of the current unit for the character key and its Shift; Space
// follows the current unit alone.
KeyboardHighlight keyboardHighlight(const QString &currentUnit, const QString &compositeUnit);

// The lit keys in words, for a screen reader that cannot see the drawing:
// "Next key: Shift + 8 (ဂ)", "Next key: Space", or "Next: <text>" for a text
// no single key types. Empty when nothing is next. Same inputs as above.
QString describeNextKey(const QString &currentUnit, const QString &compositeUnit);

// The key that types a unit, named as describeNextKey names it: "u",
// "Shift + 8", "Space"; empty for a unit no single key types.
QString keyNameOfUnit(const QString &unit);

} // namespace tavimora
