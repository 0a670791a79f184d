#include "games/fruit/fruit_game.h"
#include "games/fruit/fruit_tables.h"
#include "keyboard/key_map.h"

#include "fake_scheduler.h"
#include "round_checks.h"
#include "scripted_random.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using tavimora::FruitGame;
using tavimora::fruit::Fruit;
using tavimora::test::ExpectedRound;
using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;

namespace {

int poolIndexOf(const QString &text)
{
    const auto &pool = tavimora::fruit::fruitPool();
    const auto it = std::find(pool.begin(), pool.end(), text);
    return it == pool.end() ? -1 : int(it - pool.begin());
}

// Draws for one throw, in the order the game takes them. `vyDraw` 0 is the
// slowest throw (vy -6), close to 1 the fastest (vy -10).
struct Throw {
    QString text;
    double xDraw = 0.5;
    double vxDraw = 0.5; // 0.5: straight up
    double vyDraw = 0.0;
    double colorDraw = 0.0;
};

class FruitGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2 * FruitGame::kStarCount; ++i)
            random.push(i / 100.0);
        game = std::make_unique<FruitGame>(&clock, &random);
        // Every insertion, removal and change the views are told of is checked
        // against the rows the models then report.
        fruitsTester = std::make_unique<QAbstractItemModelTester>(
            game->fruits(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        effectsTester = std::make_unique<QAbstractItemModelTester>(
            game->sliceEffects(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override
    {
        fruitsTester.reset();
        effectsTester.reset();
    }

    void start(const char *difficulty = "easy", const char *speed = "normal")
    {
        game->selectDifficulty(QString::fromLatin1(difficulty));
        game->selectSpeed(QString::fromLatin1(speed));
        game->startGame();
    }

    void script(const Throw &t)
    {
        const int index = poolIndexOf(t.text);
        ASSERT_GE(index, 0) << "not in the pool";
        const int poolSize = tavimora::fruit::findFruitDifficulty(game->difficulty())->poolSize;
        ASSERT_LT(index, poolSize) << "not in this difficulty's pool";
        random.push({(index + 0.5) / poolSize, t.colorDraw, t.xDraw, t.vxDraw, t.vyDraw});
    }

    // The first frame of a game throws a fruit; this scripts and runs it.
    void firstFrame(const Throw &t)
    {
        script(t);
        frame();
    }

    void throwNow(const Throw &t)
    {
        script(t);
        game->throwFruit();
    }

    void frame(int count = 1, int stepMs = 16)
    {
        for (int i = 0; i < count; ++i) {
            clock.advance(stepMs);
            game->advanceFrame(double(clock.nowMs()));
        }
    }

    bool key(const char *keyValue) { return game->handleKey(QString::fromUtf8(keyValue)); }

    QStringList texts() const
    {
        QStringList out;
        for (const Fruit &f : game->fruitList())
            out << f.character;
        return out;
    }

    QList<int> ids() const
    {
        QList<int> out;
        for (const Fruit &f : game->fruitList())
            out << f.id;
        return out;
    }

    FakeScheduler clock;
    ScriptedRandom random;
    std::unique_ptr<FruitGame> game;
    std::unique_ptr<QAbstractItemModelTester> fruitsTester;
    std::unique_ptr<QAbstractItemModelTester> effectsTester;
};

const QString kKa = QStringLiteral("\u1000");           // u
const QString kHsa = QStringLiteral("\u1006");          // q
const QString kHa = QStringLiteral("\u1061");           // Shift+Q
const QString kKya = QStringLiteral("\u1000\u103B");    // u, s
const QString kKra = QStringLiteral("\u1000\u103C");    // u, j
const QString kDee = QStringLiteral("\u1012\u102E\u1038"); // Shift+; or K, D, ;

} // namespace

// --- tables --------------------------------------------------------------

TEST(FruitTables, ThrowIntervalForEveryDifficultyAndSpeed)
{
    struct Case {
        const char *difficulty;
        int slow, normal, fast, veryFast;
    };
    const Case cases[] = {
        {"easy", 1750, 1400, 1077, 875},
        {"medium", 1250, 1000, 769, 625},
        {"hard", 875, 700, 538, 438}, // 700 / 1.6 is exactly 437.5
    };
    FakeScheduler clock;
    ScriptedRandom random;
    for (int i = 0; i < 2 * FruitGame::kStarCount; ++i)
        random.push(0.5);
    FruitGame game(&clock, &random);
    for (const Case &c : cases) {
        game.selectDifficulty(QString::fromLatin1(c.difficulty));
        const std::pair<const char *, int> speeds[] = {
            {"slow", c.slow}, {"normal", c.normal}, {"fast", c.fast}, {"veryFast", c.veryFast}};
        for (const auto &[speed, expected] : speeds) {
            game.selectSpeed(QString::fromLatin1(speed));
            EXPECT_EQ(game.throwIntervalMs(), expected) << c.difficulty << " " << speed;
        }
    }
    EXPECT_EQ(tavimora::fruit::fruitThrowIntervalMs(300, 16), 250); // the floor
    EXPECT_EQ(tavimora::fruit::fruitThrowIntervalMs(401, 16), 251); // 250.625
}

TEST(FruitTables, PoolIsTypeableOnTheLayout)
{
    const auto &pool = tavimora::fruit::fruitPool();
    ASSERT_EQ(pool.size(), std::size_t(tavimora::fruit::kHardPoolSize));
    EXPECT_EQ(tavimora::fruit::findFruitDifficulty(u"easy")->poolSize, 22);
    EXPECT_EQ(tavimora::fruit::findFruitDifficulty(u"medium")->poolSize, 38);
    EXPECT_EQ(tavimora::fruit::findFruitDifficulty(u"hard")->poolSize, 45);

    auto keysFor = [](const QString &text) {
        QStringList keys;
        for (const auto &e : tavimora::keyMapEntries()) {
            if (e.output == text)
                keys << e.key;
        }
        return keys;
    };
    const QStringList twoKeyComposites = {kKya, QStringLiteral("\u1000\u103D"), kKra,
                                          QStringLiteral("\u1015\u103C"), QStringLiteral("\u1000\u1060")};
    for (const QString &text : pool) {
        if (twoKeyComposites.contains(text)) {
            // No key gives it whole; each of its two code points is one key's output.
            EXPECT_TRUE(keysFor(text).isEmpty()) << text.toStdString();
            EXPECT_EQ(keysFor(text.left(1)).size(), 1) << text.toStdString();
            EXPECT_EQ(keysFor(text.mid(1)).size(), 1) << text.toStdString();
        } else {
            EXPECT_EQ(keysFor(text).size(), 1) << text.toStdString();
        }
    }
    EXPECT_EQ(std::count_if(pool.begin(), pool.end(), [](const QString &t) { return t.size() == 1; }), 38);
}

// --- settings and states -------------------------------------------------

TEST_F(FruitGameTest, DifficultyChoosesPoolAndPointsAndSpeedOnlyTheNextGame)
{
    EXPECT_EQ(game->state(), FruitGame::State::Menu);
    EXPECT_EQ(game->difficulty(), QStringLiteral("easy"));
    EXPECT_EQ(game->speed(), QStringLiteral("normal"));
    game->selectDifficulty(QStringLiteral("impossible"));
    EXPECT_EQ(game->difficulty(), QStringLiteral("easy"));

    // The last entry a draw close to 1 reaches is the pool's own last one.
    const std::pair<const char *, QString> lastOfPool[] = {
        {"easy", QStringLiteral("\u1021")},
        {"medium", QStringLiteral("\u1040")},
        {"hard", QStringLiteral("\u101C\u102E\u1064")},
    };
    for (const auto &[difficulty, text] : lastOfPool) {
        start(difficulty);
        random.push({0.9999, 0.9999, 0.5, 0.5, 0.0});
        frame();
        ASSERT_EQ(game->fruitCount(), 1);
        EXPECT_EQ(game->fruitList()[0].character, text) << difficulty;
        EXPECT_EQ(game->fruitList()[0].colorIndex, 7);
        EXPECT_TRUE(key(difficulty == std::string("easy") ? "t" : difficulty == std::string("medium") ? "0" : "L"));
        EXPECT_EQ(game->score(), tavimora::fruit::findFruitDifficulty(QString::fromLatin1(difficulty))->pointsPerSlice);
    }

    // Hard at normal speed throws every 700 ms; the speed picked meanwhile
    // waits for the next game.
    start("hard", "normal");
    firstFrame({kKa});
    game->selectSpeed(QStringLiteral("veryFast"));
    frame(43); // 688 ms after the first throw
    frame(1, 12); // exactly 700 ms is not more than the interval
    EXPECT_EQ(game->fruitCount(), 1);
    script({kKa});
    frame(1, 4);
    EXPECT_EQ(game->fruitCount(), 2);
}

TEST_F(FruitGameTest, ThrowsOnTheFirstFrameAndThenOnlyAfterTheInterval)
{
    start("hard", "veryFast"); // 438 ms
    firstFrame({kKa, 0.0, 0.0, 0.0});
    // x = 10 + 80 r, y = arena + 20, vx = (r - 0.5) 1.5, vy = -(6 + 4 r); the
    // fruit moves one step in its own frame, velocity first.
    ASSERT_EQ(game->fruitCount(), 1);
    const Fruit &f = game->fruitList()[0];
    EXPECT_EQ(f.id, 1);
    EXPECT_DOUBLE_EQ(f.vx, -0.75);
    EXPECT_DOUBLE_EQ(f.vy, -6 + 0.12);
    EXPECT_DOUBLE_EQ(f.x, 10 - 0.75);
    EXPECT_DOUBLE_EQ(f.y, 500 + 20 - 5.88);

    frame(27); // t = 448: 432 ms after the first throw, not more than 438
    EXPECT_EQ(game->fruitCount(), 1);
    throwNow({kKa, 1.0 - 1e-9, 1.0 - 1e-9, 1.0 - 1e-9}); // a C++ caller may add fruits
    EXPECT_EQ(game->fruitList()[1].id, 2);
    EXPECT_NEAR(game->fruitList()[1].x, 90, 1e-6);
    EXPECT_NEAR(game->fruitList()[1].vx, 0.75, 1e-6);
    EXPECT_NEAR(game->fruitList()[1].vy, -10, 1e-6);
    script({kKa});
    frame(); // t = 464: 448 ms after
    ASSERT_EQ(game->fruitCount(), 3);
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3}));
}

TEST_F(FruitGameTest, MotionStepsFollowTheFrameGapUpToThree)
{
    struct Case {
        int gapMs;
        double steps;
    };
    const Case cases[] = {{16, 1}, {8, 0.5}, {40, 2.5}, {48, 3}, {200, 3}, {5000, 3}};
    for (const Case &c : cases) {
        start(); // 1400 ms between throws
        firstFrame({kKa});
        const Fruit before = game->fruitList()[0];
        if (c.gapMs > 1400)
            script({kHsa});
        frame(1, c.gapMs);
        ASSERT_EQ(game->fruitList()[0].id, 1) << c.gapMs;
        const Fruit &after = game->fruitList()[0];
        const double vy = before.vy + 0.12 * c.steps;
        EXPECT_DOUBLE_EQ(after.vy, vy) << c.gapMs;
        EXPECT_DOUBLE_EQ(after.y, before.y + vy * c.steps) << c.gapMs;
        EXPECT_DOUBLE_EQ(after.x, before.x) << c.gapMs; // thrown straight up
    }
}

TEST_F(FruitGameTest, FlightTimeIsTheSameForAnyArenaHeight)
{
    // The slowest throw is missed 1.7 s after it left, the fastest 2.7 s: 106
    // and 170 motion steps to sink 40 px below where it started.
    struct Case {
        double vyDraw;
        int arena;
        int framesToMiss;
    };
    const Case cases[] = {{0.0, 500, 106}, {0.0, 280, 106}, {0.0, 1200, 106},
                          {1.0 - 1e-9, 500, 170}, {1.0 - 1e-9, 280, 170}};
    for (const Case &c : cases) {
        game->measureArena(c.arena);
        start("easy", "slow"); // 1750 ms between throws
        firstFrame({kKa, 0.5, 0.5, c.vyDraw});
        // Frame n runs 16 n ms after the game started. The second throw comes
        // with frame 111, the first more than 1750 ms after frame 1; it rises
        // slowly and is not missed before the end of the test.
        for (int n = 2; n < c.framesToMiss; ++n) {
            if (n == 111)
                script({kHsa});
            frame();
            ASSERT_EQ(game->lives(), 5) << "missed early at frame " << n << ", arena " << c.arena;
        }
        EXPECT_TRUE(ids().contains(1));
        frame();
        EXPECT_FALSE(ids().contains(1)) << c.arena;
        EXPECT_EQ(game->missed(), 1);
        EXPECT_EQ(game->lives(), 4);
        EXPECT_EQ((c.framesToMiss) * 16, c.vyDraw == 0.0 ? 1696 : 2720);
    }
}

TEST_F(FruitGameTest, ArenaHeightIsWholePixelsAndNeverBelow280)
{
    EXPECT_EQ(game->arenaHeight(), 500);
    game->measureArena(612.5);
    EXPECT_EQ(game->arenaHeight(), 613);
    game->measureArena(120);
    EXPECT_EQ(game->arenaHeight(), 280);
    start();
    EXPECT_EQ(game->arenaHeight(), 280); // kept from game to game
    firstFrame({kKa});
    EXPECT_DOUBLE_EQ(game->fruitList()[0].y, 300 - 5.88);
}

// --- misses and lives ------------------------------------------------------

TEST_F(FruitGameTest, SeveralMissesInOneFrameWithOneLifeLeftEndTheGame)
{
    start();
    firstFrame({kKa});
    for (int i = 0; i < 3; ++i)
        throwNow({kHsa});
    EXPECT_TRUE(key("u"));
    EXPECT_EQ(game->combo(), 1);

    // A lower arena moves the miss line above the three fruits left.
    game->measureArena(280);
    frame();
    EXPECT_EQ(game->missed(), 3);
    EXPECT_EQ(game->lives(), 2);
    EXPECT_EQ(game->combo(), 0);
    EXPECT_EQ(game->maxCombo(), 1);

    game->measureArena(900);
    throwNow({kHsa});
    frame();
    EXPECT_EQ(game->lives(), 2);
    game->measureArena(280);
    frame();
    EXPECT_EQ(game->lives(), 1);

    game->measureArena(900);
    for (int i = 0; i < 3; ++i)
        throwNow({kHsa});
    game->measureArena(280);
    frame();
    EXPECT_EQ(game->missed(), 7);
    EXPECT_EQ(game->lives(), 0);
    EXPECT_EQ(game->state(), FruitGame::State::Finished);
    EXPECT_EQ(game->resultTitle(), QStringLiteral("Game Over!"));
    EXPECT_EQ(game->sliced(), 1);

    // Nothing runs on after the end: no clock, no frames, no keys.
    // Only the slice effect's removal and the typed display's clear are pending.
    EXPECT_EQ(clock.activeCount(), 2);
    game->measureArena(900);
    throwNow({kHsa});
    const double y = game->fruitList()[0].y;
    frame(10);
    EXPECT_DOUBLE_EQ(game->fruitList()[0].y, y);
    EXPECT_FALSE(key("q"));
    EXPECT_EQ(game->fruitCount(), 1);
}

TEST_F(FruitGameTest, MissesApartInTheListAreAllRemovedAndTheRestKeepTheirOrder)
{
    start();
    firstFrame({kKa, 0.5, 0.5, 0.0}); // slow
    throwNow({kHsa, 0.5, 0.5, 1.0 - 1e-9}); // fast: far higher after a while
    throwNow({kKa, 0.5, 0.5, 0.0});
    throwNow({kHsa, 0.5, 0.5, 1.0 - 1e-9});
    throwNow({kKa, 0.5, 0.5, 0.0});
    frame(20);
    // The slow ones are near 425 px, the fast ones near 345 px: a 330 px arena
    // misses below 390 px.
    game->measureArena(330);
    frame();
    EXPECT_EQ(ids(), (QList<int>{2, 4}));
    EXPECT_EQ(game->missed(), 3);
    EXPECT_EQ(game->lives(), 2);
    auto *model = game->fruits();
    ASSERT_EQ(model->rowCount(), 2);
    const int idRole = model->roleNames().key("fruitId");
    EXPECT_EQ(model->index(0, 0).data(idRole).toInt(), 2);
    EXPECT_EQ(model->index(1, 0).data(idRole).toInt(), 4);
}

// --- keys ------------------------------------------------------------------

TEST_F(FruitGameTest, KeysAreOnlyTakenWhilePlayingAndModifiersAndEscapeAreLeftAlone)
{
    EXPECT_FALSE(key("u")); // menu
    start();
    firstFrame({kKa});
    for (const char *k : {"Escape", "Shift", "Control", "Alt", "Meta"}) {
        EXPECT_FALSE(key(k)) << k;
        EXPECT_EQ(game->typedDisplay(), QString()) << k;
    }
    EXPECT_EQ(game->fruitCount(), 1);
}

TEST_F(FruitGameTest, NamedKeysAreConsumedAndShownButMatchNothing)
{
    start();
    firstFrame({kKa});
    EXPECT_TRUE(key("u"));
    script({kKa});
    clock.advance(1400);
    frame();
    ASSERT_EQ(game->combo(), 1);
    for (const char *k : {"Enter", "Tab", "Backspace", "ArrowUp", "F5", " ", "`", "?"}) {
        EXPECT_TRUE(key(k)) << k;
        EXPECT_EQ(game->typedDisplay(), QString::fromLatin1(k)) << k;
    }
    // No mistake is counted and the combo stays.
    EXPECT_EQ(game->combo(), 1);
    EXPECT_EQ(game->score(), 10);
    EXPECT_EQ(game->fruitCount(), 1);
}

TEST_F(FruitGameTest, ShiftMattersAndThereIsNoCaseFolding)
{
    start("medium");
    firstFrame({kHsa});
    throwNow({kHa});
    EXPECT_TRUE(key("Q"));
    EXPECT_EQ(texts(), QStringList{kHsa});
    EXPECT_EQ(game->typedDisplay(), kHa);
    EXPECT_TRUE(key("Q")); // no second ၡ: nothing happens to ဆ
    EXPECT_EQ(texts(), QStringList{kHsa});
    EXPECT_TRUE(key("q"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(game->score(), 30);
    EXPECT_EQ(game->combo(), 2);
}

TEST_F(FruitGameTest, TheLowestFruitWithTheTextIsSlicedAndTheEarliestOnATie)
{
    start();
    firstFrame({kKa, 0.2, 0.5, 0.0}); // id 1, slow: stays lower
    throwNow({kKa, 0.4, 0.5, 0.9});   // id 2, fast
    throwNow({kHsa});                 // id 3
    frame(20);
    ASSERT_GT(game->fruitList()[0].y, game->fruitList()[1].y);
    const Fruit lower = game->fruitList()[0];
    EXPECT_TRUE(key("u"));
    EXPECT_EQ(ids(), (QList<int>{2, 3}));
    ASSERT_EQ(game->sliceEffectList().size(), 1u);
    EXPECT_EQ(game->sliceEffectList()[0].id, 1);
    EXPECT_EQ(game->sliceEffectList()[0].character, kKa);
    EXPECT_DOUBLE_EQ(game->sliceEffectList()[0].x, lower.x);
    EXPECT_DOUBLE_EQ(game->sliceEffectList()[0].y, lower.y);

    // Two thrown alike fly alike: the earlier one goes first. Fruit 3, thrown
    // earlier, has risen above them.
    throwNow({kHsa, 0.7});
    throwNow({kHsa, 0.3});
    frame();
    EXPECT_TRUE(key("q"));
    EXPECT_EQ(ids(), (QList<int>{2, 3, 5}));
    EXPECT_EQ(game->sliceEffectList().back().id, 2);
}

TEST_F(FruitGameTest, AFruitDriftedOutOfSightCanStillBeSliced)
{
    start();
    firstFrame({kKa, 1.0 - 1e-9, 1.0 - 1e-9, 1.0 - 1e-9});
    frame(20);
    ASSERT_GT(game->fruitList()[0].x, 100);
    EXPECT_TRUE(key("u"));
    EXPECT_EQ(game->fruitCount(), 0);
    EXPECT_EQ(game->sliced(), 1);
}

// --- composites typed unit by unit ---------------------------------------

TEST_F(FruitGameTest, EachTwoKeyCompositeIsSlicedByItsKeysInOrder)
{
    const std::pair<QString, std::pair<const char *, const char *>> cases[] = {
        {kKya, {"u", "s"}},
        {QStringLiteral("\u1000\u103D"), {"u", "G"}},
        {kKra, {"u", "j"}},
        {QStringLiteral("\u1015\u103C"), {"y", "j"}},
        {QStringLiteral("\u1000\u1060"), {"u", "F"}},
    };
    for (const auto &[text, keys] : cases) {
        start("hard");
        firstFrame({text});
        EXPECT_TRUE(key(keys.first));
        EXPECT_EQ(game->fruitCount(), 1) << keys.first;
        EXPECT_EQ(game->typedPrefix(), text.left(1));
        EXPECT_EQ(game->typedDisplay(), text.left(1));
        EXPECT_TRUE(key(keys.second));
        EXPECT_EQ(game->fruitCount(), 0) << keys.first << keys.second;
        EXPECT_EQ(game->score(), 20);
        EXPECT_EQ(game->combo(), 1);
        EXPECT_EQ(game->typedDisplay(), text);
        EXPECT_EQ(game->typedPrefix(), QString());
        ASSERT_EQ(game->sliceEffectList().size(), 1u);
        EXPECT_EQ(game->sliceEffectList()[0].character, text);
    }
}

TEST_F(FruitGameTest, ASingleKeySliceStillStartsACompositePrefix)
{
    start("hard");
    firstFrame({kKya});
    throwNow({kKa});
    EXPECT_TRUE(key("u")); // slices က, and က begins ကျ
    EXPECT_EQ(texts(), QStringList{kKya});
    EXPECT_EQ(game->typedPrefix(), kKa);
    EXPECT_TRUE(key("u")); // ကက begins nothing; က still does
    EXPECT_EQ(game->typedPrefix(), kKa);
    EXPECT_TRUE(key("s"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(game->sliced(), 2);
}

TEST_F(FruitGameTest, AKeyThatFitsNoFruitClearsThePrefix)
{
    for (const char *breaker : {"q", "Enter", " ", "k"}) {
        start("hard");
        firstFrame({kKya});
        EXPECT_TRUE(key("u"));
        ASSERT_EQ(game->typedPrefix(), kKa);
        EXPECT_TRUE(key(breaker));
        EXPECT_EQ(game->typedPrefix(), QString()) << breaker;
        EXPECT_TRUE(key("s")); // ျ alone slices nothing
        EXPECT_EQ(game->fruitCount(), 1) << breaker;
        EXPECT_EQ(game->typedDisplay(), QStringLiteral("\u103B"));
    }
}

TEST_F(FruitGameTest, PrefixOutlivesTheTypedDisplayAndPicksTheLowestComposite)
{
    start("hard");
    firstFrame({kKra, 0.3, 0.5, 0.0}); // slow: lower
    throwNow({kKra, 0.6, 0.5, 0.9});
    throwNow({kKya});
    frame(10);
    EXPECT_TRUE(key("u"));
    clock.advance(1000); // the display has cleared; the prefix has not
    EXPECT_EQ(game->typedDisplay(), QString());
    EXPECT_TRUE(key("j"));
    EXPECT_EQ(ids(), (QList<int>{2, 3}));
    // ကြ is done, and the remaining fruits start with neither ကြ nor ြ.
    EXPECT_EQ(game->typedPrefix(), QString());
}

TEST_F(FruitGameTest, ThreeUnitCompositeBySingleKeyOrUnitByUnit)
{
    start("hard");
    firstFrame({kDee});
    throwNow({kDee});
    EXPECT_TRUE(key(":"));
    EXPECT_EQ(game->fruitCount(), 1);
    EXPECT_TRUE(key("K"));
    EXPECT_TRUE(key("D"));
    EXPECT_EQ(game->typedPrefix(), QStringLiteral("\u1012\u102E"));
    EXPECT_EQ(game->fruitCount(), 1);
    EXPECT_TRUE(key(";"));
    EXPECT_EQ(game->fruitCount(), 0);
    EXPECT_EQ(game->typedDisplay(), kDee);
}

// --- timers ----------------------------------------------------------------

TEST_F(FruitGameTest, TypedDisplayClears300MsAfterTheLastPress)
{
    start();
    firstFrame({kKa});
    key("q");
    clock.advance(299);
    EXPECT_EQ(game->typedDisplay(), kHsa);
    clock.advance(1);
    EXPECT_EQ(game->typedDisplay(), QString());

    key("q");
    clock.advance(200);
    key("Enter"); // restarts the 300 ms
    clock.advance(200);
    EXPECT_EQ(game->typedDisplay(), QStringLiteral("Enter"));
    clock.advance(100);
    EXPECT_EQ(game->typedDisplay(), QString());
}

TEST_F(FruitGameTest, EachSliceEffectLives600MsOnItsOwnTimer)
{
    start();
    firstFrame({kKa});
    throwNow({kKa});
    throwNow({kKa});
    key("u");
    clock.advance(250);
    key("u");
    ASSERT_EQ(game->sliceEffectList().size(), 2u);
    clock.advance(349);
    EXPECT_EQ(game->sliceEffectList().size(), 2u);
    clock.advance(1);
    ASSERT_EQ(game->sliceEffectList().size(), 1u);
    EXPECT_EQ(game->sliceEffectList()[0].id, 2);
    clock.advance(250);
    EXPECT_TRUE(game->sliceEffectList().empty());
}

TEST_F(FruitGameTest, ANewGameCancelsPendingEffectsAndTheTypedClear)
{
    start();
    firstFrame({kKa});
    throwNow({kKa});
    key("u");
    key("u");
    EXPECT_EQ(clock.activeCount(), 4); // game clock, typed clear, two effects

    start();
    EXPECT_EQ(clock.activeCount(), 1); // only the new game's clock
    EXPECT_TRUE(game->sliceEffectList().empty());
    EXPECT_EQ(game->fruitCount(), 0);
    EXPECT_EQ(game->typedDisplay(), QString());
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(game->typedPrefix(), QString());

    // Ids count from 1 again.
    firstFrame({kKa});
    EXPECT_EQ(game->fruitList()[0].id, 1);
    key("u");
    EXPECT_EQ(game->sliceEffectList()[0].id, 1);
}

TEST_F(FruitGameTest, DestroyingTheGameCancelsEveryTimer)
{
    start();
    firstFrame({kKa});
    key("u");
    ASSERT_EQ(clock.activeCount(), 3);
    game.reset();
    EXPECT_EQ(clock.activeCount(), 0);
    clock.advance(5000); // nothing left to call into the dead game
}

TEST_F(FruitGameTest, ClockEndsTheGameAfter60TicksWithTimesUp)
{
    start();
    firstFrame({kKa});
    key("u");
    EXPECT_EQ(game->timeLeft(), 60);
    EXPECT_EQ(game->timePercent(), 100);
    clock.advance(1000 - 16);
    EXPECT_EQ(game->timeLeft(), 59);
    EXPECT_EQ(game->timePercent(), 98);
    clock.advance(29'000);
    EXPECT_EQ(game->timeLeft(), 30);
    EXPECT_EQ(game->timePercent(), 50);
    clock.advance(29'000);
    EXPECT_EQ(game->timeLeft(), 1);
    EXPECT_EQ(game->state(), FruitGame::State::Playing);
    clock.advance(1000);
    EXPECT_EQ(game->timeLeft(), 0);
    EXPECT_EQ(game->state(), FruitGame::State::Finished);
    EXPECT_EQ(game->resultTitle(), QStringLiteral("Time's Up!"));
    EXPECT_EQ(clock.activeCount(), 0);
    EXPECT_EQ(game->sliced(), 1);

    // Settings go back to the menu with the choices kept; Play Again replays them.
    game->selectDifficulty(QStringLiteral("medium"));
    game->openMenu();
    EXPECT_EQ(game->state(), FruitGame::State::Menu);
    EXPECT_EQ(game->difficulty(), QStringLiteral("medium"));
    game->startGame();
    EXPECT_EQ(game->state(), FruitGame::State::Playing);
    EXPECT_EQ(game->timeLeft(), 60);
    EXPECT_EQ(game->lives(), 5);
}

TEST_F(FruitGameTest, TimeFigureAndBarChangeColourAtTheirOwnThresholds)
{
    start();
    firstFrame({kKa});
    struct Step {
        int timeLeft;
        bool low;
        TimeLevel::Level level;
    };
    using namespace TimeLevel;
    // The bar goes by per cent (above 30, above 10), the figure by seconds.
    const Step steps[] = {{19, false, Normal}, {18, false, Low}, {11, false, Low}, {10, true, Low},
                          {7, true, Low},      {6, true, Critical}, {1, true, Critical}};
    EXPECT_EQ(game->timeLevel(), Normal);
    EXPECT_FALSE(game->timeLow());
    for (const Step &s : steps) {
        clock.advance(qint64(game->timeLeft() - s.timeLeft) * 1000);
        ASSERT_EQ(game->timeLeft(), s.timeLeft);
        EXPECT_EQ(game->timeLow(), s.low) << s.timeLeft;
        EXPECT_EQ(game->timeLevel(), s.level) << s.timeLeft;
    }
}

TEST_F(FruitGameTest, TheComboBadgeShowsFromThreeAndTheComboTurnsHotFromFive)
{
    start();
    firstFrame({kHsa});
    for (int i = 0; i < 5; ++i)
        throwNow({kHsa});
    EXPECT_FALSE(game->comboBadgeShown());
    EXPECT_FALSE(game->comboHot());
    for (int combo = 1; combo <= 6; ++combo) {
        ASSERT_TRUE(key("q"));
        ASSERT_EQ(game->combo(), combo);
        EXPECT_EQ(game->comboBadgeShown(), combo >= 3) << combo;
        EXPECT_EQ(game->comboHot(), combo >= 5) << combo;
    }
    EXPECT_EQ(game->maxLives(), 5);
}

TEST_F(FruitGameTest, StarsArePlacedOnceFromTheFirstDraws)
{
    ASSERT_EQ(game->starPoints().size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_DOUBLE_EQ(game->starPoints()[std::size_t(i)].x(), (2 * i) / 100.0 * 100);
        EXPECT_DOUBLE_EQ(game->starPoints()[std::size_t(i)].y(), (2 * i + 1) / 100.0 * 100);
    }
    EXPECT_EQ(random.used(), 60);
    start();
    start();
    EXPECT_EQ(random.used(), 60);
    EXPECT_EQ(game->stars().size(), 30);
}

// --- the finished round, for the learner's progress -----------------------

TEST_F(FruitGameTest, EveryGamePlayedToItsEndIsHandedOnOnce)
{
    // One game, round after round, as Play Again plays them.
    const struct {
        const char *name;
        const char *difficulty;
        const char *speed;
        std::function<void()> play; // from the start to the end
        ExpectedRound round;
    } cases[] = {
        {"time up", "hard", "fast",
         [this] {
             firstFrame({kKa});
             key("u"); // 20 points on Hard
             key("q"); // fits no fruit
             // The menu's choice is for the next game, not this one.
             game->selectDifficulty(QStringLiteral("medium"));
             clock.advance(60'000 - 16);
         },
         // Best scores are kept per difficulty, whatever the speed.
         {QStringLiteral("fruit"), QStringLiteral("hard"), 20, 60'000,
          {{QStringLiteral("score"), 20}, {QStringLiteral("maxCombo"), 1},
           {QStringLiteral("sliced"), 1}, {QStringLiteral("missed"), 0}}}},
        {"last life", "easy", "slow",
         [this] {
             // As in SeveralMissesInOneFrameWithOneLifeLeftEndTheGame: a low
             // arena puts the miss line above all five.
             firstFrame({kHsa});
             for (int i = 0; i < 4; ++i)
                 throwNow({kHsa});
             game->measureArena(280);
             frame();
         },
         {QStringLiteral("fruit"), QStringLiteral("easy"), 0, 32,
          {{QStringLiteral("score"), 0}, {QStringLiteral("maxCombo"), 0},
           {QStringLiteral("sliced"), 0}, {QStringLiteral("missed"), 5}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        start(c.difficulty, c.speed);
        QSignalSpy rounds(game.get(), &FruitGame::roundFinished);
        c.play();
        ASSERT_EQ(game->state(), FruitGame::State::Finished);
        // Nothing after the end hands it on again.
        clock.advance(5'000);
        frame();
        key("u");
        game->openMenu();
        tavimora::test::expectOneRound(rounds, c.round);
        EXPECT_EQ(random.remaining(), 0);
    }
}

TEST_F(FruitGameTest, AGameLeftMidWayIsNotHandedOn)
{
    QSignalSpy rounds(game.get(), &FruitGame::roundFinished);
    start();
    firstFrame({kKa});
    clock.advance(30'000);
    start(); // Play Again mid-game: the game under way is dropped
    clock.advance(59'999);
    EXPECT_EQ(rounds.count(), 0);
    clock.advance(1);
    tavimora::test::expectOneRound(rounds, {QStringLiteral("fruit"), QStringLiteral("easy"), 0, 60'000,
                                            {{QStringLiteral("score"), 0}, {QStringLiteral("maxCombo"), 0},
                                             {QStringLiteral("sliced"), 0}, {QStringLiteral("missed"), 0}}});

    // A screen closed mid-game takes its game with it, unrecorded.
    start();
    int closedRounds = 0;
    QObject::connect(game.get(), &FruitGame::roundFinished, [&] { ++closedRounds; });
    clock.advance(30'000);
    fruitsTester.reset();
    effectsTester.reset();
    game.reset();
    clock.advance(60'000);
    EXPECT_EQ(closedRounds, 0);
}
