/*
 * Checks the on-screen keyboard strip at two levels: the fixed table of keys, with its lookups
 * between keys and the units they type, and the model that turns a target unit and the last press
 * into a look for each key. The table tests read the layout directly. The model tests set a target
 * or feedback and compare a short list of the keys that stand out, so a key lit by mistake fails
 * as surely as one left dark. Signal spies count the redraws.
 */
#include "games/strip/game_keyboard_strip.h"

#include <QSignalSpy>
#include <QSet>

#include <gtest/gtest.h>

using namespace tavimora;

namespace {

// Returns the first match in table order, or null when no key has the text. The pointer goes into
// the table itself, so subtracting the table's data() from it gives the key's index, which is also
// its model row.
const StripKey *keyWithText(const QString &text)
{
    for (const StripKey &k : gameKeyboardStripKeys()) {
        if (k.keyText == text)
            return &k;
    }
    return nullptr;
}

// Every key text that is not in the normal look.
QStringList litKeys(const GameKeyboardStripModel &m)
{
    // Entries keep table order, so an expected list has to name q before w. One reads like
    // q:target, the key text and then the name of its look.
    QStringList lit;
    const auto &keys = gameKeyboardStripKeys();
    for (int i = 0; i < int(keys.size()); ++i) {
        if (m.lookAt(i) != StripLook::Normal)
            lit << keys[std::size_t(i)].keyText + QLatin1Char(':') + stripLookName(m.lookAt(i));
    }
    return lit;
}

} // namespace

TEST(GameKeyboardStrip, RowsCoverTheirColumnsExactlyWithoutGapsOrOverlaps)
{
    int columnsUsed[5] = {};
    int keysPerRow[5] = {};
    for (const StripKey &k : gameKeyboardStripKeys()) {
        // ASSERT and not EXPECT, because row indexes the two arrays just below and a bad value
        // would reach outside them.
        ASSERT_GE(k.row, 0);
        ASSERT_LE(k.row, kStripSpaceRow);
        // A key has to start where the keys before it in its row end, so a gap, an overlap or a
        // wrong order in the table shows here. In the space row the starts are 0, 3 and 9, and the
        // total is 12.
        EXPECT_EQ(k.column, columnsUsed[k.row]) << k.keyText.toStdString();
        columnsUsed[k.row] += k.columns;
        ++keysPerRow[k.row];
    }
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(columnsUsed[r], kStripRowColumns[r]) << "row " << r;
    EXPECT_EQ(keysPerRow[0], 14);
    EXPECT_EQ(keysPerRow[1], 14);
    EXPECT_EQ(keysPerRow[2], 13);
    EXPECT_EQ(keysPerRow[3], 12);
    EXPECT_EQ(keysPerRow[4], 3);

    // The space row: blank (3), Space (6), blank (3).
    const auto &keys = gameKeyboardStripKeys();
    const StripKey &space = keys[keys.size() - 2];
    EXPECT_EQ(space.kind, StripKeyKind::Space);
    EXPECT_EQ(space.column, 3);
    EXPECT_EQ(space.columns, 6);
}

TEST(GameKeyboardStrip, LegendsFollowTheKeyMapWideLabelsAndPassThrough)
{
    struct Case {
        QString key;
        QString legend;
        QString corner;
        StripKeyKind kind;
    };
    const Case cases[] = {
        {QStringLiteral("q"), QStringLiteral("\u1006"), QStringLiteral("q"), StripKeyKind::Character},
        {QStringLiteral("."), QStringLiteral("\u1063\u103A"), QStringLiteral("."), StripKeyKind::Character},
        {QStringLiteral("1"), QStringLiteral("\u1041"), QStringLiteral("1"), StripKeyKind::Character},
        {QStringLiteral("`"), QStringLiteral("`"), QStringLiteral("`"), StripKeyKind::Character}, // no entry
        {QStringLiteral("="), QStringLiteral("="), QStringLiteral("="), StripKeyKind::Character}, // maps to itself
        {QStringLiteral("\\"), QStringLiteral("\\"), QStringLiteral("\\"), StripKeyKind::Character},
        {QStringLiteral("Back"), QStringLiteral("\u232B"), QString(), StripKeyKind::Wide},
        {QStringLiteral("Tab"), QStringLiteral("Tab"), QString(), StripKeyKind::Wide},
        {QStringLiteral("Caps"), QStringLiteral("Caps"), QString(), StripKeyKind::Wide},
        {QStringLiteral("Enter"), QStringLiteral("\u21B5"), QString(), StripKeyKind::Wide},
        {QStringLiteral("Shift"), QStringLiteral("\u21E7"), QString(), StripKeyKind::Wide},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const StripKey *k = keyWithText(c.key);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->legend, c.legend);
        EXPECT_EQ(k->corner, c.corner);
        EXPECT_EQ(k->kind, c.kind);
        EXPECT_EQ(k->columns, c.kind == StripKeyKind::Wide ? 2 : 1);
    }
}

TEST(GameKeyboardStrip, FortyTwoDistinctUnshiftedUnitsEachWithOneKey)
{
    const auto &units = stripUnshiftedUnits();
    ASSERT_EQ(units.size(), 42u);
    QSet<QString> distinct(units.begin(), units.end());
    EXPECT_EQ(distinct.size(), 42);
    EXPECT_EQ(stripReverseKeys().size(), 42);

    int twoCodePoints = 0;
    for (const QString &u : units) {
        // Goes from unit to key and back to the key's legend: U+1012 U+103A leads to a and then to
        // the same pair. A lookup that found another key would come back with another unit.
        EXPECT_EQ(stripLegend(stripTargetKey(u)), u) << "round trip of " << u.toStdString();
        // The comparison adds 0 or 1. size() counts UTF-16 units and these letters take one each,
        // so 2 means a pair, as typed by the period, a and m.
        twoCodePoints += u.size() == 2;
    }
    EXPECT_EQ(twoCodePoints, 3);
    EXPECT_EQ(stripTargetKey(QStringLiteral("\u1012\u103A")), QStringLiteral("a"));
    EXPECT_EQ(stripTargetKey(QStringLiteral("\u1065\u103A")), QStringLiteral("m"));
}

TEST(GameKeyboardStrip, TargetKeyOfUnits)
{
    struct Case {
        QString unit;
        QString key;
    };
    const Case cases[] = {
        {QStringLiteral("\u1063\u103A"), QStringLiteral(".")}, // two code points
        {QStringLiteral("\u1063"), QString()},                 // only its first half
        {QStringLiteral("\u1006"), QStringLiteral("q")},
        {QStringLiteral("\u1040"), QStringLiteral("0")},
        {QStringLiteral("\u1061"), QString()},                 // Shift+Q only
        {QStringLiteral("-"), QString()},                      // a key that types itself
        {QString(), QString()},
    };
    // An empty key means that the strip has nothing to light. The lookup takes the unit as a
    // whole, so half a pair does not lead to the pair's key.
    for (const Case &c : cases)
        EXPECT_EQ(stripTargetKey(c.unit), c.key) << c.unit.toStdString();
}

TEST(GameKeyboardStrip, TargetLightsOnlyItsKey)
{
    GameKeyboardStripModel m;
    m.setTargetUnit(QStringLiteral("\u1063\u103A"));
    EXPECT_EQ(m.targetKey(), QStringLiteral("."));
    EXPECT_EQ(litKeys(m), QStringList{QStringLiteral(".:target")});

    // An empty unit puts out the key lit before. The unit after it, typed with Shift, lights
    // neither its base key nor a Shift key.
    m.setTargetUnit(QString());
    EXPECT_TRUE(litKeys(m).isEmpty());
    m.setTargetUnit(QStringLiteral("\u1061"));
    EXPECT_TRUE(litKeys(m).isEmpty());
}

TEST(GameKeyboardStrip, SaysTheNextKeyInWordsEvenWhenItLightsNone)
{
    const struct {
        QString unit;
        QString words;
    } cases[] = {
        {QStringLiteral("\u1006"), QStringLiteral("Next key: q (\u1006)")},
        {QStringLiteral("\u1063\u103A"), QStringLiteral("Next key: . (\u1063\u103A)")},
        // Lit on no strip key, yet the learner still has to be told.
        {QStringLiteral("\u1061"), QStringLiteral("Next key: Shift + q (\u1061)")},
        {QStringLiteral("-"), QStringLiteral("Next key: -")},
        {QStringLiteral(" "), QStringLiteral("Next key: Space")},
        {QString(), QString()},
    };
    GameKeyboardStripModel m;
    QSignalSpy changed(&m, &GameKeyboardStripModel::targetUnitChanged);
    for (const auto &c : cases) {
        m.setTargetUnit(c.unit);
        EXPECT_EQ(m.nextKeyDescription(), c.words) << c.unit.toStdString();
    }
    // Each case differs from the one before, so each call signals, even the step from U+1061 to
    // the minus sign, where no key is lit either time. The signal follows the unit and not the lit
    // key.
    EXPECT_EQ(changed.count(), int(std::size(cases)));
}

TEST(GameKeyboardStrip, HitOnTheTargetKeyShowsHitThenTargetAgain)
{
    GameKeyboardStripModel m;
    m.setTargetUnit(QStringLiteral("\u1006"));
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);

    m.setFeedback(QVariantMap{{QStringLiteral("keyToken"), QStringLiteral("q")},
                              {QStringLiteral("mappedChar"), QStringLiteral("\u1006")},
                              {QStringLiteral("matched"), true}});
    EXPECT_EQ(litKeys(m), QStringList{QStringLiteral("q:hit")});
    EXPECT_EQ(changed.count(), 1); // only the q key is redrawn

    // An empty map takes the feedback away. The target was kept underneath, so q goes back to it
    // without a new setTargetUnit() call.
    m.setFeedback(QVariantMap{});
    EXPECT_EQ(litKeys(m), QStringList{QStringLiteral("q:target")});
    EXPECT_EQ(m.data(m.index(int(keyWithText(QStringLiteral("q")) - gameKeyboardStripKeys().data())),
                     GameKeyboardStripModel::LookRole)
                  .toString(),
              QStringLiteral("target"));
}

TEST(GameKeyboardStrip, FeedbackKeyOverTarget)
{
    GameKeyboardStripModel m;
    m.setTargetUnit(QStringLiteral("\u1006")); // q
    // On different keys both looks show. On the same key the feedback wins, so the learner sees
    // the miss even on the wanted key.
    m.setFeedback(StripFeedback{QStringLiteral("w"), false});
    EXPECT_EQ(litKeys(m), (QStringList{QStringLiteral("q:target"), QStringLiteral("w:miss")}));
    m.setFeedback(StripFeedback{QStringLiteral("q"), false});
    EXPECT_EQ(litKeys(m), QStringList{QStringLiteral("q:miss")});
}

TEST(GameKeyboardStrip, MissesLightOnlyKeysThatCarryTheToken)
{
    struct Case {
        QString token;
        QStringList lit;
    };
    const Case cases[] = {
        {QStringLiteral("7"), {QStringLiteral("7:miss")}},
        {QStringLiteral("`"), {QStringLiteral("`:miss")}},
        {QStringLiteral(" "), {}},   // Space never lights
        {QStringLiteral("!"), {}},   // shifted symbol: no key carries it
        {QStringLiteral("esc"), {}}, // the underwater game's skip
    };
    for (const Case &c : cases) {
        GameKeyboardStripModel m;
        m.setFeedback(StripFeedback{c.token, false});
        EXPECT_EQ(litKeys(m), c.lit) << "token '" << c.token.toStdString() << "'";
    }
}

TEST(GameKeyboardStrip, UnchangedInputsSignalNothing)
{
    GameKeyboardStripModel m;
    m.setTargetUnit(QStringLiteral("\u1006"));
    // The spies are made after the first target is set, so its signals stay out of the counts.
    QSignalSpy target(&m, &GameKeyboardStripModel::targetUnitChanged);
    QSignalSpy feedback(&m, &GameKeyboardStripModel::feedbackChanged);
    QSignalSpy data(&m, &QAbstractItemModel::dataChanged);
    m.setTargetUnit(QStringLiteral("\u1006"));
    m.setFeedback(QVariantMap{});
    // A target that moves to the key of another unit redraws just the two keys.
    m.setTargetUnit(QStringLiteral("\u1010"));
    EXPECT_EQ(target.count(), 1);
    EXPECT_EQ(feedback.count(), 0);
    // q goes dark and w lights up, with one dataChanged for each; the repeated unit and the empty
    // feedback add none.
    EXPECT_EQ(data.count(), 2);
}
