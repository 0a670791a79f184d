/*
 * Exercises the sample texts, the composite-unit table, the three rounding functions and the
 * typing panel, comparing each with literal expected values. Most panel tests build a fresh
 * TypingPanel on a sample text, use editInput to put the text before a chosen unit in place, then
 * send keys through handleKey and read the state back. Key behaviour is table-driven: each KeyCase
 * row becomes one run of the PanelKeys parameterised test. Time is passed in as a millisecond
 * argument, so the results depend on no real clock.
 */
#include "normal_test_support.h"

#include "games/normal/normal_texts.h"
#include "games/normal/normal_typing.h"
#include "keyboard/key_map.h"
#include "keyboard/text_units.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tavimora;
using namespace tavimora::games;

namespace {

// "1000 1062; 1041" → the text those code points spell, words joined by spaces.
QString fromCodePointWords(const char *words)
{
    // Semicolons separate words and spaces separate hex code points. SkipEmptyParts drops the
    // empty piece that the space after each semicolon would give, which would otherwise become
    // U+0000. Each value must fit one char16_t, so code points above FFFF cannot be written this
    // way.
    QStringList out;
    for (const QString &word : QString::fromLatin1(words).split(u';')) {
        QString w;
        for (const QString &hex : word.split(u' ', Qt::SkipEmptyParts))
            w += QChar(char16_t(hex.toUInt(nullptr, 16)));
        out << w;
    }
    return out.join(u' ');
}

// The expected texts are kept as hex, apart from the literals under test, so a visually identical
// but differently encoded or reordered mark still shows up as a difference. There must be one
// entry per sample text, in the same order: a missing entry would be a null pointer and read as an
// empty text.
constexpr const char *kTextCodePoints[kNormalTextCount] = {
    "1000; 1001; 1002; 1003; 1004; 1005; 1006; 1061; 100A; 1010; 1011; 1012; 1014; 1015; 1016; 1018; 1019; "
    "101A; 101B; 101C; 101D; 101E; 101F; 1021; 1027",
    "1010 1062; 1041; 1001 1036; 1042; 101E 1062; 1043; 101C 103D 1036 1062 103A; 1044; 101A 1032 1062 103A; "
    "1045; 1003 102F; 1046; 1014 103D 1036; 1047; 1003 102E 1038; 1048; 1001 103D 1036; 1049; 1010 1006 1036; "
    "1041 1040",
    "1021; 1021 102B; 1021 1036; 1021 1062; 1021 102F; 1021 1030; 1021 1037; 1021 1032; 1021 102D; 1021 102E; "
    "1000 103E 1062 103A; 1000 103E 1065 103A; 1000 103E 1038; 1000 103E 1063 103A; 1000 103E 1064; 1000 103E; "
    "1000 1060; 1000 103C; 1015 103C; 1000 103B; 1000 103D",
    "1001 1036; 101C 1036 1038; 1000 1060 102D; 1000 103B 102D 1063 103A; 1019 103A; 1012 103A; 1061; "
    "1021 1062 1062 103A; 1000; 1021 1062 1065 103A; 1001; 1021 1062 1063 103A; 1019 103E 102F; 1066; "
    "1012 102E 1038; 101C 102E 1064; 1000 103B 1037; 1000 103E 1037; 1014 1037 1063 103A; 1021 1062 103A; "
    "1021 1063 103A",
    "1002 102E 1064 101C 1062 1021 1002 1037 1064; 1014 1036 1064 101C 1062 1021 1002 1037 1064; "
    "101F 102B 101C 1062 1021 1002 1037 1064; 1014 1021 102D 1063 103A 1006 1030 1063 103A 1021 102D 1063 "
    "103A 1001 103B 1037 1027 102B; 101A 1021 102D 1063 103A 1006 1030 1063 103A 1021 102D 1063 103A 1001 "
    "103B 1037",
};

// Compares each text with its rebuilt spelling and also with a separately written length, so a
// slip made in both spellings would still have to match the count.
TEST(NormalTexts, AreTheFiveTextsCodePointForCodePoint)
{
    // Lengths count code units with the joining spaces. Text 1 has 25 one-letter words and 24
    // spaces, giving 49; text 3 has 49 letters and marks in 21 words plus 20 spaces, giving 69.
    const int lengths[kNormalTextCount] = {49, 59, 69, 78, 64};
    for (int i = 0; i < kNormalTextCount; ++i) {
        SCOPED_TRACE(i + 1);
        const QString text = normalTexts()[i].toString();
        EXPECT_EQ(text, fromCodePointWords(kTextCodePoints[i]));
        EXPECT_EQ(text.size(), lengths[i]);
    }
}

// Proves that the table and the layout agree in both directions. Each entry must be among the
// layout's 13 outputs, and looking it up must return that same entry, which rules out duplicates.
// With 13 distinct entries inside 13 outputs, no output can be left without an entry.
TEST(CompositeUnits, EveryEntryIsAKeyOutputSpelledByItsPieces)
{
    const auto &table = compositeUnits();
    ASSERT_EQ(table.size(), 13u);
    // The multi-code-point outputs of the layout, less "." and ">".
    QStringList outputs;
    for (const KeyMapEntry &e : keyMapEntries()) {
        // "." and ">" also give more than one code point, but they are joined pairs and are not in
        // the table, so they must be left out for the two counts to match.
        if (e.output.size() > 1 && e.key != u"." && e.key != u">")
            outputs << e.output;
    }
    ASSERT_EQ(outputs.size(), 13);
    for (const CompositeUnit &c : table) {
        SCOPED_TRACE(codePoints(c.unit.toString()));
        EXPECT_TRUE(outputs.contains(c.unit.toString()));
        QString joined;
        for (QStringView p : c.pieces)
            joined += p;
        // The pieces, joined in order, must give exactly the unit, because a unit built piece by
        // piece has to end as the same text as the unit typed whole.
        EXPECT_EQ(joined, c.unit.toString());
        // Compares addresses, not contents: the lookup has to return a pointer into the very table
        // that compositeUnits() exposes.
        EXPECT_EQ(findCompositeUnit(c.unit), &c);
    }
    EXPECT_EQ(findCompositeUnit(u"\u1062\u103A"), nullptr); // ">" is a joined pair, not an entry
}

// The lookup works on code point positions, so it may start inside a grapheme, and an entry counts
// only if all of it lies within the target. A four-code-point unit cut to three gives no match,
// and a position equal to the target's length gives none either.
TEST(CompositeUnits, CompositeAtTakesTheLongestEntryThatFits)
{
    struct Case {
        const char16_t *target;
        qsizetype pos;
        const char16_t *expected; // nullptr: none
    };
    const Case cases[] = {
        {u"\u1021\u1062\u1062\u103A", 1, u"\u1062\u1062\u103A"},   // three code points
        {u"\u1014\u1037\u1063\u103A", 0, u"\u1014\u1037\u1063\u103A"}, // four code points
        {u"\u1014\u1037\u1063", 0, nullptr},                       // cut short
        {u"\u1019\u103E\u102F", 1, u"\u103E\u102F"},               // mid-grapheme
        {u"\u1062\u103A", 0, nullptr},                             // joined pair only
        {u"\u1012\u103A", 2, nullptr},                             // past the end
    };
    for (const Case &c : cases) {
        const CompositeUnit *found = compositeAt(QStringView(c.target), c.pos);
        SCOPED_TRACE(codePoints(QString::fromUtf16(c.target)));
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
        } else {
            // A fatal check, since the next line dereferences the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->unit, QStringView(c.expected));
        }
    }
}

// Covers the rounding edge and the limits of each figure, including zero denominators and negative
// time.
TEST(TypingFigures, RoundHalvesUpAndKeepTheirFloors)
{
    struct Wpm {
        qsizetype graphemes;
        qint64 ms;
        int wpm;
    };
    // Five graphemes count as one word, and times below 1 ms count as 1 ms. So 1 grapheme in 0 ms
    // is 0.2 × 60000 = 12000, and 49 graphemes in 30 s is 9.8 / 0.5 = 19.6, shown as 20. 24000 ms
    // gives exactly 0.5 and rounds up to 1; one millisecond more falls just below and gives 0.
    for (const Wpm &c : {Wpm{1, 0, 12000}, Wpm{1, 1, 12000}, Wpm{1, -5, 12000}, Wpm{5, 60000, 1},
                         Wpm{1, 24000, 1}, Wpm{1, 24001, 0}, Wpm{0, 5000, 0}, Wpm{49, 30000, 20}})
        EXPECT_EQ(wordsPerMinute(c.graphemes, c.ms), c.wpm) << c.graphemes << " in " << c.ms << " ms";

    struct Accuracy {
        int errors;
        qsizetype graphemes;
        int percent;
    };
    // Accuracy is 100 − errors / graphemes × 100, not below 0. One error in 8 is 87.5 and becomes
    // 88; 5 errors on 1 grapheme would be −400 and becomes 0. With nothing typed it is 100 without
    // errors and 0 with one.
    for (const Accuracy &c : {Accuracy{0, 0, 100}, Accuracy{1, 0, 0}, Accuracy{5, 1, 0}, Accuracy{1, 3, 67},
                              Accuracy{1, 8, 88}, Accuracy{1, 200, 100}, Accuracy{3, 200, 99}, Accuracy{2, 3, 33}})
        EXPECT_EQ(accuracyPercent(c.errors, c.graphemes), c.percent) << c.errors << " of " << c.graphemes;

    struct Progress {
        qsizetype typed;
        qsizetype target;
        int percent;
    };
    // Progress is capped at 100, so 60 of 49 still gives 100, and 1 of 200 is 0.5 and rounds up to
    // 1. An empty target gives 0 when nothing is typed and 100 once something is.
    for (const Progress &c : {Progress{0, 49, 0}, Progress{1, 49, 2}, Progress{1, 200, 1}, Progress{49, 49, 100},
                              Progress{60, 49, 100}, Progress{0, 0, 0}, Progress{3, 0, 100}})
        EXPECT_EQ(progressPercent(c.typed, c.target), c.percent) << c.typed << " of " << c.target;
}

// ---- key handling -------------------------------------------------------

struct KeyCase {
    // Becomes the last part of the test's name, as in
    // Steps/PanelKeys.FollowTheStepsInOrder/NStarts, so it must be unique among the rows and hold
    // only letters, digits and underscores.
    const char *name;
    int text;             // sample text number
    // The first occurrence in the sample counts, so a unit that also appears earlier inside
    // another word would place the panel there.
    const char16_t *at;   // typed text is the sample up to this unit
    std::vector<const char *> keys;
    // Return value of handleKey for the last key alone; results of earlier keys are not checked.
    // False means the key is left to the input box or the focused control.
    bool lastConsumed;
    const char16_t *added; // what the keys add to the typed text
    const char16_t *building; // unit under construction afterwards, nullptr: none
    // Compared only when a unit is under construction; rows without one carry 0.
    int pieces;
    // State after the last key. A later right key or Backspace clears it, while the error count
    // stays: "c", "c", "u" ends with no wrong state but 2 errors.
    bool wrongKey;
    int errors;
};

// Fixture for the parameterised test only. The plain TEST cases that share its name do not derive
// from it; they do not clash because the parameterised suite is registered with the "Steps/"
// prefix.
class PanelKeys : public ::testing::TestWithParam<KeyCase> {};

// Places the panel just before the unit, sends the keys in order, then compares the whole
// resulting state with the row.
TEST_P(PanelKeys, FollowTheStepsInOrder)
{
    const KeyCase &c = GetParam();
    const QString before = textBefore(c.text, QString::fromUtf16(c.at));
    // A unit at the very start, such as U+1000 in text 1, gives an empty string that is not null.
    // Only a unit that is not found gives a null one, so isNull is the right test here and isEmpty
    // would reject good rows.
    ASSERT_FALSE(before.isNull()) << "no such unit in text " << c.text;
    TypingPanel panel(normalText(c.text));
    panel.editInput(before, 0);
    // The input box converts its content, so this makes sure that Karen text passes through
    // unchanged before any key is judged.
    ASSERT_EQ(panel.typed(), before);
    bool consumed = false;
    for (const char *k : c.keys)
        consumed = panel.handleKey(QString::fromUtf8(k), 10);
    EXPECT_EQ(consumed, c.lastConsumed);
    EXPECT_EQ(panel.typed(), before + QString::fromUtf16(c.added));
    if (c.building) {
        // Must be fatal, because the lines below read through the optional.
        ASSERT_TRUE(panel.construction().has_value());
        EXPECT_EQ(panel.construction()->unit->unit, QStringView(c.building));
        EXPECT_EQ(panel.construction()->typedPieces, c.pieces);
    } else {
        EXPECT_FALSE(panel.construction().has_value());
    }
    EXPECT_EQ(panel.wrongKey(), c.wrongKey);
    EXPECT_EQ(panel.errors(), c.errors);
}

// The one unit in these cases that is built in pieces: "N" gives U+1065, then "f" gives U+103A.
// "m" gives both at once.
constexpr const char16_t *kNga = u"\u1065\u103A"; // "ၥ်", built piece by piece
// Marks rows that must end with no unit under construction.
constexpr const char16_t *kNone = nullptr;

// Where "ၥ်" is due, "N" opens a construction with 1 piece and leaves the typed text as it was;
// the text grows only when the unit is complete. Backspace takes the count to 0 but keeps the
// construction open, so "f" is then wrong because the first piece is due again; a second Backspace
// closes it. Enter or "." is wrong where "ၥ်" is due, yet left alone at other places such as "ဒ်".
INSTANTIATE_TEST_SUITE_P(
    Steps, PanelKeys,
    ::testing::Values(
        // 4.1: Shift is left alone and changes nothing, not even a wrong-key state.
        KeyCase{"ShiftLeftAlone", 1, u"\u1000", {"c", "Shift"}, false, u"", kNone, 0, true, 1},
        // 4.8: one-code-point units are judged.
        KeyCase{"RightLetter", 1, u"\u1000", {"u"}, true, u"\u1000", kNone, 0, false, 0},
        KeyCase{"WrongLetter", 1, u"\u1000", {"c"}, true, u"", kNone, 0, true, 1},
        KeyCase{"SpaceWhereSpaceIsDue", 1, u" ", {" "}, true, u" ", kNone, 0, false, 0},
        KeyCase{"RightKeyClearsWrongState", 1, u"\u1000", {"c", "c", "u"}, true, u"\u1000", kNone, 0, false, 2},
        // 4.2: Backspace erases a whole grapheme and clears the wrong-key state.
        KeyCase{"BackspaceOnEmpty", 1, u"\u1000", {"c", "Backspace"}, true, u"", kNone, 0, false, 1},
        // 4.9: named keys and several-code-point units are left to the input box.
        KeyCase{"EnterLeftAlone", 1, u"\u1000", {"Enter"}, false, u"", kNone, 0, false, 0},
        KeyCase{"ArrowLeftAlone", 1, u"\u1000", {"ArrowLeft"}, false, u"", kNone, 0, false, 0},
        KeyCase{"ControlLeftAlone", 1, u"\u1000", {"Control"}, false, u"", kNone, 0, false, 0},
        KeyCase{"DotWhereAsatPairIsDue", 3, u"\u1063\u103A", {"."}, false, u"", kNone, 0, false, 0},
        KeyCase{"GreaterWhereAsatPairIsDue", 2, u"\u1062\u103A", {">"}, false, u"", kNone, 0, false, 0},
        KeyCase{"AWhereDaAsatIsDue", 4, u"\u1012\u103A", {"a"}, false, u"", kNone, 0, false, 0},
        // "ဒ်" is typed through the handler as its two letters.
        KeyCase{"KThenF", 4, u"\u1012\u103A", {"K", "f"}, true, u"\u1012\u103A", kNone, 0, false, 0},
        // 4.7: Shift+X where "ၢ်" is due brings the asat along.
        KeyCase{"ShiftXCompletesPair", 2, u"\u1062\u103A", {"X"}, true, u"\u1062\u103A", kNone, 0, false, 0},
        // 4.6 and 4.4: "ၥ်" whole, or built from "N" and then "f" or "m".
        KeyCase{"MWhole", 3, kNga, {"m"}, true, kNga, kNone, 0, false, 0},
        KeyCase{"NStarts", 3, kNga, {"N"}, true, u"", kNga, 1, false, 0},
        KeyCase{"NThenF", 3, kNga, {"N", "f"}, true, kNga, kNone, 0, false, 0},
        KeyCase{"NThenM", 3, kNga, {"N", "m"}, true, kNga, kNone, 0, false, 0},
        KeyCase{"NThenWrongLetter", 3, kNga, {"N", "x"}, true, u"", kNga, 1, true, 1},
        KeyCase{"NThenEnterIsWrong", 3, kNga, {"N", "Enter"}, true, u"", kNga, 1, true, 1},
        KeyCase{"NThenShiftIgnored", 3, kNga, {"N", "Shift"}, false, u"", kNga, 1, false, 0},
        KeyCase{"NWrongThenF", 3, kNga, {"N", "Tab", "f"}, true, kNga, kNone, 0, false, 1},
        KeyCase{"DotWhereNgaIsDueIsWrong", 3, kNga, {"."}, true, u"", kNone, 0, true, 1},
        KeyCase{"EnterWhereNgaIsDueIsWrong", 3, kNga, {"Enter"}, true, u"", kNone, 0, true, 1},
        KeyCase{"NBackspace", 3, kNga, {"N", "Backspace"}, true, u"", kNga, 0, false, 0},
        KeyCase{"NBackspaceF", 3, kNga, {"N", "Backspace", "f"}, true, u"", kNga, 0, true, 1},
        KeyCase{"NBackspaceNF", 3, kNga, {"N", "Backspace", "N", "f"}, true, kNga, kNone, 0, false, 0},
        KeyCase{"NBackspaceTwice", 3, kNga, {"N", "Backspace", "Backspace"}, true, u"", kNone, 0, false, 0}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

// Shows the order in which Backspace undoes things: the first takes back the piece from "N", the
// second closes the construction, and only the third touches the typed text.
TEST(PanelKeys, ThirdBackspaceAfterNErasesTheWholeLastGrapheme)
{
    const QString before = textBefore(3, QString::fromUtf16(kNga));
    ASSERT_TRUE(before.endsWith(u"\u1000\u103E")); // "ကှ", one grapheme
    TypingPanel panel(normalText(3));
    panel.editInput(before, 0);
    for (const char *k : {"N", "Backspace", "Backspace", "Backspace"})
        EXPECT_TRUE(panel.handleKey(QString::fromLatin1(k), 0));
    // The erased grapheme is a letter and its mark, two code units, so both must go together.
    EXPECT_EQ(panel.typed(), before.chopped(2));
    EXPECT_FALSE(panel.construction().has_value());
}

// Once the target is used up no unit is due, so a letter key is consumed and marked wrong but adds
// nothing to the typed text.
TEST(PanelKeys, AKeyAfterTheWholeTextIsWrong)
{
    TypingPanel panel(QStringLiteral("\u1000"));
    EXPECT_TRUE(panel.handleKey(QStringLiteral("u"), 0));
    EXPECT_TRUE(panel.isComplete());
    EXPECT_TRUE(panel.handleKey(QStringLiteral("u"), 0));
    EXPECT_TRUE(panel.wrongKey());
    EXPECT_EQ(panel.typed(), QStringLiteral("\u1000"));
    // Still left alone: named keys reach the focused control even here.
    EXPECT_FALSE(panel.handleKey(QStringLiteral("Enter"), 0));
}

TEST(PanelKeys, JudgeByPositionAfterAWrongCharacterFromTheBox)
{
    // The box let a wrong letter in at 0; the next unit is still the target's
    // own at position 1, and its key is accepted.
    TypingPanel panel(normalText(1));
    // The box does not judge, so the wrong letter is kept and moves the position to 1. The same
    // letter sent through handleKey would have been refused and the position would have stayed at
    // 0.
    panel.editInput(QStringLiteral("c"), 0); // "ခ" where "က" stands
    EXPECT_TRUE(panel.handleKey(QStringLiteral(" "), 0));
    EXPECT_EQ(panel.typed(), QStringLiteral("\u1001 "));
    EXPECT_FALSE(panel.wrongKey());
}

// ---- the input box -----------------------------------------------------

TEST(PanelInput, MapsByGraphemesWithoutJudging)
{
    TypingPanel panel(normalText(4));
    panel.handleKey(QStringLiteral("x"), 0); // wrong: "ထ" where "ခ" stands
    ASSERT_TRUE(panel.wrongKey());

    struct Case {
        QString content;
        QString typed;
    };
    // Characters of the layout become their outputs, so "a" alone gives two code points, while
    // Karen text, spaces and a line break stay as they are. Each content replaces the typed text
    // as a whole, and an empty one empties it.
    const Case cases[] = {
        {QStringLiteral("ab"), QStringLiteral("\u1012\u103A\u1018")},
        {QStringLiteral("\u1000d"), QStringLiteral("\u1000\u102D")},
        {QStringLiteral("\u1001\u1036 \u101C\u1036\u1038"), QStringLiteral("\u1001\u1036 \u101C\u1036\u1038")},
        {QStringLiteral("\u1001\u1036\n"), QStringLiteral("\u1001\u1036\n")},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        panel.editInput(c.content, 0);
        EXPECT_EQ(panel.typed(), c.typed);
    }
    EXPECT_TRUE(panel.wrongKey()); // the box leaves the wrong-key state alone
    // Still the one error from the key at the start: none of the edits adds to the count or resets
    // it, although most of them differ from the target.
    EXPECT_EQ(panel.errors(), 1);
}

// The piece typed with "N" lives only in the construction and is not part of typed(). An edit
// replaces the text, so keeping the construction would leave it at a position that no longer
// matches.
TEST(PanelInput, DropsTheUnitUnderConstruction)
{
    const QString before = textBefore(3, QString::fromUtf16(kNga));
    TypingPanel panel(normalText(3));
    panel.editInput(before, 0);
    panel.handleKey(QStringLiteral("N"), 0);
    ASSERT_TRUE(panel.construction().has_value());
    // The box holds a raw "m", which is converted to the whole unit, so the text ends complete
    // without the piece from "N".
    panel.editInput(before + QStringLiteral("m"), 0);
    EXPECT_FALSE(panel.construction().has_value());
    EXPECT_EQ(panel.typed(), before + QString::fromUtf16(kNga));
}

// ---- highlighted unit, target line, keyboard pointer -------------------

TEST(PanelHighlight, PicksPieceCompositeOrExpectedUnit)
{
    struct Case {
        const char *name;
        int text;
        const char16_t *at;
        const char16_t *unit;        // highlighted unit
        // Counted in code units of the target, from the highlight's start.
        qsizetype length;            // of the target stretch it covers
        const char16_t *current;     // keyboard pointer
        const char16_t *composite;
    };
    // In these rows exactly one pointer field is filled: table units go to compositeUnit, while
    // single letters and joined pairs go to currentUnit. "ၢၢ်" is taken as one unit of 3, not as
    // its first mark alone, and "ှု" is found although it starts inside the grapheme of its
    // letter.
    const Case cases[] = {
        {"letter", 1, u"\u1001", u"\u1001", 1, u"\u1001", u""},
        {"joinedPair", 2, u"\u1062\u103A", u"\u1062\u103A", 2, u"\u1062\u103A", u""},
        {"compositeDaAsat", 4, u"\u1012\u103A", u"\u1012\u103A", 2, u"", u"\u1012\u103A"},
        {"compositeLongest", 4, u"\u1062\u1062\u103A", u"\u1062\u1062\u103A", 3, u"", u"\u1062\u1062\u103A"},
        {"compositeOfFour", 4, u"\u1014\u1037\u1063\u103A", u"\u1014\u1037\u1063\u103A", 4, u"",
         u"\u1014\u1037\u1063\u103A"},
        {"compositeMidGrapheme", 4, u"\u103E\u102F", u"\u103E\u102F", 2, u"", u"\u103E\u102F"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TypingPanel panel(normalText(c.text));
        panel.editInput(textBefore(c.text, QString::fromUtf16(c.at)), 0);
        const auto hl = panel.highlight();
        ASSERT_TRUE(hl.has_value());
        EXPECT_EQ(hl->unit, QString::fromUtf16(c.unit));
        // The next unit starts where the typed text ends, which makes the typed length the index
        // into the target.
        EXPECT_EQ(hl->start, panel.typed().size());
        EXPECT_EQ(hl->length, c.length);
        const KeyboardPointer p = panel.keyboardPointer();
        EXPECT_EQ(p.currentUnit, QString::fromUtf16(c.current));
        EXPECT_EQ(p.compositeUnit, QString::fromUtf16(c.composite));
    }
}

TEST(PanelHighlight, UnitUnderConstructionPointsAtItsNextPiece)
{
    const QString before = textBefore(3, QString::fromUtf16(kNga));
    TypingPanel panel(normalText(3));
    panel.editInput(before, 0);

    // Before any piece "ၥ်" is a composite of the table: the "m" key is lit.
    EXPECT_EQ(panel.keyboardPointer().compositeUnit, QString::fromUtf16(kNga));
    EXPECT_EQ(panel.keyboardPointer().currentUnit, QString());

    panel.handleKey(QStringLiteral("N"), 0);
    EXPECT_EQ(panel.highlight()->unit, QStringLiteral("\u103A"));
    // The unit named is only the next piece, but the stretch highlighted in the target is still
    // the whole "ၥ်", so the length is 2 and not 1.
    EXPECT_EQ(panel.highlight()->length, 2);
    EXPECT_EQ(panel.keyboardPointer().currentUnit, QStringLiteral("\u103A"));
    // Both pointers are set during a construction: one for the next piece and one for the key that
    // gives the whole unit.
    EXPECT_EQ(panel.keyboardPointer().compositeUnit, QString::fromUtf16(kNga));

    // With 0 pieces the construction is still open, so the pointer goes back to the first piece.
    // This differs from the state before "N", where currentUnit was empty.
    panel.handleKey(QStringLiteral("Backspace"), 0);
    EXPECT_EQ(panel.highlight()->unit, QStringLiteral("\u1065"));
    EXPECT_EQ(panel.keyboardPointer().currentUnit, QStringLiteral("\u1065"));
}

TEST(PanelHighlight, NothingOnceTheTextIsDone)
{
    TypingPanel panel(normalText(1));
    panel.editInput(normalText(1), 0);
    EXPECT_FALSE(panel.highlight().has_value());
    EXPECT_EQ(panel.keyboardPointer().currentUnit, QString());
    EXPECT_EQ(panel.keyboardPointer().compositeUnit, QString());
    const auto runs = panel.targetLine();
    // Adjacent code points of the same style are merged, so a fully correct text is a single run
    // with no empty run after it.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (TargetRun{normalText(1), TargetStyle::Correct}));
}

// Typed text decides only the style of a run; its letters are taken from the target.
TEST(PanelTargetLine, ColoursTypedCodePointsByTheTargetsOwn)
{
    TypingPanel panel(normalText(1));
    panel.editInput(QStringLiteral("u *"), 0); // "က ဂ" where "က ခ" stands
    // Three code points are typed, so the runs cover target indexes 0–1, 2, 3 and 4–48. The right
    // letter and the space after it share one run.
    const std::vector<TargetRun> expected{
        {QStringLiteral("\u1000 "), TargetStyle::Correct},
        {QStringLiteral("\u1001"), TargetStyle::Wrong}, // the target's letter, not the typed one
        {QStringLiteral(" "), TargetStyle::Highlight},
        {normalText(1).mid(4), TargetStyle::Pending},
    };
    EXPECT_EQ(panel.targetLine(), expected);
    EXPECT_TRUE(targetLineHtml(panel.targetLine()).contains(u"<span class=\"wrong\">\u1001</span>"));
}

TEST(PanelTargetLine, HighlightsTheWholeGraphemeOfAMark)
{
    // "တၢ" with "တ" typed: the next unit is the mark "ၢ", drawn with its letter.
    TypingPanel panel(normalText(2));
    panel.handleKey(QStringLiteral("w"), 0);
    const auto runs = panel.targetLine();
    ASSERT_GE(runs.size(), 2u);
    // There is no Correct run for the typed letter: splitting it from its mark would break the
    // grapheme, so the highlight begins at index 0 although one code point is already typed.
    EXPECT_EQ(runs[0], (TargetRun{QStringLiteral("\u1010\u1062"), TargetStyle::Highlight}));
    EXPECT_EQ(runs[1].style, TargetStyle::Pending);
}

TEST(PanelTargetLine, RunsNeverSplitAGraphemeAndAlwaysSpellTheTarget)
{
    // Every prefix of every text, typed right and with its last code point
    // wrong, and a text running past the end.
    for (int t = 1; t <= kNormalTextCount; ++t) {
        const QString target = normalText(t);
        // Goes one beyond the target's size; left() then returns the whole text and the extra
        // character is added further down.
        for (qsizetype n = 0; n <= target.size() + 1; ++n) {
            QString typed = target.left(n);
            for (int variant = 0; variant < 2; ++variant) {
                if (variant == 1) {
                    // An empty text has no last character to replace, and back() must not be
                    // called on it.
                    if (typed.isEmpty())
                        continue;
                    typed.back() = QChar(u'x');
                }
                // typed carries over between the variants, so at the last n the first variant runs
                // one character past the end and the second two.
                if (n > target.size())
                    typed += u'x';
                TypingPanel panel(target);
                panel.editInput(typed, 0);
                QString joined;
                for (const TargetRun &run : panel.targetLine()) {
                    // Fatal, because the next check reads the first character of the run.
                    ASSERT_FALSE(run.text.isEmpty());
                    // A run that begins with a combining mark would have been cut off from its
                    // base letter, which is how a split grapheme is detected here.
                    EXPECT_FALSE(QChar::category(run.text.front().unicode()) == QChar::Mark_NonSpacing
                                 || QChar::category(run.text.front().unicode()) == QChar::Mark_SpacingCombining)
                        << "text " << t << " typed " << codePoints(typed) << " run " << codePoints(run.text);
                    joined += run.text;
                }
                EXPECT_EQ(joined, target) << "text " << t << " typed " << codePoints(typed);
            }
        }
    }
}

// ---- statistics ----------------------------------------------------------

TEST(PanelStats, ClockStartsAtTheFirstCharacterAndStopsAtTheEnd)
{
    TypingPanel panel(QStringLiteral("\u1000 \u1001"));
    // Before the first accepted character elapsed time is 0 whatever the current time is, so an
    // idle panel shows 0 WPM.
    EXPECT_EQ(panel.elapsedMs(5000), 0);
    EXPECT_EQ(panel.wpm(5000), 0);
    EXPECT_EQ(panel.accuracy(), 100);

    panel.handleKey(QStringLiteral("x"), 1000); // a wrong key starts nothing
    EXPECT_EQ(panel.elapsedMs(2000), 0);
    EXPECT_EQ(panel.accuracy(), 0); // one error, nothing typed

    // The clock starts at this key's own time, 1000, and the error made before it still counts
    // towards accuracy.
    panel.handleKey(QStringLiteral("u"), 1000);
    EXPECT_EQ(panel.wpm(1000), 12000); // counted as 1 ms
    EXPECT_EQ(panel.wpm(1001), 12000);
    EXPECT_EQ(panel.wpm(3000), 6);     // 1 grapheme in 2 s: 6 WPM
    EXPECT_EQ(panel.accuracy(), 0);    // 100 − 1/1 × 100

    panel.handleKey(QStringLiteral(" "), 2000);
    panel.handleKey(QStringLiteral("c"), 4000);
    ASSERT_TRUE(panel.isComplete());
    // The last letter came at 4000, so the time is frozen at 4000 − 1000 and later readings no
    // longer change it.
    EXPECT_EQ(panel.elapsedMs(90000), 3000);
    EXPECT_EQ(panel.wpm(90000), 12); // 3 graphemes in 3 s
    // One error on 3 graphemes gives 66.7, rounded to 67.
    EXPECT_EQ(panel.accuracy(), 67);
    EXPECT_EQ(panel.progress(), 100);
}

// Gives the panel typed text, an open construction, a wrong key and an error first, so that each
// value checked after clear() had something to reset.
TEST(PanelStats, ClearStartsAllOver)
{
    TypingPanel panel(normalText(3));
    const QString before = textBefore(3, QString::fromUtf16(kNga));
    panel.editInput(before, 100);
    panel.handleKey(QStringLiteral("N"), 200);
    panel.handleKey(QStringLiteral("x"), 300);
    panel.clear();
    EXPECT_EQ(panel.typed(), QString());
    EXPECT_FALSE(panel.construction().has_value());
    EXPECT_FALSE(panel.wrongKey());
    EXPECT_EQ(panel.errors(), 0);
    EXPECT_EQ(panel.wpm(10000), 0);
    EXPECT_EQ(panel.accuracy(), 100);
    EXPECT_EQ(panel.progress(), 0);
    panel.handleKey(QStringLiteral("t"), 20000);
    // "t" is the first letter of text 3 and starts a new clock at 20000; a clock kept from the
    // edit at 100 would give 20900 here.
    EXPECT_EQ(panel.elapsedMs(21000), 1000);
}

// The count follows what a reader sees as letters: the text before "ၥ်" has 36 code points but far
// fewer graphemes, since marks count with their letter.
TEST(PanelStats, GraphemesCountWholeLettersAndSpaces)
{
    TypingPanel panel(normalText(3));
    panel.editInput(textBefore(3, QString::fromUtf16(kNga)), 0);
    EXPECT_EQ(panel.graphemeCount(), splitGraphemes(panel.typed()).size());
    EXPECT_EQ(panel.graphemeCount(), 23); // 12 words ("ကှၢ်" and "ကှ" one each) and 11 spaces
}

} // namespace
