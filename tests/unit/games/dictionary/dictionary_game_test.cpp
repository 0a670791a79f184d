/*
 * Checks a timed word-typing game by its public calls and signals: a dictionary load fills one
 * word pool per difficulty, a draw picks each word, and keys complete, miss, erase or skip it
 * until the clock ends the round. Most tests run on the GameTest fixture, whose game takes its
 * time from a fake scheduler and its draws from a scripted queue, so a test sets both the order of
 * words and the millisecond. The order of calls matters: load, choose the difficulty, push the
 * draws, start, then type or advance time. Two tests use the shipped dictionary instead of the
 * small fixture.
 */
#include "games/dictionary/dictionary_game.h"

#include "dictionary/dictionary.h"
#include "counting_key_sink.h"
#include "fake_scheduler.h"
#include "key_presses.h"
#include "keyboard/key_map.h"
#include "qt_printers.h"
#include "round_checks.h"
#include "scripted_random.h"
#include "assets/asset_store.h"
#include "test_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

using namespace tavimora;
using tavimora::test::ExpectedRound;
using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;


namespace {

// Words of the fixture, by length in code points as stored.
const QString kW1 = QStringLiteral("\u1000");                                  // က, 1
const QString kW3 = QStringLiteral("\u1000\u1011\u102B");                      // ကထါ, 3
const QString kW4Space = QStringLiteral("\u1001\u103D\u1036 ");                // ခွံ + space, 4
const QString kW4 = QStringLiteral("\u1000\u1006\u103E\u102E");                // ကဆှီ, 4 (2 graphemes)
const QString kW5 = QStringLiteral("\u1000\u1005\u1062\u1062\u103A");          // ကစၢၢ်, 5
const QString kW6a = QStringLiteral("\u1000\u1000\u103D\u1032\u1062\u103A");   // ကကွဲၢ်, 6
// Same length as kW6b below, so the two earn equal length points and a difference in score between
// them comes from the streak.
const QString kW6b = QStringLiteral("\u1000\u100A\u1038\u1010\u1062\u103A");   // ကညးတၢ်, 6
const QString kW8Space = QStringLiteral("\u1000\u1012\u102E\u1038\u1010\u1018\u103B "); // 8 with its space
const QString kW9 = QStringLiteral("\u1000\u1005\u1062\u1062\u103A\u1000\u1006\u1030\u1038"); // 9
const QString kWDash = QStringLiteral("\u1000\u2014\u1001");                   // no key types the dash

QByteArray fixtureJson()
{
    // Stored order is kept; the blank word is unusable and dropped by the parser.
    const QList<QPair<QString, QString>> rows{
        {kW1, QStringLiteral("will")},      {kW9, QStringLiteral("mountain pass")},
        {kW3, QStringLiteral("guitar")},    {QStringLiteral("   "), QStringLiteral("blank")},
        {kW4Space, QStringLiteral("skin")}, {kW6a, QStringLiteral("million")},
        {kW4, QStringLiteral("clean")},     {kW5, QStringLiteral("mountain")},
        {kWDash, QStringLiteral("dash")},   {kW6b, QStringLiteral("to plead")},
        {kW8Space, QStringLiteral("again")},
    };
    QByteArray json = "[";
    for (const auto &[w, m] : rows) {
        // The opening bracket alone makes the size 1, so the first row gets no comma and each
        // later one does.
        if (json.size() > 1)
            json += ",";
        // Nothing is escaped here: a fixture word or meaning with a quote, a backslash or a line
        // break would make the JSON invalid.
        json += "{\"word\":\"" + w.toUtf8() + "\",\"verb\":\"\",\"meaning\":\"" + m.toUtf8() + "\"}";
    }
    return json + "]";
}

// Goes through the real parser, so the blank row is already gone from the result. The check is an
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
DictionaryLoad fixtureLoad()
{
    DictionaryLoad load = parseDictionary(fixtureJson());
    EXPECT_TRUE(load.ok) << load.error.toStdString();
    return load;
}

// Builds a successful load without the parser, so duplicates and words with a line break reach the
// game exactly as given.
DictionaryLoad loadOf(const QStringList &words)
{
    DictionaryLoad load;
    load.ok = true;
    for (const QString &w : words)
        load.entries.append({w, QStringLiteral("meaning of ") + w});
    return load;
}

// A random draw that picks position `i` of a pool of `n`.
double pick(int i, int n)
{
    // Aims at the middle of the slot, so floating-point rounding cannot tip the draw into a
    // neighbour: position 2 of 3 gives 2.5 / 3 = 0.833, and 0.833 * 3 = 2.5 falls back to 2.
    return (i + 0.5) / n;
}

class GameTest : public ::testing::Test {
protected:
    // Background loading is awaited through the Qt event loop, which needs an application object.
    void SetUp() override { tavimora::test::coreApp(); }

    // Loads `load`, selects `difficulty`, scripts the draws of `words` in that
    // order and starts a game.
    void start(const DictionaryLoad &load, int difficulty, const QStringList &words)
    {
        // The load must come first, since drawOf looks each word up in the pools it fills. The
        // first draw is spent by startGame and the others as words are completed or skipped. Two
        // equal neighbours in the list would trigger redraws and shift the rest of the script.
        game.applyLoad(load);
        game.selectDifficulty(difficulty);
        for (const QString &w : words)
            random.push(drawOf(difficulty, w));
        game.startGame();
    }
    // Presses one key per code point. A true result says that the game handled the key, not that
    // it was right, because wrong keys are handled too; tests must check typed text, words or
    // misses to know that the input was accepted.
    void type(const QString &text)
    {
        const QStringList keys = tavimora::test::keysPerCodePoint(text);
        EXPECT_FALSE(keys.isEmpty()) << "no keys type " << codePoints(text);
        for (const QString &k : keys)
            EXPECT_TRUE(game.handleKey(k)) << k.toStdString();
    }
    // Finds the position within the pool, not within the entries. A word stored twice yields its
    // first position. An absent word fails the test but still returns 0, so the test runs on with
    // the pool's first word.
    int indexIn(int difficulty, const QString &word) const
    {
        const std::vector<int> &pool = game.pools()[difficulty];
        for (int i = 0; i < int(pool.size()); ++i) {
            if (game.entries()[pool[i]].word == word)
                return i;
        }
        ADD_FAILURE() << "not in the pool: " << word.toStdString();
        return 0;
    }
    double drawOf(int difficulty, const QString &word) const
    {
        return pick(indexIn(difficulty, word), int(game.pools()[difficulty].size()));
    }

    // Declared before the game because it is built from them; members are destroyed in reverse
    // order, so the scheduler and the draws outlive it.
    FakeScheduler scheduler;
    ScriptedRandom random;
    DictionaryGame game{scheduler, random};
};

// These serve both as the argument of selectDifficulty and as the index into the pools.
constexpr int kEasy = 0;
constexpr int kMedium = 1;
constexpr int kHard = 2;

} // namespace

TEST_F(GameTest, PoolsHoldWordsUpToTheirLengthAsStoredInDictionaryOrder)
{
    game.applyLoad(fixtureLoad());
    ASSERT_EQ(game.entries().size(), 10); // the blank word is not usable
    // Pools hold indices into the entries, so they are turned back into words for a readable
    // comparison.
    const auto words = [&](int d) {
        QStringList out;
        for (int i : game.pools()[d])
            out << game.entries()[i].word;
        return out;
    };
    // The trailing space counts: "ခွံ " is 4 long and stays in Easy, the 8-long
    // word with its space stays in Medium.
    EXPECT_EQ(words(kEasy), (QStringList{kW1, kW3, kW4Space, kW4, kWDash}));
    // Only the nine-long word is left out of Medium. The word with the dash is in every pool
    // although no key types it, because length alone decides.
    EXPECT_EQ(words(kMedium), (QStringList{kW1, kW3, kW4Space, kW6a, kW4, kW5, kWDash, kW6b, kW8Space}));
    EXPECT_EQ(words(kHard), (QStringList{kW1, kW9, kW3, kW4Space, kW6a, kW4, kW5, kWDash, kW6b, kW8Space}));
    // Words are kept as stored, trailing space included.
    EXPECT_EQ(game.entries()[3].word, kW4Space);

    EXPECT_EQ(game.poolSize(), 5);
    EXPECT_EQ(game.difficultyDescription(), QStringLiteral("Short words (1-4 chars), 90 seconds"));
    // Created after the load, so it counts the signal of the difficulty change alone.
    QSignalSpy pool(&game, &DictionaryGame::poolChanged);
    game.selectDifficulty(kMedium);
    EXPECT_EQ(pool.count(), 1);
    EXPECT_EQ(game.poolSize(), 9);
    EXPECT_EQ(game.difficulty(), QStringLiteral("medium"));
    EXPECT_EQ(game.difficultyDescription(), QStringLiteral("Medium words (1-8 chars), 75 seconds"));
    game.selectDifficulty(kHard);
    EXPECT_EQ(game.poolSize(), 10);
    EXPECT_EQ(game.difficultyDescription(), QStringLiteral("All words, 60 seconds"));
    // An index out of range is ignored and leaves the previous choice in place.
    game.selectDifficulty(7); // no such difficulty
    EXPECT_EQ(game.difficultyIndex(), kHard);
}

// Loads one word 1234 times, since repeated words count as separate entries, and reads the size
// under several default locales.
TEST_F(GameTest, PoolSizeIsGroupedTheUsersWay)
{
    QStringList many;
    for (int i = 0; i < 1234; ++i)
        many << kW1;
    game.applyLoad(loadOf(many));
    // A default-constructed QLocale takes the current default, which is shared by the whole
    // process and is put back at the end. The loop uses EXPECT, so a mismatch does not return
    // before that.
    const QLocale saved;
    const struct {
        QLocale locale;
        const char *expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,234"},
        {QLocale(QLocale::German, QLocale::Germany), "1.234"},
        {QLocale(QLocale::French, QLocale::France), "1\u202f234"},
        {QLocale::c(), "1,234"}, // no preference at all: not a bare 1234
    };
    // The same loaded game is asked each time, so the text has to follow the default locale in
    // force at the call.
    for (const auto &c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(game.poolSizeText(), QString::fromUtf8(c.expected)) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

TEST_F(GameTest, LoadingHappensOnceAndAFailureLeavesNoWordsAndNoMessage)
{
    EXPECT_TRUE(game.loading());
    game.startGame(); // nothing to start a game with yet
    EXPECT_EQ(game.state(), DictionaryGame::State::Menu);

    DictionaryLoad failed;
    failed.ok = false;
    failed.error = QStringLiteral("broken");
    failed.entries = loadOf({kW1}).entries; // a failure's entries never count
    QSignalSpy loading(&game, &DictionaryGame::loadingChanged);
    game.applyLoad(failed);
    EXPECT_FALSE(game.loading());
    EXPECT_EQ(loading.count(), 1);
    EXPECT_TRUE(game.entries().isEmpty());
    for (int d = 0; d < kDictionaryGameDifficultyCount; ++d)
        EXPECT_TRUE(game.pools()[d].empty());

    // A failed load uses up the single load as well: a good one afterwards changes nothing, and
    // loadWith refuses by returning false.
    game.applyLoad(fixtureLoad()); // no second read
    EXPECT_TRUE(game.entries().isEmpty());
    EXPECT_FALSE(game.loadWith([] { return fixtureLoad(); }));
}

TEST_F(GameTest, LoadsInTheBackground)
{
    ASSERT_TRUE(game.loadWith([] { return fixtureLoad(); }));
    EXPECT_TRUE(game.loading());
    // Runs the event loop until loading ends, or gives up after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game.loading(); }, 10'000));
    EXPECT_EQ(game.entries().size(), 10);
    EXPECT_EQ(game.poolSize(), 5);
}

// The pools of the shipped dictionary against a count of this test's own over
// the raw file, in code points rather than the UTF-16 units the game counts: a
// word outside the Basic Multilingual Plane in some new edition of the data
// would show here. The figures follow the data, not this file.
TEST_F(GameTest, ShippedDictionaryPoolsFollowTheRawFile)
{
    QFile file(QStringLiteral(TAVIMORA_DICTIONARY_JSON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Unreadable JSON gives an empty array here, which the next assertion catches.
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).array();
    ASSERT_FALSE(rows.isEmpty());

    // The longest word allowed per difficulty, inclusive, in the order of the difficulty indices;
    // the maximum int lets every word into the last.
    const int limits[kDictionaryGameDifficultyCount] = {4, 8, std::numeric_limits<int>::max()};
    QStringList expected[kDictionaryGameDifficultyCount];
    for (const QJsonValue &row : rows) {
        const QString word = row.toObject().value(QStringLiteral("word")).toString();
        // Trimming only decides whether the word is blank. The untrimmed word is kept and
        // measured, so outer spaces count towards its length.
        if (word.trimmed().isEmpty())
            continue;
        // One element per code point: a character outside the Basic Multilingual Plane counts 1
        // here but 2 in QString::size().
        const auto length = word.toUcs4().size();
        // The pools are nested, not disjoint: a word of 3 goes into all three, one of 6 into the
        // last two.
        for (int d = 0; d < kDictionaryGameDifficultyCount; ++d) {
            if (length <= limits[d])
                expected[d] << word;
        }
    }

    game.applyLoad(loadDictionary(AssetStore::builtIn()));
    ASSERT_FALSE(game.loading());
    for (int d = 0; d < kDictionaryGameDifficultyCount; ++d) {
        QStringList got;
        for (int i : game.pools()[d])
            got << game.entries()[i].word;
        EXPECT_FALSE(expected[d].isEmpty()) << d; // or the comparison would prove nothing
        EXPECT_EQ(got, expected[d]) << d;
        game.selectDifficulty(d);
        EXPECT_EQ(game.poolSize(), expected[d].size()) << d;
    }
}

// Each word earns 10, its length up to 5, and half the streak before it, rounded down. So 10 + 3 +
// 0 = 13, then 10 + 5 + 0 = 15 after one word, then 10 + 5 + 1 = 16 after two, 44 in total.
TEST_F(GameTest, ThreeWordsInARowScoreThirteenFifteenSixteen)
{
    // Hard holds both six-code-point words, so the third word differs from the second.
    game.applyLoad(fixtureLoad());
    game.selectDifficulty(kHard);
    // Three words are typed but four draws are needed, because completing the third at once draws
    // a successor. Position 0 of the ten Hard words is that successor.
    random.push({drawOf(kHard, kW3), drawOf(kHard, kW6a), drawOf(kHard, kW6b), pick(0, 10)});
    game.startGame();
    EXPECT_EQ(game.state(), DictionaryGame::State::Playing);
    EXPECT_EQ(game.timeLeft(), 60);

    const struct {
        QString word;
        int score;
        int streak;
        bool hot; // the third word in a row lights the badge
    } steps[] = {{kW3, 13, 1, false}, {kW6a, 13 + 15, 2, false}, {kW6b, 13 + 15 + 16, 3, true}};
    for (const auto &s : steps) {
        // Stops the test at a wrong draw, since the keys that follow would be typed against
        // another word.
        ASSERT_EQ(game.word(), s.word);
        type(s.word);
        EXPECT_EQ(game.score(), s.score);
        EXPECT_EQ(game.streak(), s.streak);
        EXPECT_EQ(game.streakHot(), s.hot);
        EXPECT_EQ(game.bestStreak(), s.streak);
        EXPECT_TRUE(game.typed().isEmpty());
    }
    EXPECT_EQ(game.words(), 3);
    EXPECT_EQ(game.misses(), 0);
    EXPECT_EQ(game.accuracy(), 100);
}

// The cases fit 10 + min(length, 5) + min(streak / 2, 5) with whole-number division. Length 5
// after 9 words gives 10 + 5 + 4 = 19, after 10 it gives 20, and after 40 still 20. The streak is
// the one before the word counted here.
TEST(DictionaryGamePoints, LengthAndStreakBonusesAreCappedAtFive)
{
    const struct {
        int length, streak, points;
    } cases[] = {{1, 0, 11}, {4, 0, 14}, {5, 0, 15}, {29, 0, 15}, {3, 1, 13}, {3, 2, 14}, {3, 3, 14},
                 {3, 4, 15}, {5, 9, 19},  {5, 10, 20}, {5, 40, 20}};
    for (const auto &c : cases)
        EXPECT_EQ(dictionaryGamePoints(c.length, c.streak), c.points) << c.length << " after " << c.streak;
}

TEST_F(GameTest, TrailingSpaceAndWholeUnitsMustBeTypedToComplete)
{
    start(fixtureLoad(), kEasy, {kW4Space, kW4});
    // Types all but the final space, so the word must stay open with the space as its second cell.
    type(kW4Space.chopped(1));
    EXPECT_EQ(game.words(), 0) << "the stored space is part of the word";
    EXPECT_EQ(game.currentCell(), 1);
    EXPECT_EQ(game.wordCells(), (QStringList{QStringLiteral("\u1001\u103D\u1036"), QStringLiteral(" ")}));
    EXPECT_TRUE(game.handleKey(QStringLiteral(" ")));
    EXPECT_EQ(game.words(), 1);
    EXPECT_EQ(game.score(), 14);

    // "ကဆှီ" continues with U+103E U+102E; "O" types U+103E U+102F in one unit,
    // which is refused whole, while "S" types the U+103E alone.
    ASSERT_EQ(game.word(), kW4);
    EXPECT_TRUE(game.handleKey(QStringLiteral("u")));
    // Two of four code points are in, yet the current cell is still the second: its base letter is
    // typed but its two marks are not.
    EXPECT_TRUE(game.handleKey(QStringLiteral("q")));
    EXPECT_EQ(game.currentCell(), 1);
    EXPECT_TRUE(game.handleKey(QStringLiteral("O")));
    EXPECT_TRUE(game.wrongKey());
    // The unit's first code point would have fitted, but no part of a refused unit is kept.
    EXPECT_EQ(game.typed(), kW4.left(2));
    EXPECT_TRUE(game.handleKey(QStringLiteral("S")));
    EXPECT_FALSE(game.wrongKey());
    // Progress counts code points, not cells: 3 of 4 is 75 percent, although the second of the two
    // cells is still unfinished.
    EXPECT_EQ(game.wordProgress(), 75);
}

TEST_F(GameTest, AWordNoKeyCanFinishIsSkippedWithEscape)
{
    // A stored line break: neither Enter nor the space bar types it.
    const QString broken = QStringLiteral("\u1000\n\u1001");
    start(loadOf({broken, kW1}), kEasy, {broken, kW1});
    // The line break is shown as a space, yet the space bar below is counted as a miss: keys are
    // compared with the stored character, not with the cell.
    EXPECT_EQ(game.wordCells(), (QStringList{kW1, QStringLiteral(" "), QStringLiteral("\u1001")}));
    EXPECT_TRUE(game.handleKey(QStringLiteral("u")));
    for (const char *k : {"Enter", " "})
        EXPECT_TRUE(game.handleKey(QString::fromLatin1(k))) << k;
    EXPECT_EQ(game.misses(), 2);
    EXPECT_EQ(game.typed(), kW1);
    EXPECT_TRUE(game.handleKey(QStringLiteral("Escape")));
    EXPECT_EQ(game.word(), kW1);
    // Skipping adds no miss to the two already made.
    EXPECT_EQ(game.misses(), 2);
}

TEST(DictionaryGameKeys, AUnitOfSeveralCodePointsIsAcceptedInOnePress)
{
    // "ကစၢၢ်" ends in U+1062 U+103A, which ">" types at once.
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "in one press" : "piece by piece");
        FakeScheduler s;
        ScriptedRandom r;
        // The first word, then the next one: the pool has nothing else, so all
        // 1 + 20 picks of it are spent before it may follow itself.
        for (int i = 0; i < 2 + DictionaryGame::kMaxRedraws; ++i)
            r.push(pick(0, 1));
        DictionaryGame g(s, r);
        g.applyLoad(loadOf({kW5}));
        g.selectDifficulty(kMedium);
        g.startGame();
        // Four presses or five spell the same five code points. The score is 10 + 5 = 15 both
        // ways, so points follow the word's length and not the number of presses.
        const QStringList keys = whole ? QStringList{"u", "p", "X", ">"} : QStringList{"u", "p", "X", "X", "f"};
        for (const QString &k : keys)
            EXPECT_TRUE(g.handleKey(k));
        EXPECT_EQ(g.words(), 1);
        EXPECT_EQ(g.score(), 15);
    }
}

TEST_F(GameTest, BackspaceErasesAWholeGraphemeAndClearsTheWrongKey)
{
    start(fixtureLoad(), kEasy, {kW4});
    type(kW4.left(3)); // က ဆ ှ
    EXPECT_TRUE(game.handleKey(QStringLiteral("Enter")));
    EXPECT_TRUE(game.wrongKey());
    EXPECT_TRUE(game.handleKey(QStringLiteral("Backspace")));
    EXPECT_EQ(game.typed(), kW1) << "ဆ goes with its mark";
    EXPECT_FALSE(game.wrongKey());
    // Backspace clears the wrong-key state but does not take back the miss.
    EXPECT_EQ(game.misses(), 1);
    EXPECT_TRUE(game.handleKey(QStringLiteral("Backspace")));
    // With the text already empty, Backspace is still handled and erases nothing.
    EXPECT_TRUE(game.handleKey(QStringLiteral("Backspace")));
    EXPECT_TRUE(game.typed().isEmpty());
}

TEST_F(GameTest, EscapeSkipsWithoutCostButBreaksTheStreak)
{
    start(fixtureLoad(), kMedium, {kW3, kW6a, kW5, kW6b});
    type(kW3);
    ASSERT_EQ(game.word(), kW6a);
    ASSERT_EQ(game.streak(), 1);
    // Leaves the word half typed, so that the skip also has to discard text.
    type(kW6a.left(2));

    EXPECT_TRUE(game.handleKey(QStringLiteral("Escape")));
    EXPECT_EQ(game.word(), kW5);
    EXPECT_TRUE(game.typed().isEmpty());
    EXPECT_EQ(game.streak(), 0);
    EXPECT_EQ(game.bestStreak(), 1);
    // Still the 10 + 3 points of the first word: a skip neither earns nor costs any.
    EXPECT_EQ(game.score(), 13);
    EXPECT_EQ(game.words(), 1);
    EXPECT_EQ(game.misses(), 0);

    EXPECT_TRUE(game.handleKey(QStringLiteral("Q"))); // wrong
    ASSERT_TRUE(game.wrongKey());
    EXPECT_TRUE(game.handleKey(QStringLiteral("Escape")));
    EXPECT_EQ(game.word(), kW6b);
    EXPECT_FALSE(game.wrongKey());
    // The one miss is the wrong key just before, not the skip.
    EXPECT_EQ(game.misses(), 1);
    EXPECT_EQ(game.score(), 13);
}

TEST_F(GameTest, ANewWordAvoidsThePreviousOneForTwentyRedrawsAtMost)
{
    // Positions 0 and 2 hold the same text, so a redraw that compared positions instead of words
    // would accept position 2.
    game.applyLoad(loadOf({kW1, kW3, kW1}));
    game.selectDifficulty(kEasy);
    random.push(pick(0, 3));
    game.startGame();
    ASSERT_EQ(game.word(), kW1);

    // A word stored twice is still the same word; the fourth pick differs.
    random.push({pick(0, 3), pick(2, 3), pick(0, 3), pick(1, 3)});
    game.handleKey(QStringLiteral("Escape"));
    EXPECT_EQ(game.word(), kW3);
    // Three repeats and the accepted pick each cost one draw.
    EXPECT_EQ(random.remaining(), 0);

    // 1 pick + 20 redraws, all the same word: the last pick stands.
    for (int i = 0; i < 1 + DictionaryGame::kMaxRedraws; ++i)
        random.push(pick(1, 3));
    random.push(pick(0, 3)); // never used
    game.handleKey(QStringLiteral("Escape"));
    EXPECT_EQ(game.word(), kW3);
    // The spare draw is left over, which proves that the search stopped after 21 picks instead of
    // going on until the word differed.
    EXPECT_EQ(random.remaining(), 1);
}

TEST_F(GameTest, AWordInAOneWordPoolFollowsItself)
{
    start(loadOf({kW1}), kEasy, {kW1});
    // The inclusive bound gives 21 draws: one pick and 20 redraws. Any value from 0 up to 1 lands
    // on the only position.
    for (int i = 0; i <= DictionaryGame::kMaxRedraws; ++i)
        random.push(0.3);
    type(kW1);
    EXPECT_EQ(game.words(), 1);
    EXPECT_EQ(game.word(), kW1);
    EXPECT_EQ(random.remaining(), 0);
}

// Modifiers and Tab are reported as not handled and change nothing. Other keys that do not type
// the next character, even ones that type nothing such as F5, are handled, count one miss each and
// reset the streak, while the best streak stays.
TEST_F(GameTest, WrongKeysAreMissesThatBreakTheStreakButModifiersAreLeftAlone)
{
    start(fixtureLoad(), kEasy, {kW1, kW3});
    type(kW1);
    ASSERT_EQ(game.streak(), 1);
    for (const char *k : {"Shift", "Control", "Alt", "Meta", "Tab"}) {
        EXPECT_FALSE(game.handleKey(QString::fromLatin1(k))) << k;
        EXPECT_FALSE(game.wrongKey()) << k;
    }
    int misses = 0;
    for (const char *k : {"Enter", "CapsLock", "ArrowLeft", "F5", "`", "x"}) {
        EXPECT_TRUE(game.handleKey(QString::fromLatin1(k))) << k;
        EXPECT_EQ(game.misses(), ++misses) << k;
        EXPECT_TRUE(game.wrongKey()) << k;
        EXPECT_EQ(game.streak(), 0) << k;
        EXPECT_TRUE(game.typed().isEmpty()) << k;
    }
    EXPECT_EQ(game.bestStreak(), 1);
    EXPECT_TRUE(game.handleKey(QStringLiteral("u")));
    EXPECT_FALSE(game.wrongKey());
}

// Before a round, after it and while the composition guard is active, handleKey returns false and
// changes neither text nor misses. Escape and Backspace are no exceptions.
TEST_F(GameTest, KeysAreLeftAloneOutsideARoundAndDuringAComposition)
{
    game.applyLoad(fixtureLoad());
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
    EXPECT_FALSE(game.handleKey(QStringLiteral("Escape")));
    EXPECT_EQ(game.state(), DictionaryGame::State::Menu);

    random.push(drawOf(kEasy, kW3));
    game.startGame();
    game.compositionGuard()->setActive(true);
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
    EXPECT_FALSE(game.handleKey(QStringLiteral("Backspace")));
    EXPECT_TRUE(game.typed().isEmpty());
    game.compositionGuard()->setActive(false);

    // Easy lasts 90 seconds, and the time spent composing is part of them.
    scheduler.advance(90'000);
    ASSERT_EQ(game.state(), DictionaryGame::State::Finished);
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
    EXPECT_FALSE(game.handleKey(QStringLiteral("Enter")));
    EXPECT_EQ(game.misses(), 0);
    game.selectDifficulty(kHard); // not while playing, but here it may
    EXPECT_EQ(game.difficultyIndex(), kHard);
    game.openMenu();
    EXPECT_EQ(game.state(), DictionaryGame::State::Menu);
}

// The green flash lasts 500 ms from a completed word and outranks the red state. A wrong key
// during it counts at once, but the card turns red, and cardTurnedRed fires, only when the flash
// is over.
TEST_F(GameTest, TheCardStaysGreenForTheFlashEvenAfterAWrongKey)
{
    // Three words are completed, so a fourth draw is needed for the word that follows the last.
    start(fixtureLoad(), kEasy, {kW1, kW3, kW1, kW3});
    QSignalSpy red(&game, &DictionaryGame::cardTurnedRed);
    type(kW1);
    EXPECT_TRUE(game.flashing());
    EXPECT_EQ(game.cardState(), DictionaryGame::CardState::Correct);

    scheduler.advance(100);
    EXPECT_TRUE(game.handleKey(QStringLiteral("Enter")));
    EXPECT_TRUE(game.wrongKey()) << "the message shows at once";
    EXPECT_EQ(game.misses(), 1);
    EXPECT_EQ(game.streak(), 0);
    EXPECT_EQ(game.cardState(), DictionaryGame::CardState::Correct);
    EXPECT_EQ(red.count(), 0);

    // 100 + 399 = 499 ms after the completion, the last millisecond of the flash; one more ends it
    // and lets the waiting error show.
    scheduler.advance(399);
    EXPECT_EQ(game.cardState(), DictionaryGame::CardState::Correct);
    scheduler.advance(1);
    EXPECT_FALSE(game.flashing());
    EXPECT_EQ(game.cardState(), DictionaryGame::CardState::Error);
    EXPECT_EQ(red.count(), 1);
    EXPECT_TRUE(game.handleKey(QStringLiteral("Enter"))); // already red: no second shake
    EXPECT_EQ(red.count(), 1);

    // A later completion restarts the 500 ms.
    EXPECT_TRUE(game.handleKey(QStringLiteral("Backspace")));
    // Counted from this word the second flash check comes at 300 + 499 = 799 ms, so it passes only
    // because the next completion restarted the period.
    type(kW3);
    scheduler.advance(300);
    type(kW1);
    scheduler.advance(499);
    EXPECT_TRUE(game.flashing());
    scheduler.advance(1);
    EXPECT_FALSE(game.flashing());
    EXPECT_EQ(game.cardState(), DictionaryGame::CardState::Plain);
}

TEST_F(GameTest, TheClockEndsTheRoundAndAnUnfinishedWordScoresNothing)
{
    start(fixtureLoad(), kMedium, {kW6a});
    EXPECT_EQ(game.timeLeft(), 75);
    // The figure drops on whole seconds: 999 ms leave it at 75.
    scheduler.advance(999);
    EXPECT_EQ(game.timeLeft(), 75);
    scheduler.advance(1);
    EXPECT_EQ(game.timeLeft(), 74);
    // Five of six code points: one more would have scored, so the zeros below show that partial
    // words earn nothing.
    type(kW6a.left(5));
    // 1 + 73 = 74 of the 75 seconds have passed, so the round must still be running.
    scheduler.advance(73'000);
    EXPECT_EQ(game.timeLeft(), 1);
    EXPECT_EQ(game.state(), DictionaryGame::State::Playing);
    scheduler.advance(1000);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_EQ(game.state(), DictionaryGame::State::Finished);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.words(), 0);
    EXPECT_EQ(scheduler.activeCount(), 0) << "the clock stops with the round";

    // Play Again: a fresh round with the same difficulty.
    random.push(drawOf(kMedium, kW3));
    game.startGame();
    EXPECT_EQ(game.state(), DictionaryGame::State::Playing);
    EXPECT_EQ(game.timeLeft(), 75);
    EXPECT_TRUE(game.typed().isEmpty());
    EXPECT_EQ(game.word(), kW3);
    // Exactly one running timer: the new round has its clock and nothing is left of the old one.
    EXPECT_EQ(scheduler.activeCount(), 1);
}

TEST_F(GameTest, WithAnEmptyPoolTheRoundRunsOutWithNoWord)
{
    const struct {
        const char *name;
        DictionaryLoad load;
    } cases[] = {
        {"dictionary failed", DictionaryLoad{}},
        {"no word short enough for Easy", loadOf({kW5, kW9})},
    };
    // Each case builds its own game, because a game accepts one load in its lifetime.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeScheduler s;
        ScriptedRandom r; // drawing from an empty pool takes no draw
        DictionaryGame g(s, r);
        g.applyLoad(c.load);
        EXPECT_EQ(g.poolSize(), 0);
        g.startGame();
        EXPECT_EQ(g.state(), DictionaryGame::State::Playing);
        EXPECT_FALSE(g.hasWord());
        EXPECT_TRUE(g.wordCells().isEmpty());
        // Without a word even Escape is not handled, unlike in a normal round.
        EXPECT_FALSE(g.handleKey(QStringLiteral("u")));
        EXPECT_FALSE(g.handleKey(QStringLiteral("Escape")));
        s.advance(90'000);
        EXPECT_EQ(g.state(), DictionaryGame::State::Finished);
        EXPECT_EQ(g.score(), 0);
        EXPECT_EQ(g.words(), 0);
        EXPECT_EQ(g.bestStreak(), 0);
        EXPECT_EQ(g.accuracy(), 0);
    }
}

// The share is words / (words + misses): 1 and 7 give 12.5, rounded to 13, and 1 and 199 give 0.5,
// rounded to 1. With neither words nor misses the result is 0 instead of a division by zero.
TEST(DictionaryGameAccuracy, ComparesWordsWithWrongKeysRoundingHalfUp)
{
    const struct {
        int words, misses, percent;
    } cases[] = {{0, 0, 0}, {3, 0, 100}, {0, 4, 0}, {1, 1, 50}, {2, 1, 67}, {1, 2, 33}, {1, 7, 13}, {1, 199, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(dictionaryGameAccuracy(c.words, c.misses), c.percent) << c.words << "/" << c.misses;
}

// The cases fit limits of 30 and 10 percent of the round, both inclusive. On Easy 28 of 90 seconds
// is 31.1 percent and still normal, 27 is 30 and low, 10 is 11.1 and still low, 9 is 10 and
// critical.
TEST_F(GameTest, TimeBarTurnsLowThenCriticalAtEachDifficultysOwnSecond)
{
    game.applyLoad(fixtureLoad());
    using Level = TimeLevel::Level;
    const struct {
        int difficulty, lastPlenty, lastLow;
    } cases[] = {{kEasy, 28, 10}, {kMedium, 23, 8}, {kHard, 19, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Runs out the previous case's round, since the difficulty cannot be changed while
        // playing.
        if (game.state() == DictionaryGame::State::Playing)
            scheduler.advance(1000 * game.timeLeft());
        game.selectDifficulty(c.difficulty);
        // Any draw will do, as no word is typed.
        random.push(0.1);
        game.startGame();
        EXPECT_EQ(game.timePercent(), 100);
        EXPECT_EQ(game.timeLevel(), Level::Normal);
        scheduler.advance(1000 * (game.totalTime() - c.lastPlenty));
        EXPECT_EQ(game.timeLevel(), Level::Normal);
        scheduler.advance(1000);
        EXPECT_EQ(game.timeLevel(), Level::Low);
        // From one second below the normal range down to the last low second: on Easy 27 - 10 = 17
        // seconds.
        scheduler.advance(1000 * (c.lastPlenty - 1 - c.lastLow));
        EXPECT_EQ(game.timeLeft(), c.lastLow);
        EXPECT_EQ(game.timeLevel(), Level::Low);
        scheduler.advance(1000);
        EXPECT_EQ(game.timeLevel(), Level::Critical);
        EXPECT_TRUE(game.timeLow());
    }
}

// This warning depends on seconds, not on the share of the round: on Hard it starts at 10 of 60
// seconds, 16.7 percent, where the time bar is only low.
TEST_F(GameTest, TheTimeFigureTurnsRedAtTenSeconds)
{
    start(fixtureLoad(), kHard, {kW5});
    scheduler.advance(49'000);
    EXPECT_EQ(game.timeLeft(), 11);
    EXPECT_FALSE(game.timeLow());
    scheduler.advance(1000);
    EXPECT_TRUE(game.timeLow());
}

// A game built without arguments starts loading the shipped dictionary by itself. The fixture is
// not used here, so the application object has to be set up first.
TEST(DictionaryGameProgram, ReadsTheShippedDictionary)
{
    tavimora::test::coreApp();
    DictionaryGame game;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game.loading(); }, 10'000));
    ASSERT_FALSE(game.entries().isEmpty());
    const DictionaryGamePools &p = game.pools();
    EXPECT_GT(p[kEasy].size(), 0u);
    EXPECT_LT(p[kEasy].size(), p[kMedium].size());
    EXPECT_LT(p[kMedium].size(), p[kHard].size());
    // Hard has no length limit, so its pool is as large as the whole dictionary.
    EXPECT_EQ(p[kHard].size(), std::size_t(game.entries().size()));
}

// The finished round, for the learner's progress.

TEST_F(GameTest, EveryRoundRunOutIsHandedOnOnce)
{
    // One game, round after round, as Play Again plays them.
    const struct {
        const char *name;
        int difficulty;
        // One more word than is typed, for the draw that follows the last completion.
        QStringList words; // drawn in this order
        std::function<void()> play; // from the start to the end
        ExpectedRound round;
    } cases[] = {
        {"three words on hard", kHard, {kW3, kW6a, kW6b, kW1},
         [this] {
             type(kW3);
             type(kW6a);
             type(kW6b);
             scheduler.advance(60'000);
         },
         {QStringLiteral("dictionary"), QStringLiteral("hard"), 44, 60'000,
          {{QStringLiteral("score"), 44}, {QStringLiteral("words"), 3},
           {QStringLiteral("bestStreak"), 3}, {QStringLiteral("accuracy"), 100}}}},
        {"a miss on easy", kEasy, {kW3, kW1},
         [this] {
             // The miss comes before any word, so no streak is lost and the word still earns 10 +
             // 3 = 13. One word against one wrong key makes 50 percent.
             EXPECT_TRUE(game.handleKey(QStringLiteral("x")));
             type(kW3);
             scheduler.advance(90'000);
         },
         {QStringLiteral("dictionary"), QStringLiteral("easy"), 13, 90'000,
          {{QStringLiteral("score"), 13}, {QStringLiteral("words"), 1},
           {QStringLiteral("bestStreak"), 1}, {QStringLiteral("accuracy"), 50}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second pass loads again without effect, and its draws are looked up in the pools of
        // the first load.
        start(fixtureLoad(), c.difficulty, c.words);
        ASSERT_EQ(game.state(), DictionaryGame::State::Playing);
        // A new spy per case, so each counts the signals of its own round.
        QSignalSpy rounds(&game, &DictionaryGame::roundFinished);
        c.play();
        ASSERT_EQ(game.state(), DictionaryGame::State::Finished);
        // Nothing after the end hands it on again.
        scheduler.advance(5'000);
        game.handleKey(QStringLiteral("u"));
        game.openMenu();
        tavimora::test::expectOneRound(rounds, c.round);
        // Every scripted draw was used, so no word was repeated or left undrawn.
        EXPECT_EQ(random.remaining(), 0);
    }
}

TEST_F(GameTest, ARoundRestartedOrLeftMidWayIsNotHandedOn)
{
    QSignalSpy rounds(&game, &DictionaryGame::roundFinished);
    start(fixtureLoad(), kHard, {kW3});
    type(kW3.left(1));
    scheduler.advance(30'000);
    random.push(drawOf(kHard, kW6a));
    game.startGame(); // the round under way is dropped
    // Counted from the restart. The first round's clock had 30 seconds left, so had it survived, a
    // round would have been reported within this span.
    scheduler.advance(59'999);
    EXPECT_EQ(rounds.count(), 0);
    scheduler.advance(1);
    tavimora::test::expectOneRound(rounds, {QStringLiteral("dictionary"), QStringLiteral("hard"), 0, 60'000,
                                            {{QStringLiteral("score"), 0}, {QStringLiteral("words"), 0},
                                             {QStringLiteral("bestStreak"), 0},
                                             {QStringLiteral("accuracy"), 0}}});

    // A screen closed mid-round takes its game with it, unrecorded.
    int closedRounds = 0;
    {
        DictionaryGame closed(scheduler, random);
        // The counter lives outside the block, so it can still be read once the game is gone.
        QObject::connect(&closed, &DictionaryGame::roundFinished, [&] { ++closedRounds; });
        closed.applyLoad(loadOf({kW1}));
        random.push(0.5);
        closed.startGame();
        scheduler.advance(30'000);
    }
    // The shared scheduler runs past a full Easy round after the game was destroyed, so a timer it
    // had left behind would fire here.
    scheduler.advance(90'000);
    EXPECT_EQ(closedRounds, 0);
}

// However many keys a round takes, its presses reach the store as one batch
// when it ends, and each press is counted under the unit the word asked for.
TEST_F(GameTest, ARoundOfFiveHundredPressesIsOneWrite)
{
    tavimora::test::CountingKeySink sink;
    game.setKeyPressSink(&sink);
    start(fixtureLoad(), kEasy, {kW1, kW3});
    type(kW1); // accepted, and the next word is drawn
    for (int i = 0; i < 499; ++i)
        EXPECT_TRUE(game.handleKey(QStringLiteral("Enter"))); // a wrong key here
    EXPECT_EQ(sink.writes(), 0) << "nothing is written mid-round";
    // Runs out the whole round; the multiplication is done in 64 bits.
    scheduler.advance(qint64(game.totalTime()) * 1000);
    ASSERT_EQ(game.state(), DictionaryGame::State::Finished);
    // An ASSERT, because the checks below read the first batch and need it to exist.
    ASSERT_EQ(sink.writes(), 1);
    // One accepted press and 499 wrong ones: both kinds are counted as presses, and the wrong ones
    // also as misses.
    EXPECT_EQ(sink.presses(0), 500);
    EXPECT_EQ(sink.misses(0), 499);
}
