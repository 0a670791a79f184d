/*
 * Drives the underwater typing game through its public calls, with a hand-moved clock and scripted
 * random draws, so that births, motion, scoring and the end of a round come out exact. The first
 * tests take the pure parts: splitting words into units, building the pool, label markup and
 * tables. The fixture tests then load a pool, start a round, place animals or let a frame give
 * birth to them, press keys and read the state back. Loading comes before start(), and draws are
 * pushed before the frame that uses them. The last tests listen for the signal that hands a
 * finished round on.
 */
#include "games/underwater/underwater_game.h"

#include "dictionary/dictionary.h"
#include "fake_scheduler.h"
#include "round_checks.h"
#include "scripted_random.h"
#include "assets/asset_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QtCore/qtestsupport_core.h>

#include "qt_printers.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace tavimora;
using tavimora::test::ExpectedRound;
using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;


namespace {

// Units and the keys that type them.
const QString kU = QStringLiteral("\u1000");         // u: က
const QString kP = QStringLiteral("\u1005");         // p: စ
const QString kW = QStringLiteral("\u1010");         // w: တ
const QString kE = QStringLiteral("\u1014");         // e: န
const QString kDa = QStringLiteral("\u1012\u103A");  // a: ဒ်
const QString kAsat = QStringLiteral("\u103A");      // f: ်
const QString kShiftX = QStringLiteral("\u1062");    // Shift+X: ၢ

// Builds a load that succeeded. ok is set by hand, since the game reads a load without it as a
// failure. Every entry gets the same filler meaning.
DictionaryLoad loadOf(const QStringList &words)
{
    DictionaryLoad load;
    load.ok = true;
    for (const QString &w : words)
        load.entries.append({w, QStringLiteral("meaning")});
    return load;
}

// The draw that picks entry `i` of `n`.
double pick(int i, int n)
{
    // The middle of the i-th of n equal slices of 0 to 1: pick(1, 3) is 0.5, and 0.5 × 3 = 1.5
    // falls to index 1. Staying off the edges keeps rounding from moving the choice to a
    // neighbour.
    return (i + 0.5) / n;
}

// Makes an animal to place by hand, past the birth rules, with an id and position of the test's
// choice. The word is joined from its units so that the two agree. At 60 px/s a frame of 100 ms
// moves it 6 px.
SeaAnimal animal(int id, const QStringList &units, double x, int progress = 0)
{
    SeaAnimal a;
    a.id = id;
    a.word = units.join(QString());
    a.units = units;
    a.progress = progress;
    a.x = x;
    a.y = 20;
    a.speed = 60;
    a.variant = QStringLiteral("fish");
    return a;
}

class UnderwaterGameTest : public ::testing::Test {
protected:
    UnderwaterGameTest() { tavimora::test::coreApp(); }

    // Declared before the game because it holds pointers to both: members are built in this order
    // and destroyed in reverse, so the clock and the random source outlive it.
    FakeScheduler clock;
    ScriptedRandom random;
    UnderwaterGame game{&clock, &random};

    // Loads `words` and starts a game; no frame has run yet.
    void startWith(const QStringList &words)
    {
        // The load comes first, as start() refuses an empty pool. A game takes one load, so a test
        // calls this once.
        game.applyLoad(loadOf(words));
        ASSERT_TRUE(game.start());
    }

    // One birth's draws after the word: top, speed, colour, variant.
    void scriptBody(double y = 0, double speed = 0, double color = 0, double variant = 0)
    {
        // The word's own draw has to be pushed before these four. All zeros give the smallest top,
        // 14 px, and the slowest speed.
        random.push({y, speed, color, variant});
    }

    void frame(qint64 ms)
    {
        // The clock moves first, so timers that fall due run before the frame, and the frame is
        // given the time after the move.
        clock.advance(ms);
        game.advanceFrame(double(clock.nowMs()));
    }

    // Refers to the game's own list. A birth or a removal can move its elements, so an index or
    // reference taken before a frame or a key press may no longer fit.
    const std::vector<SeaAnimal> &animals() const { return game.animals()->animals(); }
    void add(const SeaAnimal &a) { game.animals()->append(a); }
    QString feedbackToken() const { return game.typedFeedback().value(QStringLiteral("mappedToken")).toString(); }
};

} // namespace

// ---------------------------------------------------------------------------
// Splitting and the pool

TEST(UnderwaterWords, SplitTakesTheTwoCodePointUnitsFirst)
{
    const struct {
        QString word;
        std::optional<QStringList> units;
    } cases[] = {
        {kU + kP, QStringList{kU, kP}},
        // "ဒ်" is the a key, not ဒ (no unshifted key) then ်.
        {kDa + kU, QStringList{kDa, kU}},
        // ်  after a letter that is not the start of a pair is the f key.
        {kU + kAsat, QStringList{kU, kAsat}},
        {QStringLiteral("\u1065\u103A\u1063\u103A"), QStringList{QStringLiteral("\u1065\u103A"), QStringLiteral("\u1063\u103A")}},
        {kU + kShiftX + kAsat, std::nullopt}, // ၢ needs Shift
        {QStringLiteral("\u1012"), std::nullopt}, // ဒ alone is a shifted key's
        {kU + QStringLiteral(" ") + kP, std::nullopt},
        {QStringLiteral("ab"), std::nullopt},
        {QString(), QStringList{}},
    };
    // No value and an empty list are different answers: the first says that some part has no
    // unshifted key, the second that there was nothing to split.
    for (const auto &c : cases) {
        EXPECT_EQ(splitUnderwaterWord(c.word), c.units) << c.word.toStdString();
    }
}

TEST(UnderwaterWords, PoolTrimsTakesEachWordOnceAndKeepsTwoToNineUnits)
{
    const QString nine = QString(9, QChar(0x1000));
    const QList<DictionaryEntry> entries{
        {kU + kP + QStringLiteral(" "), {}},      // trimmed
        {kU, {}},                                  // 1 unit
        {QString(10, QChar(0x1000)), {}},          // 10 units
        {kW + kE, {}},
        {kU + kP, {}},                             // same as the first once trimmed
        {QStringLiteral("\u00A0") + kDa + kU, {}}, // no-break space trimmed too
        {kU + kShiftX + kAsat, {}},                // shifted key
        {QStringLiteral("   "), {}},
        {QString(), {}},
        {nine, {}},
    };
    const std::vector<ReadyWord> pool = buildReadyWords(entries);
    // Four of the ten entries stay, in the order of their first appearance. One unit is too few
    // and ten are too many, while nine copies of U+1000 still fit.
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool[0].word, kU + kP);
    EXPECT_EQ(pool[0].units, (QStringList{kU, kP}));
    EXPECT_EQ(pool[1].word, kW + kE);
    EXPECT_EQ(pool[2].word, kDa + kU);
    EXPECT_EQ(pool[2].units, (QStringList{kDa, kU}));
    EXPECT_EQ(pool[3].units.size(), 9);
}

// The shipped dictionary, counted here with a splitter of this test's own over
// the raw file: the expected words follow whatever the data holds, while a
// change of the game's rule shows.
TEST(UnderwaterWords, ShippedDictionaryReadyWordCount)
{
    QFile file(QStringLiteral(TAVIMORA_DICTIONARY_JSON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).array();
    ASSERT_FALSE(rows.isEmpty());

    // The unshifted keys' outputs, from the keyboard layout's table: the pairs first.
    const QStringList pairs{QStringLiteral("\u1012\u103A"), QStringLiteral("\u1065\u103A"),
                            QStringLiteral("\u1063\u103A")};
    // One code point per key, so that contains() can look up a single character. The rows hold 10
    // + 12 + 10 + 7 = 39, which with the 3 pairs make the 42 of the next check.
    const QString singles = QStringLiteral(
        "\u1041\u1042\u1043\u1044\u1045\u1046\u1047\u1048\u1049\u1040"             // 1 to 0
        "\u1006\u1010\u1014\u1019\u1021\u1015\u1000\u1004\u101E\u1005\u101F\u105C" // q to ]
        "\u103B\u102D\u103A\u102B\u1037\u103C\u102F\u1030\u1038\u104A"             // s to '
        "\u1016\u1011\u1001\u101C\u1018\u100A\u101A");                             // z to ,
    ASSERT_EQ(pairs.size() + singles.size(), 42);

    QSet<QString> seen;
    QStringList expected;
    for (const QJsonValue &row : rows) {
        const QString word = row.toObject().value(QStringLiteral("word")).toString().trimmed();
        if (word.isEmpty() || seen.contains(word))
            continue;
        int units = 0;
        int pos = 0;
        while (pos < word.size()) {
            int step = 0;
            for (const QString &p : pairs) {
                // A pair takes both code points in one step. U+103A is also a key by itself, so
                // stepping by one here would count it as a second unit.
                if (QStringView(word).sliced(pos).startsWith(p)) {
                    step = 2;
                    break;
                }
            }
            if (step == 0 && singles.contains(word.at(pos)))
                step = 1;
            // No unshifted key types this code point. Leaving the loop keeps pos short of the
            // word's end, which is what rejects the word below.
            if (step == 0)
                break;
            pos += step;
            ++units;
        }
        if (pos == word.size() && units >= 2 && units <= 9) {
            seen.insert(word);
            expected << word;
        }
    }

    const DictionaryLoad load = loadDictionary(AssetStore::builtIn());
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const std::vector<ReadyWord> pool = buildReadyWords(load.entries);
    QStringList got;
    for (const ReadyWord &w : pool)
        got << w.word;
    EXPECT_FALSE(expected.isEmpty()); // or the comparison would prove nothing
    // Compares order as well as content: the pool has to follow the first appearance of each word
    // in the file.
    EXPECT_EQ(got, expected);
}

TEST(UnderwaterWords, LabelColoursChangeOnlyBetweenGraphemes)
{
    // ကိ is one grapheme of two units: with only က typed the whole grapheme is
    // the next one, never split by a colour change.
    const QString ki = kU + QStringLiteral("\u102D");
    const QStringList units{kU, QStringLiteral("\u102D"), kP};
    const QString none = underwaterLabelHtml(ki + kP, units, 0);
    const QString half = underwaterLabelHtml(ki + kP, units, 1);
    const QString whole = underwaterLabelHtml(ki + kP, units, 2);
    // At progress 1 the letter is typed but the vowel sign on it is still due, so the markup must
    // equal that of progress 0. At progress 2 the whole cluster turns to the typed colour, and the
    // letter after it goes from the waiting colour to that of the next one.
    EXPECT_EQ(none, half);
    EXPECT_TRUE(half.contains(QStringLiteral("color:#0f172a\">") + ki + QStringLiteral("</span>")))
        << half.toStdString();
    EXPECT_TRUE(whole.contains(QStringLiteral("color:#059669\">") + ki + QStringLiteral("</span>")))
        << whole.toStdString();
    EXPECT_TRUE(whole.contains(QStringLiteral("color:#0f172a\">") + kP + QStringLiteral("</span>")));
    EXPECT_TRUE(none.contains(QStringLiteral("color:#64748b\">") + kP + QStringLiteral("</span>")));
}

TEST(UnderwaterWords, WordSizeDropsFromEightCodePoints)
{
    EXPECT_EQ(underwaterWordPixelSize(7, false), 30);
    EXPECT_EQ(underwaterWordPixelSize(7, true), 36);
    EXPECT_EQ(underwaterWordPixelSize(8, false), 24);
    EXPECT_EQ(underwaterWordPixelSize(8, true), 28);
}

TEST(UnderwaterTables, DifficultiesAndColours)
{
    const auto &t = underwaterDifficulties();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_STREQ(t[0].label, "Easy");
    EXPECT_EQ(t[0].spawnMs, 1700);
    EXPECT_EQ(t[0].speedMin, 56);
    EXPECT_EQ(t[0].speedMax, 84);
    EXPECT_EQ(t[1].spawnMs, 1250);
    EXPECT_EQ(t[1].speedMax, 108);
    EXPECT_EQ(t[2].spawnMs, 950);
    EXPECT_EQ(t[2].speedMin, 96);
    // Comparing addresses shows that the lookup hands out the table's own row. The id is matched
    // with its case, so Hard finds nothing.
    EXPECT_EQ(underwaterDifficulty(QStringLiteral("hard")), &t[2]);
    EXPECT_EQ(underwaterDifficulty(QStringLiteral("Hard")), nullptr);
    ASSERT_EQ(seaAnimalColorTable().size(), 5u);
    EXPECT_EQ(seaAnimalColorTable()[3].outline, QColor(QStringLiteral("#92400E")));
}

// ---------------------------------------------------------------------------
// Loading

TEST_F(UnderwaterGameTest, StartButtonRuleThroughLoadingFailureAndAnEmptyPool)
{
    EXPECT_TRUE(game.loading());
    EXPECT_EQ(game.readyWordCount(), 0);
    EXPECT_FALSE(game.canStart());
    EXPECT_FALSE(game.start());
    EXPECT_EQ(game.gameState(), QStringLiteral("menu"));

    // Three ways to fail: a status puts its number in the message in place of the error text, an
    // error without a status is shown as it is, and with neither a fixed sentence stands in.
    DictionaryLoad storeError;
    storeError.status = DictionaryLoad::kStoreErrorStatus;
    storeError.error = QStringLiteral("asset missing");
    DictionaryLoad parseError;
    parseError.error = QStringLiteral("Unexpected end of the dictionary");
    DictionaryLoad bare;
    const struct {
        DictionaryLoad load;
        QString message;
        int words;
    } cases[] = {
        {storeError, QStringLiteral("Failed to load words (500)"), 0},
        {parseError, QStringLiteral("Unexpected end of the dictionary"), 0},
        {bare, QStringLiteral("Failed to load words"), 0},
        {loadOf({kU, kShiftX}), QStringLiteral("No typable Tavimora words found in dictionary data."), 0},
        {loadOf({kU + kP, kW + kE}), QString(), 2},
    };
    // Each case needs a new game, because a game keeps its first load, failed or not. The fourth
    // load succeeds yet leaves the pool empty, as one word has a single unit and the other needs
    // Shift, so success alone does not allow a start.
    for (const auto &c : cases) {
        UnderwaterGame g{&clock, &random};
        QSignalSpy changed(&g, &UnderwaterGame::loadChanged);
        g.applyLoad(c.load);
        EXPECT_FALSE(g.loading());
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(g.errorMessage(), c.message);
        EXPECT_EQ(g.readyWordCount(), c.words);
        EXPECT_EQ(g.canStart(), c.words > 0);
        EXPECT_EQ(g.start(), c.words > 0);
        // No second load.
        g.applyLoad(loadOf({kU + kP}));
        EXPECT_EQ(g.readyWordCount(), c.words);
    }
}

TEST_F(UnderwaterGameTest, LoadsInTheBackgroundOnce)
{
    // The second call is refused while the first load is under way, and its one-word pool must not
    // turn up later. The repeated word counts once, hence the 2 below.
    ASSERT_TRUE(game.loadWith([] { return loadOf({kU + kP, kW + kE, kU + kP}); }));
    EXPECT_FALSE(game.loadWith([] { return loadOf({kU + kP}); }));
    // qWaitFor() runs the event loop while it waits, so a result posted from the background can
    // arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game.loading(); }, 10'000));
    EXPECT_EQ(game.readyWordCount(), 2);
    EXPECT_TRUE(game.canStart());
}

// ---------------------------------------------------------------------------
// Play

TEST_F(UnderwaterGameTest, OpensOnTheMenuWithTheInitialStatus)
{
    EXPECT_EQ(game.difficulty(), QStringLiteral("easy"));
    const QVariantMap s = game.status();
    EXPECT_EQ(s.value(QStringLiteral("gameState")).toString(), QStringLiteral("menu"));
    EXPECT_EQ(s.value(QStringLiteral("timeLeft")).toInt(), 60);
    EXPECT_EQ(s.value(QStringLiteral("timerPercent")).toInt(), 100);
    EXPECT_EQ(s.value(QStringLiteral("score")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("combo")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("lives")).toInt(), 5);
    EXPECT_EQ(s.value(QStringLiteral("nextTargetToken")).toString(), QString());
    EXPECT_TRUE(s.value(QStringLiteral("typedFeedback")).toMap().isEmpty());
    EXPECT_EQ(s.value(QStringLiteral("missedCreatures")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("nextTargetWord")).toString(), QString());
    EXPECT_EQ(game.arenaWidth(), 1100);
    EXPECT_EQ(game.arenaHeight(), 320);

    // Even with a playable pool the menu takes no keys, gives birth to nothing on a frame and
    // keeps no timer running.
    game.applyLoad(loadOf({kU + kP}));
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
    game.advanceFrame(5000);
    EXPECT_EQ(game.animals()->count(), 0);
    EXPECT_EQ(clock.activeCount(), 0);
}

TEST_F(UnderwaterGameTest, BirthsMotionWithTheStepCapAndTheExitLine)
{
    game.setDifficulty(QStringLiteral("medium"));
    startWith({kU + kP});
    // A pool of one word: it is drawn once, and taken even though it is the target's.
    random.push(0.7);
    scriptBody(0.5, 0.25, pick(3, 5), pick(1, 3));
    frame(0);
    ASSERT_EQ(animals().size(), 1u);
    const SeaAnimal &a = animals()[0];
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.word, kU + kP);
    EXPECT_EQ(a.progress, 0);
    EXPECT_DOUBLE_EQ(a.x, 1100 + 132);
    EXPECT_DOUBLE_EQ(a.y, 14 + 0.5 * (168 - 14)); // top limit 320 - 152
    // Medium runs from 74 to 108 px/s, so a draw of 0.25 gives 82.5, the speed behind the
    // positions below.
    EXPECT_DOUBLE_EQ(a.speed, 74 + 0.25 * 34);
    EXPECT_EQ(a.colorIndex, 3);
    EXPECT_EQ(a.variant, QStringLiteral("turtle"));
    EXPECT_EQ(game.nextTargetToken(), kU);
    EXPECT_EQ(game.nextTargetWord(), kU + kP);
    EXPECT_EQ(game.nextTargetId(), 1);
    EXPECT_EQ(random.remaining(), 0);

    // A long pause moves by a tenth of a second only.
    frame(1000);
    // That is 8.25 px where a full second would have been 82.5, so animals do not leap across the
    // arena after a stall.
    EXPECT_DOUBLE_EQ(animals()[0].x, 1232 - 0.1 * 82.5);
    frame(40);
    EXPECT_DOUBLE_EQ(animals()[0].x, 1232 - 0.14 * 82.5);
    // The next birth 1250 ms after the first.
    frame(209);
    // 1000 + 40 + 209 = 1249 ms since the birth at 0, one short. The step cap limits motion and
    // not the wait for a birth, which counts the full pause.
    EXPECT_EQ(animals().size(), 1u);
    random.push(0.1);
    scriptBody(0.999, 0.999, 0.999, 0.999);
    frame(1);
    ASSERT_EQ(animals().size(), 2u);
    EXPECT_EQ(animals()[1].id, 2);
    EXPECT_EQ(animals()[1].colorIndex, 4);
    EXPECT_EQ(animals()[1].variant, QStringLiteral("jelly"));

    // The exit line: x = −130 stays, anything below it escapes.
    game.animals()->clear();
    // 60 × 0.1 = 6 px takes this animal from −124 to the line itself. One more millisecond brings
    // it to −130.06, an escape that costs a heart but is not a mistake. Clearing the list by hand
    // cost no heart.
    add(animal(50, {kU, kP}, -124));
    frame(100); // 60 px/s × 0.1 s
    ASSERT_EQ(animals().size(), 1u);
    EXPECT_DOUBLE_EQ(animals()[0].x, -130);
    EXPECT_EQ(game.lives(), 5);
    frame(1);
    EXPECT_TRUE(animals().empty());
    EXPECT_EQ(game.lives(), 4);
    EXPECT_EQ(game.missedCreatures(), 1);
    EXPECT_EQ(game.mistakes(), 0);
    EXPECT_EQ(game.nextTargetToken(), QString());
}

TEST_F(UnderwaterGameTest, EscapesInOneTickCostOneHeartEachAndEndTheGame)
{
    startWith({kU + kP});
    random.push(0.5);
    scriptBody();
    frame(0); // the first birth, far to the right
    // Half a pixel inside the line, so one frame of 6 px takes all six out together, one more than
    // there are hearts.
    for (int i = 0; i < 6; ++i)
        add(animal(100 + i, {kW, kE}, -129.5));
    add(animal(200, {kU}, 400));
    game.handleKey(QStringLiteral("u")); // a combo for the escapes to end
    ASSERT_EQ(game.combo(), 1);
    frame(100);
    // Hearts stop at 0, while the count of missed animals still takes in the sixth.
    EXPECT_EQ(game.lives(), 0);
    EXPECT_EQ(game.missedCreatures(), 6);
    EXPECT_EQ(game.combo(), 0);
    EXPECT_EQ(game.gameState(), QStringLiteral("finished"));
    EXPECT_EQ(game.resultTitle(), QStringLiteral("Game Over!"));
    EXPECT_FALSE(clock.isActive(1)); // the game clock has stopped
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
}

TEST_F(UnderwaterGameTest, NewbornNeverCarriesTheTargetsWord)
{
    const QStringList words{kU + kP, kW + kE, kDa + kU};
    startWith(words);
    random.push(pick(1, 3));
    scriptBody();
    frame(0);
    ASSERT_EQ(game.nextTargetWord(), kW + kE);
    // The target's word twice, then another; the other animals' words are fine.
    add(animal(9, {kDa, kU}, 2000));
    // Easy births come 1700 ms apart. The first two draws give index 1, the target's word, and are
    // thrown away. The third gives index 2, a word the animal at 2000 already carries, which is
    // allowed. No draw left over means that there were two redraws and no more.
    random.push({pick(1, 3), pick(1, 3), pick(2, 3)});
    scriptBody();
    frame(1700);
    ASSERT_EQ(animals().size(), 3u);
    EXPECT_EQ(animals()[2].word, kDa + kU);
    EXPECT_EQ(random.remaining(), 0);
}

TEST_F(UnderwaterGameTest, ARandomSourceStuckOnTheTargetStillGivesBirth)
{
    startWith({kU + kP, kW + kE});
    random.push(pick(0, 2));
    scriptBody();
    frame(0);
    // One first draw and kMaxRedraws redraws, hence the <=. All give index 0, the target's word;
    // the game then has to stop drawing and still choose the other word.
    for (int i = 0; i <= UnderwaterGame::kMaxRedraws; ++i)
        random.push(pick(0, 2));
    scriptBody();
    frame(1700);
    ASSERT_EQ(animals().size(), 2u);
    EXPECT_EQ(animals()[1].word, kW + kE);
}

TEST_F(UnderwaterGameTest, APressAdvancesTheNearestAnimalWhoseNextUnitItIs)
{
    startWith({kU + kP});
    add(animal(1, {kW, kE}, 300));        // the target: nearest
    add(animal(2, {kU, kP}, 700));
    add(animal(3, {kU, kE, kP}, 500));    // same next unit, nearer
    add(animal(4, {kU, kW}, 500));        // same x, later

    // "u" is not the target's unit: the nearest animal it fits is taken.
    EXPECT_TRUE(game.handleKey(QStringLiteral("u")));
    // Ids 3 and 4 tie at 500 and both want this unit: the one earlier in the list wins. Id 2 wants
    // it too but is farther off, at 700.
    EXPECT_EQ(animals()[2].progress, 1);
    EXPECT_EQ(animals()[3].progress, 0);
    EXPECT_EQ(animals()[1].progress, 0);
    EXPECT_EQ(animals()[0].progress, 0);
    EXPECT_EQ(game.score(), 3);
    EXPECT_EQ(game.nextTargetId(), 1);
    EXPECT_EQ(game.typedFeedback(),
              (QVariantMap{{QStringLiteral("keyToken"), QStringLiteral("u")},
                           {QStringLiteral("mappedToken"), kU},
                           {QStringLiteral("matched"), true}}));
    // "U" folds to "u": the next fit is the later one at the same x.
    EXPECT_TRUE(game.handleKey(QStringLiteral("U")));
    // Id 3 now waits for kE, so id 4 is the nearest that still wants this unit.
    EXPECT_EQ(animals()[3].progress, 1);
    EXPECT_EQ(game.typedFeedback().value(QStringLiteral("keyToken")).toString(), QStringLiteral("u"));
    EXPECT_EQ(animals()[1].progress, 0);

    // Completing the target moves the target on.
    game.handleKey(QStringLiteral("w"));
    // Ids 1 and 3 both wait for this unit. The target at 300 takes it, is complete and leaves the
    // list. Of the two left at 500 the earlier one, id 3, becomes the target.
    game.handleKey(QStringLiteral("e"));
    EXPECT_EQ(animals().size(), 3u);
    EXPECT_EQ(game.nextTargetId(), 3);
    EXPECT_EQ(game.nextTargetToken(), kE);
}

TEST_F(UnderwaterGameTest, MistakeResetsTheComboButKeepsProgress)
{
    startWith({kU + kP});
    add(animal(1, {kU, kP}, 300));
    add(animal(2, {kW, kE, kP}, 400));
    game.handleKey(QStringLiteral("u"));
    game.handleKey(QStringLiteral("p")); // complete: combo 1
    game.handleKey(QStringLiteral("w"));
    ASSERT_EQ(game.combo(), 1);
    const int score = game.score();

    // The animal left waits for kE, which none of these keys types. Each counts as a mistake and
    // still returns true: a wrong key that belongs to the game is consumed.
    const char *misses[] = {"7", " ", "q", "Q", "a", "`"};
    int mistakes = 0;
    for (const char *key : misses) {
        EXPECT_TRUE(game.handleKey(QString::fromLatin1(key))) << key;
        EXPECT_EQ(game.mistakes(), ++mistakes) << key;
        EXPECT_EQ(game.combo(), 0);
        EXPECT_FALSE(game.typedFeedback().value(QStringLiteral("matched")).toBool());
    }
    EXPECT_EQ(feedbackToken(), QStringLiteral("`"));
    EXPECT_EQ(game.score(), score);
    ASSERT_EQ(animals().size(), 1u);
    EXPECT_EQ(animals()[0].progress, 1);
    EXPECT_EQ(game.nextTargetToken(), kE);

    // Keys that are not the game's change nothing and are not consumed.
    const char *ignored[] = {"Shift", "Control", "Alt", "Meta", "Tab", "Enter", "Backspace", "ArrowLeft", "F5", ""};
    for (const char *key : ignored) {
        EXPECT_FALSE(game.handleKey(QString::fromLatin1(key))) << key;
    }
    EXPECT_EQ(game.mistakes(), mistakes);
    EXPECT_EQ(feedbackToken(), QStringLiteral("`"));
}

TEST_F(UnderwaterGameTest, PointsForCleanWords)
{
    startWith({kU + kP});
    add(animal(1, {kU, kP}, 300));
    game.handleKey(QStringLiteral("u"));
    game.handleKey(QStringLiteral("p"));
    // The first press pays 3. The second completes the word for 16, 3 for each of its 2 units and
    // 2 for a combo of 1.
    EXPECT_EQ(game.score(), 27); // 3 + 16 + 6 + 2
    EXPECT_EQ(game.combo(), 1);

    for (int i = 0; i < 13; ++i) {
        add(animal(10 + i, {kW, kE}, 300));
        game.handleKey(QStringLiteral("w"));
        game.handleKey(QStringLiteral("e"));
    }
    ASSERT_EQ(game.combo(), 14);
    const int before = game.score();
    add(animal(99, QStringList(9, kU), 300));
    for (int i = 0; i < 9; ++i)
        game.handleKey(QStringLiteral("u"));
    // Eight presses pay 3 each. The ninth pays 16, 3 × 9 units = 27, and a combo bonus of 2 × 15,
    // which just reaches its limit of 30.
    EXPECT_EQ(game.score() - before, 97); // 3 × 8 + 16 + 27 + min(30, 30)
    EXPECT_EQ(game.bestCombo(), 15);
    EXPECT_TRUE(animals().empty());
}

TEST_F(UnderwaterGameTest, EscapeSkipsTheNearestForAHeart)
{
    startWith({kU + kP});
    // With nothing on screen nothing changes, but the press is taken.
    EXPECT_TRUE(game.handleKey(QStringLiteral("Escape")));
    EXPECT_EQ(game.lives(), 5);
    EXPECT_EQ(game.missedCreatures(), 0);
    EXPECT_TRUE(game.typedFeedback().isEmpty());

    // Ids 1 to 5 stand at 340, 330, 320, 310 and 300, the nearest last in the list. The u and p
    // presses finish id 5, and the skips then take ids 9, 4, 3 and 2, which leaves id 1 for the
    // last heart.
    for (int i = 0; i < 5; ++i)
        add(animal(1 + i, {kU, kP}, 300 + 10 * (4 - i)));
    add(animal(9, {kU, kP}, 300)); // same x as the nearest, later: stays
    game.handleKey(QStringLiteral("u"));
    game.handleKey(QStringLiteral("p"));
    ASSERT_EQ(game.combo(), 1);
    ASSERT_EQ(animals().size(), 5u);
    for (int i = 0; i < 4; ++i) {
        const int nearest = game.nextTargetId();
        EXPECT_TRUE(game.handleKey(QStringLiteral("Escape")));
        for (const SeaAnimal &a : animals()) {
            EXPECT_NE(a.id, nearest);
        }
    }
    EXPECT_EQ(game.lives(), 1);
    EXPECT_EQ(game.missedCreatures(), 4);
    EXPECT_EQ(game.mistakes(), 0);
    EXPECT_EQ(game.combo(), 0);
    EXPECT_EQ(game.typedFeedback(),
              (QVariantMap{{QStringLiteral("keyToken"), QStringLiteral("esc")},
                           {QStringLiteral("mappedToken"), QStringLiteral("skip")},
                           {QStringLiteral("matched"), false}}));
    EXPECT_EQ(game.gameState(), QStringLiteral("playing"));
    // The last heart.
    game.handleKey(QStringLiteral("Escape"));
    EXPECT_EQ(game.lives(), 0);
    EXPECT_EQ(game.gameState(), QStringLiteral("finished"));
    EXPECT_EQ(game.resultTitle(), QStringLiteral("Game Over!"));
    EXPECT_EQ(game.missedCreatures(), 5);
}

TEST_F(UnderwaterGameTest, FeedbackClears320MsAfterTheLastHandledPress)
{
    startWith({kU + kP});
    add(animal(1, {kU, kP}, 300));
    game.handleKey(QStringLiteral("u"));
    clock.advance(200);
    game.handleKey(QStringLiteral("7")); // the clear now falls at 520 ms
    clock.advance(319);
    // At 519 ms the clear set by u, due at 320, must not have fired: the press of 7 replaced it.
    EXPECT_EQ(feedbackToken(), QStringLiteral("\u1047"));
    game.handleKey(QStringLiteral("Shift")); // not handled: moves nothing
    clock.advance(1);
    EXPECT_TRUE(game.typedFeedback().isEmpty());

    // An Escape with nothing to skip changes no value but moves the clear.
    game.animals()->clear();
    game.handleKey(QStringLiteral("7"));
    clock.advance(300);
    // The press at 520 ms would clear at 840. This one at 820 moves that to 1140, so the feedback
    // still stands at 1120 and is gone 20 ms later.
    game.handleKey(QStringLiteral("Escape"));
    clock.advance(300);
    EXPECT_EQ(feedbackToken(), QStringLiteral("\u1047"));
    EXPECT_EQ(game.lives(), 5);
    clock.advance(20);
    EXPECT_TRUE(game.typedFeedback().isEmpty());
}

TEST_F(UnderwaterGameTest, SixtyTicksMakeAGameAndPlayAgainKeepsTheDifficulty)
{
    game.setDifficulty(QStringLiteral("hard"));
    startWith({kU + kP});
    clock.advance(49'000);
    // The game clock takes one off each second: 60 − 49 = 11, and 11 / 60 = 18.3 % is shown as 18.
    EXPECT_EQ(game.timeLeft(), 11);
    EXPECT_EQ(game.timerPercent(), 18);
    clock.advance(5'000);
    EXPECT_EQ(game.timerPercent(), 10);
    clock.advance(5'000);
    EXPECT_EQ(game.timeLeft(), 1);
    EXPECT_EQ(game.gameState(), QStringLiteral("playing"));
    clock.advance(1'000);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_EQ(game.gameState(), QStringLiteral("finished"));
    EXPECT_EQ(game.resultTitle(), QStringLiteral("Time Up!"));
    EXPECT_EQ(clock.activeCount(), 0);
    game.advanceFrame(double(clock.nowMs()));
    // Births come from frames and not from the clock, so the minute above made no animals, and a
    // frame after the end makes none either.
    EXPECT_EQ(game.animals()->count(), 0);

    // The status keeps the last game on the menu; a new start resets it.
    game.setDifficulty(QStringLiteral("bogus"));
    game.showMenu();
    EXPECT_EQ(game.gameState(), QStringLiteral("menu"));
    EXPECT_EQ(game.status().value(QStringLiteral("timeLeft")).toInt(), 0);
    add(animal(1, {kU, kP}, 300));
    ASSERT_TRUE(game.start());
    // The unknown name set on the way to the menu was ignored, so the earlier choice stands.
    EXPECT_EQ(game.difficulty(), QStringLiteral("hard"));
    EXPECT_EQ(game.timeLeft(), 60);
    EXPECT_EQ(game.animals()->count(), 0);
    random.push(0.5);
    scriptBody(0, 0.5);
    frame(0);
    EXPECT_EQ(animals()[0].id, 1);
    EXPECT_DOUBLE_EQ(animals()[0].speed, 114);
}

TEST_F(UnderwaterGameTest, ArenaIsNeverSmallerThan640By190)
{
    const struct {
        double w, h;
        int wantW, wantH;
    } cases[] = {
        {1203.4, 300.5, 1203, 301},
        {500, 100, 640, 190},
        {639.6, 189.5, 640, 190},
    };
    // Sizes are rounded to whole pixels and held to the minimum: 300.5 becomes 301, and 500 by 100
    // becomes 640 by 190. The last case leaves the game at the smallest size, which the birth
    // below relies on.
    for (const auto &c : cases) {
        game.measureArena(c.w, c.h);
        EXPECT_EQ(game.arenaWidth(), c.wantW);
        EXPECT_EQ(game.arenaHeight(), c.wantH);
    }
    // At the smallest arena animals are born with their top from 14 to 38 px.
    startWith({kU + kP});
    random.push(0.5);
    scriptBody(0.999999);
    frame(0);
    // 190 − 152 = 38 is the largest top. A draw just under 1 stops slightly short of it, hence the
    // tolerance.
    EXPECT_NEAR(animals()[0].y, 38, 1e-3);
    EXPECT_DOUBLE_EQ(animals()[0].x, 640 + 132);
}

// ---------------------------------------------------------------------------
// The finished round, for the learner's progress

TEST_F(UnderwaterGameTest, EveryRoundPlayedToItsEndIsHandedOnOnce)
{
    // One game, round after round, as Play Again plays them.
    game.applyLoad(loadOf({kU + kP}));
    const struct {
        const char *name;
        QString difficulty;
        std::function<void()> play; // from the start to the end
        ExpectedRound round;
    } cases[] = {
        {"time up", QStringLiteral("hard"),
         [this] {
             add(animal(1, {kU, kP}, 300));
             game.handleKey(QStringLiteral("u"));
             game.handleKey(QStringLiteral("p")); // 27 points
             game.handleKey(QStringLiteral("w")); // nobody's next unit
             // The menu's choice is for the next round, not this one.
             game.setDifficulty(QStringLiteral("easy"));
             clock.advance(60'000);
         },
         {QStringLiteral("underwater"), QStringLiteral("hard"), 27, 60'000,
          {{QStringLiteral("score"), 27}, {QStringLiteral("bestCombo"), 1},
           {QStringLiteral("missedCreatures"), 0}, {QStringLiteral("mistakes"), 1}}}},
        {"last heart", QStringLiteral("medium"),
         [this] {
             for (int i = 0; i < 5; ++i)
                 add(animal(1 + i, {kU, kP}, 300 + i));
             // Not a whole number of seconds, so the expected length of 12,500 ms shows that a
             // round is measured in time and not in ticks.
             clock.advance(12'500);
             for (int i = 0; i < 5; ++i)
                 game.handleKey(QStringLiteral("Escape"));
         },
         {QStringLiteral("underwater"), QStringLiteral("medium"), 0, 12'500,
          {{QStringLiteral("score"), 0}, {QStringLiteral("bestCombo"), 0},
           {QStringLiteral("missedCreatures"), 5}, {QStringLiteral("mistakes"), 0}}}},
    };
    // The same game runs both rounds. Each sets its difficulty before start(), since a round keeps
    // the one it started with; the change to easy during the first must not show in its result.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        game.setDifficulty(c.difficulty);
        ASSERT_TRUE(game.start());
        QSignalSpy rounds(&game, &UnderwaterGame::roundFinished);
        c.play();
        ASSERT_EQ(game.gameState(), QStringLiteral("finished"));
        // Nothing after the end hands it on again.
        clock.advance(5'000);
        game.advanceFrame(double(clock.nowMs()));
        game.handleKey(QStringLiteral("Escape"));
        game.showMenu();
        tavimora::test::expectOneRound(rounds, c.round);
    }
}

TEST_F(UnderwaterGameTest, ARoundLeftMidWayIsNotHandedOn)
{
    QSignalSpy rounds(&game, &UnderwaterGame::roundFinished);
    startWith({kU + kP});
    clock.advance(30'000);
    // Restarting has to stop the old game clock as well. If that were still ticking, the dropped
    // round would end 30,000 ms from here.
    ASSERT_TRUE(game.start()); // a fresh round; the one under way is dropped
    clock.advance(59'999);
    EXPECT_EQ(rounds.count(), 0);
    clock.advance(1);
    // The length is that of the second round alone, 60,000 ms and not 90,000.
    tavimora::test::expectOneRound(rounds, {QStringLiteral("underwater"), QStringLiteral("easy"), 0, 60'000,
                                            {{QStringLiteral("score"), 0}, {QStringLiteral("bestCombo"), 0},
                                             {QStringLiteral("missedCreatures"), 0},
                                             {QStringLiteral("mistakes"), 0}}});

    // A screen closed mid-round takes its game with it, unrecorded.
    int closedRounds = 0;
    {
        // Destroyed at the end of this block, halfway through its minute. The counter lives
        // outside the block, so it can still be read afterwards.
        UnderwaterGame closed(&clock, &random);
        QObject::connect(&closed, &UnderwaterGame::roundFinished, [&] { ++closedRounds; });
        closed.applyLoad(loadOf({kU + kP}));
        ASSERT_TRUE(closed.start());
        clock.advance(30'000);
    }
    // Runs the shared clock past the minute of the closed game. A timer it had left behind would
    // fire here and call into a destroyed object.
    clock.advance(60'000);
    EXPECT_EQ(closedRounds, 0);
}
