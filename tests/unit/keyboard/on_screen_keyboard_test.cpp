/*
 * Checks the on-screen keyboard at three levels: the table of 60 keys, the functions that turn the
 * expected text into lit keys and words, and the list model that reports both. The highlight tests
 * rely on the legends being unique, and the model tests use a key's index in the table as its row.
 * Text goes in as a current unit and a composite unit: a composite that is not empty picks the
 * character key and Shift, while the light on the space bar follows the current unit. The tests
 * that count signals make successive setter calls on one model, so the order of their steps
 * matters.
 */
#include "keyboard/key_map.h"
#include "keyboard/on_screen_keyboard_layout.h"
#include "keyboard/on_screen_keyboard_model.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <set>

using namespace tavimora;
using namespace Qt::StringLiterals;

namespace {

// The result refers into the table that keyboardKeys() gives, so that table must outlive the call.
// An unknown name fails the test without stopping it; the static empty key gives the caller
// something valid to read until then.
const KeyboardKey &keyNamed(const QString &name)
{
    for (const KeyboardKey &k : keyboardKeys()) {
        if (k.name == name)
            return k;
    }
    ADD_FAILURE() << "no key " << name.toStdString();
    static const KeyboardKey none{};
    return none;
}

// Lit keys by name, sorted, so a failure reads "[8, shift-left]".
std::set<QString> litNames(const KeyboardHighlight &lit)
{
    std::set<QString> names;
    // A highlight marks an unlit slot with -1. It has to be skipped before the cast, which would
    // turn it into a huge index.
    for (int i : lit.keys()) {
        if (i >= 0)
            names.insert(keyboardKeys()[std::size_t(i)].name);
    }
    return names;
}

std::string describe(const std::set<QString> &names)
{
    // The bracket alone has size 1, so the separator appears only from the second name on: "[8",
    // then "[8, shift-left", and "[]" for an empty set.
    std::string out = "[";
    for (const QString &n : names)
        out += (out.size() > 1 ? ", " : "") + n.toStdString();
    return out + "]";
}

} // namespace

// Walks the table and the expected rows in step, with one index running on across the rows, so a
// missing or misplaced key shows up at its exact position. No key name contains a colon, which is
// why the width can follow one.
TEST(OnScreenKeyboardLayout, RowsHoldTheKeysInOrderWithTheirWidths)
{
    // name:width for the keys that are not 40 px character keys
    const QStringList rows[] = {
        {"`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "backspace:76"},
        {"tab:58", "q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "[", "]", "\\"},
        {"caps:68", "a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'", "enter:76"},
        {"shift-left:68", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/", "shift-right:68"},
        {"ctrl-left:56", "super:56", "alt-left:56", "space:200", "alt-right:56", "fn:56", "ctrl-right:56"},
    };
    const auto &keys = keyboardKeys();
    // Fatal, because the checks below index the table by position.
    ASSERT_EQ(keys.size(), 60u);
    std::size_t i = 0;
    // -1 stands for "no row yet" here and for "no key yet" in rowLeft and rowRight below. This
    // works as long as real coordinates are not negative.
    int previousRowY = -1;
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        int rowLeft = -1;
        int rowRight = -1;
        for (const QString &entry : rows[r]) {
            ASSERT_LT(i, keys.size());
            const KeyboardKey &k = keys[i++];
            const QStringList parts = entry.split(':');
            EXPECT_EQ(k.name, parts[0]);
            EXPECT_EQ(k.row, r);
            EXPECT_EQ(k.width, parts.size() > 1 ? parts[1].toInt() : kCharacterKeyWidth) << k.name.toStdString();
            EXPECT_EQ(k.kind == KeyKind::Character, parts.size() == 1) << k.name.toStdString();
            // Neighbouring faces are two margins apart, all on one line.
            if (rowRight >= 0) {
                // x is the left edge of the face, without its margin. The gap between two faces is
                // the right margin of one key plus the left margin of the next.
                EXPECT_EQ(k.x, rowRight + 2 * kKeyMargin) << k.name.toStdString();
                // The index has already moved past this key, so i - 1 is the key itself and i - 2
                // its left neighbour.
                EXPECT_EQ(k.y, keys[i - 2].y) << k.name.toStdString();
            } else {
                rowLeft = k.x;
            }
            rowRight = k.x + k.width;
        }
        // Each row is centred in the box and stays inside its 1 px border and
        // 16 px padding.
        EXPECT_EQ(rowLeft - kKeyMargin, kKeyboardBoxWidth - (rowRight + kKeyMargin)) << "row not centred";
        EXPECT_GE(rowLeft - kKeyMargin, 17);
        const int y = keys[i - 1].y;
        if (previousRowY >= 0) {
            // From one row to the next lie a face, the margins below and above it, and the gap
            // between rows.
            EXPECT_EQ(y - previousRowY, kKeyHeight + 2 * kKeyMargin + kKeyboardRowGap);
        }
        previousRowY = y;
    }
    EXPECT_EQ(i, keys.size());
    // The column of rows is centred vertically.
    const int top = keys.front().y - kKeyMargin;
    // The first and last keys stand for the whole column, which holds because the loop above has
    // shown each row to be level and the rows to be evenly spaced.
    const int bottom = keys.back().y + kKeyHeight + kKeyMargin;
    EXPECT_EQ(top, kKeyboardBoxHeight - bottom);
    EXPECT_GE(top, 17);
}

// Character keys are left out here: their captions must be empty, as the next test checks. The
// super and backspace keys also have an empty caption.
TEST(OnScreenKeyboardLayout, CaptionsOfTheOtherKeys)
{
    const struct {
        const char *name;
        const char *caption;
    } cases[] = {
        {"backspace", ""}, {"tab", "Tab"},      {"caps", "Caps"},         {"enter", "Enter"},
        {"shift-left", "Shift"}, {"shift-right", "Shift"}, {"ctrl-left", "Ctrl"}, {"super", ""},
        {"alt-left", "Alt"}, {"space", "Space"}, {"alt-right", "Alt"}, {"fn", "Fn"}, {"ctrl-right", "Ctrl"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keyNamed(QString::fromLatin1(c.name)).caption, QString::fromLatin1(c.caption)) << c.name;
}

TEST(OnScreenKeyboardLayout, CharacterKeysCarryLatinLabelsAndTheKeyMapOutputs)
{
    // Unshifted and shifted US characters of the 47 keys, in keyboard order.
    const QString lower = u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./"_s;
    // Both strings run in step with the character keys, so position i gives the two characters of
    // one key: position 1 is "1" and "!", position 13 is "q" and "Q".
    const QString upper = u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?"_s;
    QList<const KeyboardKey *> characterKeys;
    for (const KeyboardKey &k : keyboardKeys()) {
        if (k.kind == KeyKind::Character)
            characterKeys << &k;
    }
    ASSERT_EQ(characterKeys.size(), 47);
    // The set swallows duplicates, so 47 keys with two legends each reach 94 only if no legend
    // occurs twice, either on one key or across two.
    QSet<QString> legends;
    for (qsizetype i = 0; i < characterKeys.size(); ++i) {
        const KeyboardKey &k = *characterKeys[i];
        SCOPED_TRACE(k.name.toStdString());
        EXPECT_EQ(k.latinLower, lower.mid(i, 1));
        EXPECT_EQ(k.latinUpper, upper.mid(i, 1));
        EXPECT_EQ(k.legendLower, mapKey(k.latinLower));
        EXPECT_EQ(k.legendUpper, mapKey(k.latinUpper));
        EXPECT_TRUE(k.caption.isEmpty());
        legends << k.legendLower << k.legendUpper;
    }
    // Legends are unique, which is what lets one lookup find the key.
    EXPECT_EQ(legends.size(), 94);
    // Spot checks against the layout itself, not only against mapKey.
    EXPECT_EQ(keyNamed("`").legendLower, "`");
    EXPECT_EQ(keyNamed("`").legendUpper, "~");
    EXPECT_EQ(keyNamed("q").legendLower, u"\u1006"_s);
    EXPECT_EQ(keyNamed("q").legendUpper, u"\u1061"_s);
    EXPECT_EQ(keyNamed("i").legendUpper, ".");
    EXPECT_EQ(keyNamed(",").legendUpper, ",");
    // A legend can be several code points long, here four, so lookups must compare whole strings
    // and not single characters.
    EXPECT_EQ(keyNamed("m").legendUpper, u"\u1014\u1037\u1063\u103A"_s);
}

// The hand decides which Shift is lit: a left-hand key takes the right Shift and the other way
// round. The "6" counts as a right-hand key, and keys that type no character must not carry the
// flag.
TEST(OnScreenKeyboardLayout, LeftHandKeys)
{
    QString left;
    for (const KeyboardKey &k : keyboardKeys()) {
        if (k.leftHand) {
            EXPECT_EQ(k.kind, KeyKind::Character) << k.name.toStdString();
            left += k.name;
        }
    }
    EXPECT_EQ(left, u"`12345qwertasdfgzxcvb"_s);
}

TEST(OnScreenKeyboardLayout, LegendIndexHoldsEveryLegendOnceAndIsShared)
{
    const auto &index = legendIndex();
    EXPECT_EQ(&index, &legendIndex()); // one table for every keyboard and call
    EXPECT_EQ(index.size(), 94);
    EXPECT_FALSE(index.contains(" "));
    // Each entry must lead back to the key and Shift state that show its legend. Two entries
    // cannot share such a slot, so 94 correct entries fill all 94 slots and none is left out.
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        SCOPED_TRACE(codePoints(it.key()));
        const KeyboardKey &k = keyboardKeys()[std::size_t(it->key)];
        EXPECT_EQ(it.key(), it->needsShift ? k.legendUpper : k.legendLower);
    }
}

// Compares complete sets of lit keys, so an extra light fails as well as a missing one. A
// composite that matches no key lights no character key; the lookup does not fall back to the
// current unit, even where that alone would light "q".
TEST(OnScreenKeyboardLayout, HighlightsTheKeyAndTheShiftOfTheOtherHand)
{
    const struct {
        QString current;
        QString composite;
        std::set<QString> lit;
    } cases[] = {
        {u"\u1006"_s, "", {"q"}},                                // ဆ
        {u"\u1061"_s, "", {"q", "shift-right"}},                 // ၡ, also what a target's ရှ reports
        {u"\u1002"_s, "", {"8", "shift-left"}},                  // ဂ: right-hand key, left Shift
        {u"\u1062\u103A"_s, "", {".", "shift-left"}},            // ၢ်
        {u"\u1063\u103A"_s, "", {"."}},                          // ၣ်
        {u"\u1062\u1062\u103A"_s, "", {"e", "shift-right"}},     // ၢၢ်
        {u"\u103A"_s, "", {"f"}},                                // ်
        {u"\u1060"_s, "", {"f", "shift-right"}},                 // ၠ
        {u"\u104B"_s, "", {"'", "shift-left"}},                  // ။
        {".", "", {"i", "shift-left"}},                          // full stop is Shift+I, not the "." key
        {",", "", {",", "shift-left"}},
        {"~", "", {"`", "shift-right"}},                         // no key map entry: shows itself
        {"5", "", {}},                                           // "5" types ၅; no key shows "5"
        {u"\u1046"_s, "", {"6"}},                                // ၆: "6" is a right-hand key
        {u"\u101D"_s, "", {"w", "shift-right"}},                 // ဝ
        {"^", "", {"6", "shift-left"}},
        {" ", "", {"space"}},
        {"", "", {}},                                            // text complete
        {u"\u2014"_s, "", {}},                                   // —
        {"\n", "", {}},
        {"  ", "", {}},                                          // two spaces are not the space bar
        {u"\u1000\u102D"_s, "", {}},                             // a syllable, not a legend
        {"Enter", "", {}},
        // The composite unit decides the character key and Shift.
        {u"\u1019"_s, u"\u101C\u102E\u1064"_s, {"l", "shift-left"}}, // လီၤ over မ
        {"", u"\u101C\u102E\u1064"_s, {"l", "shift-left"}},
        {u"\u1065"_s, u"\u1065\u103A"_s, {"m"}},                 // ၥ် being built from Shift+N
        {u"\u1006"_s, u"\u2014"_s, {}},                          // a composite no key gives
        // Space follows the current unit even under a composite.
        {" ", u"\u1065\u103A"_s, {"m", "space"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("current " + codePoints(c.current) + ", composite " + codePoints(c.composite));
        const std::set<QString> lit = litNames(keyboardHighlight(c.current, c.composite));
        EXPECT_EQ(lit, c.lit) << describe(lit) << " instead of " << describe(c.lit);
    }
}

// Goes the opposite way from the table above: starting at each key, its own legends must find it
// again. The lower legend lights no Shift, the upper one lights the Shift of the other hand.
TEST(OnScreenKeyboardLayout, EveryLegendLightsItsOwnKeyAndNoOtherCharacterKey)
{
    const auto &keys = keyboardKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyboardKey &k = keys[i];
        if (k.kind != KeyKind::Character)
            continue;
        SCOPED_TRACE(k.name.toStdString());
        const KeyboardHighlight lower = keyboardHighlight(k.legendLower, {});
        EXPECT_EQ(lower.character, int(i));
        EXPECT_EQ(lower.shift, -1);
        const KeyboardHighlight upper = keyboardHighlight(k.legendUpper, {});
        EXPECT_EQ(upper.character, int(i));
        EXPECT_EQ(keys[std::size_t(upper.shift)].name, k.leftHand ? "shift-right" : "shift-left");
    }
}

// The legend follows in parentheses when it differs from the US character of the same key and
// Shift state. Shift with the comma key would give "<" in the US layout but types ",", so the
// legend is named; "~" is the same in both and is not.
TEST(OnScreenKeyboardLayout, DescribesTheNextKeyInWords)
{
    const struct {
        QString current;
        QString composite;
        QString words;
    } cases[] = {
        {u"\u1002"_s, "", u"Next key: Shift + 8 (\u1002)"_s},  // ဂ
        {u"\u1006"_s, "", u"Next key: q (\u1006)"_s},           // ဆ
        {u"\u1061"_s, "", u"Next key: Shift + q (\u1061)"_s},   // ၡ
        {u"\u1062\u103A"_s, "", u"Next key: Shift + . (\u1062\u103A)"_s},
        {" ", "", "Next key: Space"},
        {",", "", "Next key: Shift + , (,)"},                   // Shift makes the comma key type ","
        {"~", "", "Next key: Shift + `"},                       // the key types what it shows
        // The composite decides the key; Space still follows the current unit.
        {u"\u1019"_s, u"\u101C\u102E\u1064"_s, u"Next key: Shift + l (\u101C\u102E\u1064)"_s},
        {" ", u"\u1065\u103A"_s, u"Next key: m (\u1065\u103A)"_s},
        // No single key types it: the text itself, never a wrong key.
        {u"\u1000\u102D"_s, "", u"Next: \u1000\u102D"_s},
        {u"\u1006"_s, u"\u2014"_s, u"Next: \u2014"_s},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("current " + codePoints(c.current) + ", composite " + codePoints(c.composite));
        EXPECT_EQ(describeNextKey(c.current, c.composite), c.words);
    }

    // The model reports the words only when they change.
    OnScreenKeyboardModel model;
    // The count rises to 1 with the first unit. Setting the same text as composite gives the same
    // words, and so does clearing it again, so only the space brings the count to 2.
    int changes = 0;
    QObject::connect(&model, &OnScreenKeyboardModel::nextKeyDescriptionChanged, &model, [&] { ++changes; });
    model.setCurrentUnit(u"\u1002"_s);
    EXPECT_EQ(model.nextKeyDescription(), u"Next key: Shift + 8 (\u1002)"_s);
    model.setCompositeUnit(u"\u1002"_s);
    EXPECT_EQ(changes, 1);
    model.setCompositeUnit({});
    model.setCurrentUnit(" ");
    EXPECT_EQ(model.nextKeyDescription(), "Next key: Space");
    EXPECT_EQ(changes, 2);
    model.setCurrentUnit({});
    EXPECT_TRUE(model.nextKeyDescription().isEmpty());
}

namespace {

// Rows are kept as a list and not a set, so a row reported twice fails the comparison too.
struct ChangeLog {
    QList<int> rows;
    int highlightSignals = 0;
};

// The slots hold the log by reference, so it must stay alive while the model still emits.
void watch(OnScreenKeyboardModel &model, ChangeLog &log)
{
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&log](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                         EXPECT_EQ(roles, QList<int>{OnScreenKeyboardModel::HighlightedRole});
                         // Both ends of the range are included. Unrolling it makes the log
                         // independent of whether the model sends one range or several single
                         // rows.
                         for (int r = from.row(); r <= to.row(); ++r)
                             log.rows << r;
                     });
    QObject::connect(&model, &OnScreenKeyboardModel::highlightChanged, &model,
                     [&log] { ++log.highlightSignals; });
}

// Gives the position in the key table, which is also the model's row, or -1 for an unknown name.
int row(const char *name)
{
    const auto &keys = keyboardKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].name == QLatin1String(name))
            return int(i);
    }
    return -1;
}

// Sorts its own copy. The order in which rows are reported is left open, but highlightedKeys() is
// compared unsorted and so must come back in ascending order.
QList<int> sorted(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

TEST(OnScreenKeyboardModel, ExposesTheLayoutThroughItsRoles)
{
    OnScreenKeyboardModel model;
    ASSERT_EQ(model.rowCount(), 60);
    const QHash<int, QByteArray> names = model.roleNames();
    // Looks the role up by its name, as a QML delegate does, so the names are tested along with
    // the data. QHash::key() gives 0 for a name it does not find, which is Qt::DisplayRole.
    const auto value = [&](int r, const char *role) {
        return model.data(model.index(r), names.key(role));
    };
    const int q = row("q");
    EXPECT_EQ(value(q, "kind").toString(), "character");
    EXPECT_EQ(value(q, "name").toString(), "q");
    EXPECT_EQ(value(q, "keyX").toInt(), keyboardKeys()[std::size_t(q)].x);
    EXPECT_EQ(value(q, "keyWidth").toInt(), 40);
    EXPECT_EQ(value(q, "keyHeight").toInt(), 44);
    EXPECT_EQ(value(q, "latinUpper").toString(), "Q");
    EXPECT_EQ(value(q, "legendLower").toString(), u"\u1006"_s);
    EXPECT_EQ(value(q, "legendUpper").toString(), u"\u1061"_s);
    EXPECT_TRUE(value(q, "leftHand").toBool());
    EXPECT_FALSE(value(q, "highlighted").toBool());
    const int space = row("space");
    EXPECT_EQ(value(space, "kind").toString(), "space");
    EXPECT_EQ(value(space, "caption").toString(), "Space");
    EXPECT_EQ(value(space, "row").toInt(), 4);
    EXPECT_EQ(value(row("shift-right"), "kind").toString(), "shift");
}

// Each step starts from the lights the previous one left on, and the log is emptied in between, so
// it holds just the difference between two states.
TEST(OnScreenKeyboardModel, ReportsOnlyTheKeysWhoseLightChanged)
{
    OnScreenKeyboardModel model;
    ChangeLog log;
    watch(model, log);

    model.setCurrentUnit(u"\u1061"_s); // ၡ: q + right Shift
    EXPECT_EQ(sorted(log.rows), sorted({row("q"), row("shift-right")}));
    EXPECT_EQ(model.highlightedKeys(), sorted({row("q"), row("shift-right")}));
    EXPECT_TRUE(model.data(model.index(row("q")), OnScreenKeyboardModel::HighlightedRole).toBool());

    // W needs the same Shift: only q goes out and w comes in.
    log.rows.clear();
    model.setCurrentUnit(u"\u101D"_s);
    EXPECT_EQ(sorted(log.rows), sorted({row("q"), row("w")}));
    EXPECT_FALSE(model.isHighlighted(row("q")));
    EXPECT_TRUE(model.isHighlighted(row("shift-right")));

    // Across hands the Shift moves.
    log.rows.clear();
    model.setCurrentUnit(u"\u1002"_s); // ဂ on Shift+8
    // Nothing is shared between the two states: w and the right Shift go out, 8 and the left Shift
    // come on, four rows in all.
    EXPECT_EQ(sorted(log.rows), sorted({row("w"), row("shift-right"), row("8"), row("shift-left")}));

    // A unit lighting the same keys, or the same unit again, reports nothing.
    log.rows.clear();
    const int signalsBefore = log.highlightSignals;
    model.setCurrentUnit(u"\u1002"_s);
    model.setCompositeUnit(u"\u1002"_s);
    EXPECT_TRUE(log.rows.isEmpty());
    EXPECT_EQ(log.highlightSignals, signalsBefore);

    // The composite takes over; clearing both puts every light out.
    model.setCompositeUnit(u"\u101C\u102E\u1064"_s);
    EXPECT_EQ(model.highlightedKeys(), sorted({row("l"), row("shift-left")}));
    log.rows.clear();
    // With the composite gone the current unit counts again, so 8 and the left Shift are lit until
    // the next line clears that as well.
    model.setCompositeUnit({});
    model.setCurrentUnit({});
    EXPECT_TRUE(model.highlightedKeys().isEmpty());
    // Asks every row through data(), since a view reads the lights there and not from
    // highlightedKeys().
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_FALSE(model.data(model.index(r), OnScreenKeyboardModel::HighlightedRole).toBool()) << r;
}
