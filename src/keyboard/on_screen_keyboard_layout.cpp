/*
 * Builds the on-screen keyboard once from constant row tables and answers questions about it:
 * where each key sits, which keys to light for the next unit of text, and how to name them in
 * words. Positions in the keyboardKeys vector serve as key identifiers, so legendIndex and the
 * highlight refer to keys by index. Lookups go by legend, the text mapKey gives for a key's US
 * characters, and not by the Latin character itself. The shared tables are filled on first use and
 * stay unchanged afterwards.
 */
#include "keyboard/on_screen_keyboard_layout.h"

#include "keyboard/key_map.h"

#include <iterator>
#include <string_view>

namespace tavimora {

namespace {

// One table entry, holding either the character pair or the name and caption; the other pair is
// null. kind tells buildKeys which pair to read, so a Character entry must come from character()
// and the rest from named().
struct KeyDef {
    KeyKind kind;
    const char16_t *lower; // character keys: the two US layout characters
    const char16_t *upper;
    const char *name;      // other keys
    const char *caption;
    int width;
};

constexpr KeyDef character(const char16_t *lower, const char16_t *upper)
{
    return {KeyKind::Character, lower, upper, nullptr, nullptr, kCharacterKeyWidth};
}

constexpr KeyDef named(KeyKind kind, const char *name, const char *caption, int width)
{
    return {kind, nullptr, nullptr, name, caption, width};
}

constexpr KeyDef kRow1[] = {
    character(u"`", u"~"), character(u"1", u"!"), character(u"2", u"@"), character(u"3", u"#"),
    character(u"4", u"$"), character(u"5", u"%"), character(u"6", u"^"), character(u"7", u"&"),
    character(u"8", u"*"), character(u"9", u"("), character(u"0", u")"), character(u"-", u"_"),
    character(u"=", u"+"), named(KeyKind::Backspace, "backspace", "", 76),
};
constexpr KeyDef kRow2[] = {
    named(KeyKind::Tab, "tab", "Tab", 58),
    character(u"q", u"Q"), character(u"w", u"W"), character(u"e", u"E"), character(u"r", u"R"),
    character(u"t", u"T"), character(u"y", u"Y"), character(u"u", u"U"), character(u"i", u"I"),
    character(u"o", u"O"), character(u"p", u"P"), character(u"[", u"{"), character(u"]", u"}"),
    character(u"\\", u"|"),
};
constexpr KeyDef kRow3[] = {
    named(KeyKind::Caps, "caps", "Caps", 68),
    character(u"a", u"A"), character(u"s", u"S"), character(u"d", u"D"), character(u"f", u"F"),
    character(u"g", u"G"), character(u"h", u"H"), character(u"j", u"J"), character(u"k", u"K"),
    character(u"l", u"L"), character(u";", u":"), character(u"'", u"\""),
    named(KeyKind::Enter, "enter", "Enter", 76),
};
constexpr KeyDef kRow4[] = {
    named(KeyKind::LeftShift, "shift-left", "Shift", 68),
    character(u"z", u"Z"), character(u"x", u"X"), character(u"c", u"C"), character(u"v", u"V"),
    character(u"b", u"B"), character(u"n", u"N"), character(u"m", u"M"), character(u",", u"<"),
    character(u".", u">"), character(u"/", u"?"),
    named(KeyKind::RightShift, "shift-right", "Shift", 68),
};
constexpr KeyDef kRow5[] = {
    named(KeyKind::Ctrl, "ctrl-left", "Ctrl", 56), named(KeyKind::Super, "super", "", 56),
    named(KeyKind::Alt, "alt-left", "Alt", 56),    named(KeyKind::Space, "space", "Space", 200),
    named(KeyKind::Alt, "alt-right", "Alt", 56),   named(KeyKind::Fn, "fn", "Fn", 56),
    named(KeyKind::Ctrl, "ctrl-right", "Ctrl", 56),
};

// Pairs a row with its length, since the rows are arrays of different sizes and a plain pointer
// loses the count.
struct RowDef {
    const KeyDef *keys;
    int count;
};

constexpr RowDef kRows[] = {
    {kRow1, int(std::size(kRow1))}, {kRow2, int(std::size(kRow2))}, {kRow3, int(std::size(kRow3))},
    {kRow4, int(std::size(kRow4))}, {kRow5, int(std::size(kRow5))},
};

// The keys a touch typist strikes with the left hand. Shift goes to the other
// hand, so this decides which Shift lights up.
constexpr char16_t kLeftHand[] = u"`12345qwertasdfgzxcvb";

// The size test comes first because front() needs a non-empty string. The view ends at the
// literal's terminator, so only the listed characters match.
bool isLeftHand(const QString &lower)
{
    return lower.size() == 1 && std::u16string_view(kLeftHand).find(lower.front().unicode()) != std::u16string_view::npos;
}

// Lays the keys out row by row, left to right, which also fixes their indexes. It fills the static
// inside keyboardKeys, so it must not call that function or anything that relies on it, such as
// indexOfKind: re-entering a static's initialisation is undefined.
std::vector<KeyboardKey> buildKeys()
{
    constexpr int slotHeight = kKeyHeight + 2 * kKeyMargin;
    constexpr int rowCount = int(std::size(kRows));
    constexpr int columnHeight = rowCount * slotHeight + (rowCount - 1) * kKeyboardRowGap;
    // Rows are centred one by one, so rows of different lengths share a centre
    // line rather than a left edge, and the column is centred in the box.
    const int top = (kKeyboardBoxHeight - columnHeight) / 2;

    std::vector<KeyboardKey> keys;
    for (int r = 0; r < rowCount; ++r) {
        const RowDef &row = kRows[r];
        int rowWidth = 0;
        for (int i = 0; i < row.count; ++i)
            rowWidth += row.keys[i].width + 2 * kKeyMargin;
        // x runs along slot edges, with a margin on both sides of each key, while the stored
        // position is that of the key itself, one margin further in. Halving is integer division,
        // so an odd remainder loses half a unit.
        int x = (kKeyboardBoxWidth - rowWidth) / 2;
        const int y = top + r * (slotHeight + kKeyboardRowGap) + kKeyMargin;
        for (int i = 0; i < row.count; ++i) {
            const KeyDef &def = row.keys[i];
            KeyboardKey key{def.kind, {}, r, x + kKeyMargin, y, def.width, {}, {}, {}, {}, {}, false};
            if (def.kind == KeyKind::Character) {
                key.latinLower = QString::fromUtf16(def.lower);
                key.latinUpper = QString::fromUtf16(def.upper);
                key.name = key.latinLower;
                // Both legends are looked up separately, as the shifted character has its own
                // mapping. The hand is decided from the unshifted character, so Shift does not
                // affect it.
                key.legendLower = mapKey(key.latinLower);
                key.legendUpper = mapKey(key.latinUpper);
                key.leftHand = isLeftHand(key.latinLower);
            } else {
                key.name = QString::fromLatin1(def.name);
                key.caption = QString::fromLatin1(def.caption);
            }
            keys.push_back(std::move(key));
            x += def.width + 2 * kKeyMargin;
        }
    }
    return keys;
}

// Gives the first key of that kind in layout order, or -1 when there is none. For kinds that occur
// twice, such as Ctrl and Alt, that is the left one.
int indexOfKind(KeyKind kind)
{
    const auto &keys = keyboardKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].kind == kind)
            return int(i);
    }
    return -1;
}

} // namespace

const std::vector<KeyboardKey> &keyboardKeys()
{
    static const std::vector<KeyboardKey> keys = buildKeys();
    return keys;
}

// Maps a printed legend back to its key and whether Shift is needed. insert replaces an existing
// entry, so when two keys share a legend the later key wins, and a key with the same legend on
// both levels is recorded as needing Shift.
const QHash<QString, LegendIndexEntry> &legendIndex()
{
    static const QHash<QString, LegendIndexEntry> index = [] {
        QHash<QString, LegendIndexEntry> built;
        const auto &keys = keyboardKeys();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].kind != KeyKind::Character)
                continue;
            built.insert(keys[i].legendLower, {int(i), false});
            built.insert(keys[i].legendUpper, {int(i), true});
        }
        return built;
    }();
    return index;
}

// A non-empty composite takes the place of the current unit in the character lookup, and it is
// matched whole. Text that no key carries lights no character key.
KeyboardHighlight keyboardHighlight(const QString &currentUnit, const QString &compositeUnit)
{
    static const int leftShift = indexOfKind(KeyKind::LeftShift);
    static const int rightShift = indexOfKind(KeyKind::RightShift);
    static const int space = indexOfKind(KeyKind::Space);

    KeyboardHighlight lit;
    const QString &text = compositeUnit.isEmpty() ? currentUnit : compositeUnit;
    if (!text.isEmpty()) {
        const auto &index = legendIndex();
        if (const auto it = index.constFind(text); it != index.constEnd()) {
            lit.character = it->key;
            // Shift falls to the opposite hand: the upper legend of the q key lights the right
            // Shift, that of the 8 key the left one.
            if (it->needsShift)
                lit.shift = keyboardKeys()[std::size_t(it->key)].leftHand ? rightShift : leftShift;
        }
    }
    // Space has no legend in the index, so it is tested apart, and against the current unit even
    // when a composite is given.
    if (currentUnit == QLatin1String(" "))
        lit.space = space;
    return lit;
}

// Words the same choice keyboardHighlight makes, so text and lit keys agree. A character key comes
// before Space, and text found on no key is shown as it is.
QString describeNextKey(const QString &currentUnit, const QString &compositeUnit)
{
    const KeyboardHighlight lit = keyboardHighlight(currentUnit, compositeUnit);
    if (lit.character >= 0) {
        const KeyboardKey &key = keyboardKeys()[std::size_t(lit.character)];
        const bool shifted = lit.shift >= 0;
        const QString &legend = shifted ? key.legendUpper : key.legendLower;
        // The key is named by what is printed on it; a learner who knows the
        // Latin keyboard finds "Shift + 8" at once, and the Karen text says why.
        QString words = QStringLiteral("Next key: ");
        if (shifted)
            words += QStringLiteral("Shift + ");
        words += key.latinLower;
        // The legend is compared with the Latin character of the same level, and left out when
        // they are equal. If the upper legend of 8 were X, the result would be "Next key: Shift +
        // 8 (X)".
        if (legend != (shifted ? key.latinUpper : key.latinLower))
            words += QStringLiteral(" (") + legend + u')';
        return words;
    }
    if (lit.space >= 0)
        return QStringLiteral("Next key: Space");
    const QString &text = compositeUnit.isEmpty() ? currentUnit : compositeUnit;
    return text.isEmpty() ? QString() : QStringLiteral("Next: ") + text;
}

// Empty when no single key produces the unit. Shifted units are named by the unshifted character,
// as in "Shift + 8".
QString keyNameOfUnit(const QString &unit)
{
    if (unit == QLatin1String(" "))
        return QStringLiteral("Space");
    const auto &index = legendIndex();
    const auto it = index.constFind(unit);
    if (it == index.constEnd())
        return {};
    const QString &latin = keyboardKeys()[std::size_t(it->key)].latinLower;
    return it->needsShift ? QStringLiteral("Shift + ") + latin : latin;
}

// Both Shift kinds share one name, so a caller that must tell left from right needs the kind or
// the key's own name. The final return covers a value outside the enumerators.
QString keyKindName(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Character: return QStringLiteral("character");
    case KeyKind::Backspace: return QStringLiteral("backspace");
    case KeyKind::Tab: return QStringLiteral("tab");
    case KeyKind::Caps: return QStringLiteral("caps");
    case KeyKind::Enter: return QStringLiteral("enter");
    case KeyKind::LeftShift:
    case KeyKind::RightShift: return QStringLiteral("shift");
    case KeyKind::Ctrl: return QStringLiteral("ctrl");
    case KeyKind::Super: return QStringLiteral("super");
    case KeyKind::Alt: return QStringLiteral("alt");
    case KeyKind::Space: return QStringLiteral("space");
    case KeyKind::Fn: return QStringLiteral("fn");
    }
    return {};
}

} // namespace tavimora
