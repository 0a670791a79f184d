#include "keyboard/key_map.h"
#include "keyboard/text_units.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace tavimora;
using namespace Qt::StringLiterals;

namespace {

const QString kTaw = u"\u1010\u1062\u103A"_s;          // "တၢ်"
const QString kAwAw = u"\u1021\u1062\u1065\u103A"_s;   // "အၢၥ်"

} // namespace

TEST(NextExpectedUnit, ReportsJoinedPairsWholeAndSingleCodePointsOtherwise)
{
    const struct {
        QString target;
        QString typed;
        std::optional<QString> expected;
    } cases[] = {
        {kTaw, "", u"\u1010"_s},
        {kTaw, u"\u1010"_s, u"\u1062\u103A"_s},
        {kTaw, u"\u1010\u1062"_s, u"\u103A"_s},
        {kTaw, kTaw, std::nullopt},
        {kTaw, u"\u1010\u1062\u103A "_s, std::nullopt}, // typed past the end
        {"", "", std::nullopt},
        // positional only: what was typed is not compared
        {kTaw, "xy", u"\u103A"_s},
        {u"\u1021\u1063\u103A"_s, u"\u1021"_s, u"\u1063\u103A"_s},
        {u"\u101B\u103E\u1031"_s, "", u"\u1061"_s}, // looks like Shift+Q's letter
        {u"\u101B"_s, "", u"\u101B"_s},
        {u"\u1021\u1065\u103A"_s, u"\u1021"_s, u"\u1065\u103A"_s},
        // U+1062 U+1065 is no pair: the hint after "အ" is Shift+X, then "m"
        {kAwAw, u"\u1021"_s, u"\u1062"_s},
        {kAwAw, u"\u1021\u1062"_s, u"\u1065\u103A"_s},
        // a pair's first code point at the very end stands alone
        {u"\u1021\u1062"_s, u"\u1021"_s, u"\u1062"_s},
        {u"\u103E\u1061"_s, "", u"\u103E"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(codePoints(c.target) + " after " + codePoints(c.typed));
        EXPECT_EQ(nextExpectedUnit(c.target, c.typed), c.expected);
    }
}

TEST(CompositeExtension, CompletesAsatPairsTypedByTheirFirstCodePoint)
{
    const QString law = u"\u101C\u103D\u1036"_s; // "လွံ"
    const struct {
        QString expected, unit, typed, target;
        bool handled;
        QString input, mapped;
    } cases[] = {
        {u"\u1062\u103A"_s, u"\u1062"_s, law, law + u"\u1062\u103A"_s, true,
         law + u"\u1062"_s, law + u"\u1062\u103A"_s},
        {u"\u1065\u103A"_s, u"\u1065"_s, u"\u1021"_s, u"\u1021\u1065\u103A"_s, true,
         u"\u1021\u1065"_s, u"\u1021\u1065\u103A"_s},
        {u"\u1063\u103A"_s, u"\u1063"_s, u"\u1021"_s, u"\u1021\u1063\u103A"_s, true,
         u"\u1021\u1063"_s, u"\u1021\u1063\u103A"_s},
        // the whole pair from the ">" key needs no completion
        {u"\u1062\u103A"_s, u"\u1062\u103A"_s, law, law + u"\u1062\u103A"_s, false, law, law},
        // unit and expected pair disagree
        {u"\u1062\u103A"_s, u"\u1065"_s, u"\u1021"_s, u"\u1021\u1062\u103A"_s, false,
         u"\u1021"_s, u"\u1021"_s},
        // no asat after it in the target
        {u"\u1062\u103A"_s, u"\u1062"_s, u"\u1021"_s, u"\u1021\u1062"_s, false, u"\u1021"_s,
         u"\u1021"_s},
        {u"\u1062"_s, u"\u1062"_s, u"\u1021"_s, u"\u1021\u1062\u1065\u103A"_s, false, u"\u1021"_s,
         u"\u1021"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(codePoints(c.unit) + " on " + codePoints(c.typed) + " for " + codePoints(c.target));
        const CompositeExtension r = compositeExtension(c.expected, c.unit, c.typed, c.target);
        EXPECT_EQ(r.handled, c.handled);
        EXPECT_EQ(r.input, c.input);
        EXPECT_EQ(r.mappedInput, c.mapped);
    }
}

TEST(PrefixAcceptance, AcceptsOnlyUnitsTheTargetContinuesWithInFull)
{
    const QString ka = u"\u1000 \u1001"_s; // "က ခ"
    const struct {
        QString target, typed, unit;
        bool accepted;
    } cases[] = {
        {ka, "", u"\u1000"_s, true},
        {ka, u"\u1000"_s, " ", true},
        {ka, u"\u1000"_s, u"\u1001"_s, false},
        {ka, ka, " ", false},                     // nothing left to type
        {ka, ka + " ", u"\u1001"_s, false},       // typed past the end
        {ka, "", "Enter", false},
        {ka, "", "", false},
        {kAwAw, u"\u1021"_s, mapKey("T"), true},  // Shift+T: three code points
        {kAwAw, u"\u1021"_s, mapKey("X"), true},
        {kAwAw, u"\u1021\u1062"_s, mapKey("m"), true},
        {kAwAw, u"\u1021"_s, mapKey(">"), false}, // matches only its first code point
        {u"\u1021\u1062"_s, u"\u1021"_s, mapKey("T"), false}, // runs past the end
        // U+101B U+103E is typed as Shift+7 then Shift+S, never Shift+Q
        {u"\u101B\u103E"_s, "", mapKey("Q"), false},
        {u"\u101B\u103E"_s, "", mapKey("&"), true},
        {u"\u101B\u103E"_s, u"\u101B"_s, mapKey("S"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(codePoints(c.unit) + " after " + codePoints(c.typed) + " in " + codePoints(c.target));
        EXPECT_EQ(prefixAccepts(c.target, c.typed, c.unit), c.accepted);
    }
}

TEST(SplitGraphemes, JoinsClustersThatBeginWithAMarkToTheLetterBefore)
{
    const struct {
        QString text;
        QStringList uax29;
        QStringList tailored;
    } cases[] = {
        {"", {}, {}},
        {u"\u1000 \u1001"_s, {u"\u1000"_s, " ", u"\u1001"_s}, {u"\u1000"_s, " ", u"\u1001"_s}},
        // "ကှၢ်": U+1062 opens a UAX #29 cluster of its own
        {u"\u1000\u103E\u1062\u103A"_s, {u"\u1000\u103E"_s, u"\u1062\u103A"_s},
         {u"\u1000\u103E\u1062\u103A"_s}},
        {u"\u1021\u102B"_s, {u"\u1021"_s, u"\u102B"_s}, {u"\u1021\u102B"_s}},                // "အါ"
        {u"\u101C\u1036\u1038"_s, {u"\u101C\u1036"_s, u"\u1038"_s}, {u"\u101C\u1036\u1038"_s}}, // "လံး"
        // U+1065 is a letter and starts a grapheme: "အၢၥ်"
        {kAwAw, {u"\u1021"_s, u"\u1062"_s, u"\u1065\u103A"_s}, {u"\u1021\u1062"_s, u"\u1065\u103A"_s}},
        // "ၢၢ်" on its own: a leading mark keeps the marks after it
        {u"\u1062\u1062\u103A"_s, {u"\u1062"_s, u"\u1062\u103A"_s}, {u"\u1062\u1062\u103A"_s}},
        {u"e\u0301x"_s, {u"e\u0301"_s, "x"}, {u"e\u0301"_s, "x"}},
        // outside the BMP: surrogate pairs stay whole
        {u"a\U0001F600\U0001F1E6\U0001F1E7"_s, {"a", u"\U0001F600"_s, u"\U0001F1E6\U0001F1E7"_s},
         {"a", u"\U0001F600"_s, u"\U0001F1E6\U0001F1E7"_s}},
        {u"\u1000\U0001D167"_s, {u"\u1000\U0001D167"_s}, {u"\u1000\U0001D167"_s}},
        {"\r\n", {"\r\n"}, {"\r\n"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(codePoints(c.text));
        EXPECT_EQ(splitGraphemesUax29(c.text), c.uax29);
        EXPECT_EQ(splitGraphemes(c.text), c.tailored);
    }
}

TEST(SplitGraphemes, MarkRuleFallbackDropsLeadingMarks)
{
    EXPECT_EQ(splitGraphemesByMarks(""), QStringList());
    EXPECT_EQ(splitGraphemesByMarks(u"\u1062\u1000\u103E\u1062\u103A \u1001"_s),
              QStringList({u"\u1000\u103E\u1062\u103A"_s, " ", u"\u1001"_s}));
    EXPECT_EQ(splitGraphemesByMarks(u"\u1062\u103A"_s), QStringList());
}

TEST(EraseLastGrapheme, RemovesALetterWithAllItsMarks)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", ""},
        {u"\u1000 \u1001"_s, u"\u1000 "_s},
        {u"\u1000\u103E"_s, ""},                         // "ကှ" in one press
        {u"\u1000\u103E\u1062\u103A"_s, ""},             // "ကှၢ်"
        {u"\u1000 \u1000\u103E\u1062\u103A"_s, u"\u1000 "_s},
        {kAwAw, u"\u1021\u1062"_s},
        {u"\u1062\u1062\u103A"_s, ""},
        {u"a\U0001F600"_s, "a"},
        {"ab\r\n", "ab"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(codePoints(c.text));
        EXPECT_EQ(eraseLastGrapheme(c.text), c.expected);
    }
}

// Erasing walks backwards from the end while splitting walks forwards; both must
// agree on where the last grapheme starts, for every prefix a learner can reach.
TEST(EraseLastGrapheme, AgreesWithSplittingOnEveryPrefix)
{
    const QString text = u"\u1000\u103E\u1062\u103A \u1000\u103B\u102D\u1063\u103A \u101C\u1036\u1038 "
                         u"\u1021\u1062\u1065\u103A \u1014\u1037\u1063\u103A \u1000\u1060 "
                         u"\u1019\u103E\u102F \u1012\u102E\u1038 e\u0301\u0302 \U0001F1E6\U0001F1E7!"_s;
    for (qsizetype n = 0; n <= text.size(); ++n) {
        const QString prefix = text.left(n);
        if (n > 0 && prefix.back().isHighSurrogate())
            continue; // not a whole text
        SCOPED_TRACE(codePoints(prefix));
        QStringList parts = splitGraphemes(prefix);
        if (!parts.isEmpty())
            parts.removeLast();
        EXPECT_EQ(eraseLastGrapheme(prefix), parts.join(QString()));
    }
}

TEST(MapByGraphemes, ReplacesEachGraphemeByItsTableEntry)
{
    const auto &keys = keyMapTable();
    EXPECT_EQ(mapByGraphemes(u"\u1000d"_s, keys), u"\u1000\u102D"_s);
    EXPECT_EQ(mapByGraphemes("ab", keys), u"\u1012\u103A\u1018"_s);
    EXPECT_EQ(mapByGraphemes(u"\u1000\u103E\u1062\u103A ~Q"_s, keys), u"\u1000\u103E\u1062\u103A ~\u1061"_s);
    EXPECT_EQ(mapByGraphemes("", keys), "");

    // the lower-case form is tried only when the grapheme itself has no entry
    const QHash<QString, QString> table{{"x", "1"}, {"Y", "2"}, {"y", "3"}, {u"e\u0301"_s, "4"}};
    EXPECT_EQ(mapByGraphemes(u"XxYyE\u0301e\u0301Z"_s, table), u"112344Z"_s);
}
