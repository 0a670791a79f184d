#include "games/bird/bird_game.h"
#include "games/strip/game_keyboard_strip.h"

#include "fake_scheduler.h"
#include "round_checks.h"
#include "scripted_random.h"

#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace tavimora;
using tavimora::test::ExpectedRound;
using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;

namespace {

const QString kQ = QStringLiteral("\u1006"); // q
const QString kW = QStringLiteral("\u1010"); // w
const QString kE = QStringLiteral("\u1014"); // e

// The draw that picks entry `i` of a pool of `n`.
double pickDraw(int i, int n)
{
    return (i + 0.5) / n;
}

class BirdGameTest : public ::testing::Test {
protected:
    FakeScheduler clock;
    ScriptedRandom random;
    BirdGame game{&clock, &random};

    // One bird's draws on Easy: character (pool index), top, speed, colour.
    void scriptBird(int poolIndex, double yDraw = 0, double speedDraw = 0, double colorDraw = 0)
    {
        random.push({pickDraw(poolIndex, 16), yDraw, speedDraw, colorDraw});
    }

    // Advances the clock by `ms` and draws one frame there.
    void frame(qint64 ms)
    {
        clock.advance(ms);
        game.advanceFrame(double(clock.nowMs()));
    }

    // Frames every `stepMs` until `untilMs` on the game's clock.
    void framesUntil(qint64 untilMs, qint64 stepMs = 50)
    {
        while (clock.nowMs() + stepMs <= untilMs)
            frame(stepMs);
    }

    const std::vector<Bird> &birds() const { return game.birds()->birds(); }

    QStringList birdChars() const
    {
        QStringList out;
        for (const Bird &b : birds())
            out << b.character;
        return out;
    }

    const Bird *birdWithId(int id) const
    {
        for (const Bird &b : birds()) {
            if (b.id == id)
                return &b;
        }
        return nullptr;
    }
};

} // namespace

TEST(BirdPools, BuiltFromTheKeyListsInOrder)
{
    // The hard pool in order; easy and medium are its first 16 and 31 texts.
    const char16_t *const expected[] = {
        u"\u1006", u"\u1010", u"\u1014", u"\u1019", u"\u1021", u"\u1015", u"\u1000", u"\u1004",
        u"\u101E", u"\u1005", u"\u1016", u"\u1011", u"\u1001", u"\u101C", u"\u1018", u"\u100A",
        u"\u1012\u103A", u"\u103B", u"\u102D", u"\u103A", u"\u102B", u"\u1037", u"\u103C", u"\u102F",
        u"\u1030", u"\u1038", u"\u104A", u"\u101A", u"\u1063\u103A", u"\u101F", u"\u105C",
        u"\u1041", u"\u1042", u"\u1043", u"\u1044", u"\u1045", u"\u1046", u"\u1047", u"\u1048",
        u"\u1049", u"\u1040", u"\u1065\u103A",
    };
    const auto &easy = birdPool(QStringLiteral("easy"));
    const auto &medium = birdPool(QStringLiteral("medium"));
    const auto &hard = birdPool(QStringLiteral("hard"));
    ASSERT_EQ(easy.size(), 16u);
    ASSERT_EQ(medium.size(), 31u);
    ASSERT_EQ(hard.size(), 42u);
    for (std::size_t i = 0; i < hard.size(); ++i) {
        const QString want = QString::fromUtf16(expected[i]);
        EXPECT_EQ(hard[i], want) << "entry " << i + 1;
        if (i < 31) {
            EXPECT_EQ(medium[i], want) << "entry " << i + 1;
        }
        if (i < 16) {
            EXPECT_EQ(easy[i], want) << "entry " << i + 1;
        }
    }
    // Every unit the strip can light, and nothing else.
    const auto &units = stripUnshiftedUnits();
    EXPECT_EQ(QSet<QString>(hard.begin(), hard.end()), QSet<QString>(units.begin(), units.end()));
    EXPECT_TRUE(birdPool(QStringLiteral("extreme")).empty());
}

TEST(BirdDifficulties, Table)
{
    const auto &t = birdDifficulties();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_STREQ(t[0].label, "Easy");
    EXPECT_EQ(t[0].spawnMs, 1500);
    EXPECT_EQ(t[1].spawnMs, 1050);
    EXPECT_EQ(t[1].speedMin, 95);
    EXPECT_EQ(t[2].spawnMs, 780);
    EXPECT_EQ(t[2].speedMax, 170);
}

TEST_F(BirdGameTest, OpensOnTheMenuWithTheInitialStatus)
{
    EXPECT_EQ(game.difficulty(), QStringLiteral("easy"));
    const ArenaStatus status = game.status();
    EXPECT_EQ(status.gameState, ArenaGame::GameState::Menu);
    EXPECT_EQ(status.timeLeft, 60);
    EXPECT_EQ(status.timerPercent, 100);
    EXPECT_EQ(status.timeLevel, TimeLevel::Normal);
    EXPECT_EQ(status.score, 0);
    EXPECT_EQ(status.combo, 0);
    EXPECT_EQ(status.lives, 5);
    EXPECT_EQ(status.maxLives, 5);
    EXPECT_EQ(status.nextTarget, QString());
    EXPECT_FALSE(status.hasFeedback);
    EXPECT_EQ(status.missed, 0);
    EXPECT_EQ(game.arenaWidth(), 1100);
    EXPECT_EQ(game.arenaHeight(), 370);

    // Nothing runs before a start.
    EXPECT_FALSE(game.handleKey(QStringLiteral("q")));
    game.advanceFrame(5000);
    EXPECT_EQ(game.birds()->count(), 0);
    EXPECT_EQ(clock.activeCount(), 0);
}

TEST_F(BirdGameTest, FirstTickGivesBirthThenOnePerSpawnInterval)
{
    game.start();
    EXPECT_EQ(game.gameState(), ArenaGame::GameState::Playing);
    scriptBird(2, 0.5, 0.4, pickDraw(3, 6));
    frame(0);
    ASSERT_EQ(birds().size(), 1u);
    const Bird &b = birds()[0];
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(b.character, kE);
    EXPECT_DOUBLE_EQ(b.x, 1190);            // 1100 + 90, not moved yet
    EXPECT_DOUBLE_EQ(b.y, 8 + 0.5 * 186);   // top limit 370 - 176
    EXPECT_DOUBLE_EQ(b.speed, 70 + 0.4 * 25);
    EXPECT_EQ(b.color, 3);
    EXPECT_EQ(game.nextTargetChar(), kE);

    framesUntil(1450);
    EXPECT_EQ(birds().size(), 1u);
    scriptBird(0);
    frame(50); // 1500 ms: the second bird, which also moves in its birth tick
    ASSERT_EQ(birds().size(), 2u);
    EXPECT_EQ(birds()[1].id, 2);
    EXPECT_DOUBLE_EQ(birds()[1].x, 1190 - 70 * 0.05);

    // Late frames: the next birth waits for a tick at least 1500 ms after the last.
    frame(1490);
    EXPECT_EQ(birds().size(), 2u);
    scriptBird(1);
    frame(30);
    EXPECT_EQ(birds().size(), 3u);
    EXPECT_EQ(random.remaining(), 0);
}

TEST_F(BirdGameTest, NewBirdNeverCarriesTheNextTargetButMayRepeatOthers)
{
    game.start();
    scriptBird(1); // w: the bird nearest the left edge for the whole test
    frame(0);
    scriptBird(0, 0, 0.9);
    framesUntil(1500); // q, faster but far behind
    ASSERT_EQ(game.nextTargetChar(), kW);

    // Two draws repeat the target and are drawn again; q may repeat.
    random.push({pickDraw(1, 16), pickDraw(1, 16), pickDraw(0, 16), 0, 0, 0});
    framesUntil(3000);
    EXPECT_EQ(birdChars(), (QStringList{kW, kQ, kQ}));
    EXPECT_EQ(random.remaining(), 0);
}

TEST_F(BirdGameTest, KeyTakesTheNearestMatchingBirdAndTheOtherBecomesNext)
{
    game.start();
    scriptBird(1); // w, speed 70
    frame(0);
    scriptBird(0); // q
    framesUntil(1500);
    scriptBird(0); // q again, behind the first q
    framesUntil(3000);
    ASSERT_EQ(birdChars(), (QStringList{kW, kQ, kQ}));

    EXPECT_TRUE(game.handleKey(QStringLiteral("q")));
    ASSERT_EQ(birds().size(), 2u);
    EXPECT_EQ(birds()[0].id, 1);
    EXPECT_EQ(birds()[1].id, 3); // bird 2 was nearer the left edge
    EXPECT_EQ(game.nextTargetChar(), kW);

    EXPECT_TRUE(game.handleKey(QStringLiteral("w")));
    EXPECT_EQ(game.nextTargetChar(), kQ); // the remaining q is now the nearest
    EXPECT_EQ(game.score(), 22);
    EXPECT_EQ(game.combo(), 2);
}

TEST_F(BirdGameTest, NextTargetIsTheSmallestXNotTheOldest)
{
    game.start();
    scriptBird(0, 0, 0); // q at 70 px/s
    frame(0);
    scriptBird(1, 0, 0.99); // w at ~95 px/s, born 1.5 s later
    framesUntil(1500);
    EXPECT_EQ(game.nextTargetChar(), kQ);
    // The fast bird overtakes: 1190 - 70 t vs 1190 - 94.75 (t - 1.45).
    for (int i = 2; i < 5; ++i)
        scriptBird(i);
    framesUntil(7000);
    EXPECT_LT(birdWithId(2)->x, birdWithId(1)->x);
    EXPECT_EQ(game.nextTargetChar(), kW);
}

TEST_F(BirdGameTest, KeyTokensAndIgnoredKeys)
{
    game.start();
    scriptBird(0); // q
    frame(0);

    for (const char *key : {"Shift", "Control", "Alt", "Meta", "Tab", "Escape", "Enter", "Backspace",
                            "ArrowLeft", "ArrowUp", "F5", "CapsLock"}) {
        EXPECT_FALSE(game.handleKey(QString::fromLatin1(key))) << key;
    }
    EXPECT_EQ(game.mistakes(), 0);
    EXPECT_TRUE(game.typedFeedback().isEmpty());
    EXPECT_EQ(birds().size(), 1u);

    // Shift or Caps Lock: "Q" types q's letter, and the strip key token is "q".
    EXPECT_TRUE(game.handleKey(QStringLiteral("Q")));
    EXPECT_EQ(game.score(), 10);
    QVariantMap fb = game.typedFeedback();
    EXPECT_EQ(fb.value(QStringLiteral("keyToken")).toString(), QStringLiteral("q"));
    EXPECT_EQ(fb.value(QStringLiteral("mappedChar")).toString(), kQ);
    EXPECT_TRUE(fb.value(QStringLiteral("matched")).toBool());
    EXPECT_TRUE(birds().empty());
    EXPECT_EQ(game.nextTargetChar(), QString());
}

TEST_F(BirdGameTest, MistakesResetTheComboAndKeepTheBirds)
{
    game.start();
    scriptBird(0); // q
    frame(0);
    scriptBird(1); // w
    frame(1500);
    ASSERT_TRUE(game.handleKey(QStringLiteral("q")));
    ASSERT_EQ(game.combo(), 1);

    struct Case {
        QString key;
        QString mapped;
    };
    const Case cases[] = {
        {QStringLiteral(" "), QStringLiteral(" ")},       // Space maps to itself
        {QStringLiteral("7"), QStringLiteral("\u1047")},  // digits are not on Easy balloons
        {QStringLiteral("!"), QStringLiteral("!")},       // shifted symbols
        {QStringLiteral(":"), QStringLiteral("\u1012\u102E\u1038")},
        {QStringLiteral("W"), QStringLiteral("\u1010")}, // folded: w's letter, but...
    };
    int mistakes = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const bool hit = c.key == QLatin1String("W");
        EXPECT_TRUE(game.handleKey(c.key));
        const QVariantMap fb = game.typedFeedback();
        EXPECT_EQ(fb.value(QStringLiteral("mappedChar")).toString(), c.mapped);
        EXPECT_EQ(fb.value(QStringLiteral("matched")).toBool(), hit);
        if (!hit) {
            ++mistakes;
            EXPECT_EQ(game.combo(), 0);
            EXPECT_EQ(birds().size(), 1u);
        }
        EXPECT_EQ(game.mistakes(), mistakes);
    }
    // ...and after the mistakes the combo starts again at 1: 10 points.
    EXPECT_EQ(game.score(), 20);
    EXPECT_EQ(game.bestCombo(), 1);

    // A press with no bird on screen is a mistake too.
    EXPECT_TRUE(birds().empty());
    EXPECT_TRUE(game.handleKey(QStringLiteral("q")));
    EXPECT_EQ(game.mistakes(), mistakes + 1);
    EXPECT_EQ(game.combo(), 0);
}

TEST_F(BirdGameTest, ComboScoringCapsAtThirtyFromTheEleventhHit)
{
    game.start();
    for (int i = 0; i < 13; ++i) {
        scriptBird(i);
        frame(i == 0 ? 0 : 1500);
    }
    ASSERT_EQ(birds().size(), 13u);
    const char *keys = "qwertyuiopzxc";
    const int points[] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 30, 30};
    int score = 0;
    for (int i = 0; i < 13; ++i) {
        ASSERT_TRUE(game.handleKey(QString(QLatin1Char(keys[i]))));
        score += points[i];
        EXPECT_EQ(game.score(), score) << "hit " << i + 1;
        EXPECT_EQ(game.combo(), i + 1);
    }
    EXPECT_EQ(game.bestCombo(), 13);
    EXPECT_TRUE(game.handleKey(QStringLiteral("q"))); // nothing left: a mistake
    EXPECT_EQ(game.combo(), 0);
    EXPECT_EQ(game.bestCombo(), 13);
}

TEST_F(BirdGameTest, TypedFeedbackClears280MsAfterTheLastPress)
{
    game.start();
    QSignalSpy status(&game, &BirdGame::statusChanged);
    game.handleKey(QStringLiteral("q"));
    EXPECT_FALSE(game.typedFeedback().isEmpty());
    EXPECT_TRUE(game.status().hasFeedback);
    EXPECT_GT(status.count(), 0);

    clock.advance(200);
    game.handleKey(QStringLiteral("w")); // restarts the 280 ms
    clock.advance(279);
    EXPECT_EQ(game.typedFeedback().value(QStringLiteral("keyToken")).toString(), QStringLiteral("w"));
    clock.advance(1);
    EXPECT_TRUE(game.typedFeedback().isEmpty());
    EXPECT_FALSE(game.status().hasFeedback);
}

TEST_F(BirdGameTest, BirdBornAt1190WithSpeed70CrossesTheExitLineAfter18point6Seconds)
{
    game.start();
    scriptBird(0, 0, 0); // q, speed 70
    frame(0);
    for (int i = 1; i <= 12; ++i)
        scriptBird(i, 0, 0); // later birds, as slow and so far behind
    framesUntil(18600);
    ASSERT_NE(birdWithId(1), nullptr);
    EXPECT_DOUBLE_EQ(birdWithId(1)->x, -112); // on the line, not past it
    EXPECT_EQ(game.lives(), 5);

    ASSERT_TRUE(game.handleKey(QStringLiteral("w"))); // bird 2: combo 1
    ASSERT_EQ(game.combo(), 1);
    frame(50);
    EXPECT_EQ(birdWithId(1), nullptr);
    EXPECT_EQ(game.lives(), 4);
    EXPECT_EQ(game.missedBirds(), 1);
    EXPECT_EQ(game.combo(), 0);
    EXPECT_EQ(game.gameState(), ArenaGame::GameState::Playing);
}

TEST_F(BirdGameTest, LongPauseMovesBirdsByATenthOfASecondOnly)
{
    game.start();
    scriptBird(0, 0, 0); // 70 px/s
    frame(0);
    frame(1000);
    EXPECT_DOUBLE_EQ(birds()[0].x, 1190 - 7); // a 1 s step is capped too
    scriptBird(1, 0, 0);
    frame(5000); // stalled window; the birth is due as well
    ASSERT_EQ(birds().size(), 2u);
    EXPECT_DOUBLE_EQ(birds()[0].x, 1190 - 14);
    EXPECT_DOUBLE_EQ(birds()[1].x, 1190 - 7); // born this tick, moved this tick
}

TEST_F(BirdGameTest, TwoEscapesInOneTickWithOneHeartLeftEndTheGame)
{
    game.start();
    // Birds 1-4 fly fast and escape one by one (13.7 s to 18.2 s). Bird 5
    // (70 px/s, born at 6 s) and bird 6 (76 px/s, born at 7.5 s) both cross the
    // exit line between the frames at 24.55 s and 24.60 s. Later birds are slow.
    for (int i = 0; i < 17; ++i) {
        const double speed = i < 4 ? 0.999 : (i == 5 ? 0.24 : 0.0);
        scriptBird(i % 16, 0, speed);
    }
    frame(0);
    framesUntil(18500);
    EXPECT_EQ(game.lives(), 1);
    EXPECT_EQ(game.missedBirds(), 4);
    framesUntil(24550);
    EXPECT_EQ(game.lives(), 1);
    ASSERT_NE(birdWithId(5), nullptr);
    ASSERT_NE(birdWithId(6), nullptr);

    QSignalSpy state(&game, &BirdGame::gameStateChanged);
    frame(50);
    EXPECT_EQ(game.lives(), 0);
    EXPECT_EQ(game.missedBirds(), 6);
    EXPECT_EQ(game.gameState(), ArenaGame::GameState::Finished);
    EXPECT_EQ(game.resultTitle(), QStringLiteral("Game Over!"));
    EXPECT_EQ(state.count(), 1);

    // Everything stops: the clock, the frames and the keys.
    const int timeLeft = game.timeLeft();
    clock.advance(5000);
    EXPECT_EQ(game.timeLeft(), timeLeft);
    const double x = birds().front().x;
    game.advanceFrame(double(clock.nowMs()));
    EXPECT_EQ(birds().front().x, x);
    EXPECT_FALSE(game.handleKey(QStringLiteral("q")));
    EXPECT_EQ(random.remaining(), 0);
}

TEST_F(BirdGameTest, ClockRunsSixtyTicksThenTimeIsUp)
{
    game.start();
    clock.advance(42000);
    EXPECT_EQ(game.timeLeft(), 18);
    EXPECT_EQ(game.timerPercent(), 30);
    EXPECT_EQ(game.timeLevel(), TimeLevel::Low);
    clock.advance(11000);
    EXPECT_EQ(game.timeLeft(), 7);
    EXPECT_EQ(game.timerPercent(), 12);
    clock.advance(6000);
    EXPECT_EQ(game.timeLeft(), 1);
    EXPECT_EQ(game.gameState(), ArenaGame::GameState::Playing);
    clock.advance(999);
    EXPECT_EQ(game.gameState(), ArenaGame::GameState::Playing);
    clock.advance(1);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_EQ(game.timerPercent(), 0);
    EXPECT_EQ(game.timeLevel(), TimeLevel::Critical);
    EXPECT_EQ(game.gameState(), ArenaGame::GameState::Finished);
    EXPECT_EQ(game.resultTitle(), QStringLiteral("Time Up!"));
    EXPECT_EQ(game.status().timeLeft, 0);
    EXPECT_EQ(clock.activeCount(), 0);
}

TEST_F(BirdGameTest, PlayAgainAndSettingsKeepTheDifficulty)
{
    game.setDifficulty(QStringLiteral("hard"));
    game.setDifficulty(QStringLiteral("impossible")); // ignored
    EXPECT_EQ(game.difficulty(), QStringLiteral("hard"));
    game.start();
    random.push({pickDraw(41, 42), 0, 0, 0});
    frame(0);
    EXPECT_EQ(birds()[0].character, QStringLiteral("\u1065\u103A"));
    EXPECT_DOUBLE_EQ(birds()[0].speed, 125);
    EXPECT_TRUE(game.handleKey(QStringLiteral("m")));
    game.handleKey(QStringLiteral("z")); // a mistake
    clock.advance(60000);
    ASSERT_EQ(game.gameState(), ArenaGame::GameState::Finished);

    // The result keeps the last game's values until the next start.
    game.showMenu();
    EXPECT_EQ(game.gameState(), ArenaGame::GameState::Menu);
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_EQ(game.difficulty(), QStringLiteral("hard"));

    game.start();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.mistakes(), 0);
    EXPECT_EQ(game.timeLeft(), 60);
    EXPECT_EQ(game.lives(), 5);
    EXPECT_TRUE(birds().empty());
    random.push({0, 0, 0, 0});
    frame(0);
    EXPECT_EQ(birds()[0].id, 1); // ids count from 1 again
}

TEST_F(BirdGameTest, ArenaMeasurementAndResizingDuringPlay)
{
    game.measureArena(300.4, 90);
    EXPECT_EQ(game.arenaWidth(), 640);
    EXPECT_EQ(game.arenaHeight(), 180);
    // A runaway layout's size is held to int's range, never overflowing it.
    game.measureArena(1e15, 1e300);
    EXPECT_EQ(game.arenaWidth(), 1'000'000'000);
    EXPECT_EQ(game.arenaHeight(), 1'000'000'000);
    game.measureArena(1023.5, 250.4);
    EXPECT_EQ(game.arenaWidth(), 1024);
    EXPECT_EQ(game.arenaHeight(), 250);

    game.start();
    scriptBird(0, 1.0 - 1e-9);
    frame(0);
    EXPECT_DOUBLE_EQ(birds()[0].x, 1114);
    EXPECT_NEAR(birds()[0].y, 74, 1e-6); // top limit 250 - 176

    game.measureArena(800, 180);
    EXPECT_DOUBLE_EQ(birds()[0].x, 1114); // flying birds keep their places
    scriptBird(1, 0.999);
    frame(1500);
    EXPECT_DOUBLE_EQ(birds()[1].x, 800 + 90 - 7);
    EXPECT_NEAR(birds()[1].y, 8 + 0.999 * 4, 1e-9); // top limit max(12, 4)

    // The last measured size stays for the next game.
    clock.advance(60000);
    game.start();
    EXPECT_EQ(game.arenaWidth(), 800);
}

// The finished round, for the learner's progress.

TEST_F(BirdGameTest, EveryRoundPlayedToItsEndIsHandedOnOnce)
{
    // One game, round after round, as Play Again plays them.
    const struct {
        const char *name;
        QString difficulty;
        std::function<void()> play; // from the start to the end
        ExpectedRound round;
    } cases[] = {
        {"last heart", QStringLiteral("easy"),
         [this] {
             // As in TwoEscapesInOneTickWithOneHeartLeftEndTheGame: the
             // fifth and sixth birds get out together at 24.6 s.
             const qint64 t0 = clock.nowMs();
             for (int i = 0; i < 17; ++i)
                 scriptBird(i % 16, 0, i < 4 ? 0.999 : (i == 5 ? 0.24 : 0.0));
             frame(0);
             framesUntil(t0 + 24'600);
         },
         {QStringLiteral("bird"), QStringLiteral("easy"), 0, 24'600,
          {{QStringLiteral("score"), 0}, {QStringLiteral("bestCombo"), 0},
           {QStringLiteral("missedBirds"), 6}, {QStringLiteral("mistakes"), 0}}}},
        {"time up", QStringLiteral("hard"),
         [this] {
             random.push({pickDraw(41, 42), 0, 0, 0});
             frame(0);
             game.handleKey(QStringLiteral("m")); // 10 points
             game.handleKey(QStringLiteral("z")); // a mistake
             // The menu's choice is for the next round, not this one.
             game.setDifficulty(QStringLiteral("medium"));
             clock.advance(60'000);
         },
         {QStringLiteral("bird"), QStringLiteral("hard"), 10, 60'000,
          {{QStringLiteral("score"), 10}, {QStringLiteral("bestCombo"), 1},
           {QStringLiteral("missedBirds"), 0}, {QStringLiteral("mistakes"), 1}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        game.setDifficulty(c.difficulty);
        game.start();
        QSignalSpy rounds(&game, &BirdGame::roundFinished);
        c.play();
        ASSERT_EQ(game.gameState(), ArenaGame::GameState::Finished);
        // Nothing after the end hands it on again.
        clock.advance(5'000);
        game.advanceFrame(double(clock.nowMs()));
        game.handleKey(QStringLiteral("q"));
        game.showMenu();
        tavimora::test::expectOneRound(rounds, c.round);
        EXPECT_EQ(random.remaining(), 0);
    }
}

TEST_F(BirdGameTest, ARoundLeftMidWayIsNotHandedOn)
{
    QSignalSpy rounds(&game, &BirdGame::roundFinished);
    game.start();
    clock.advance(30'000);
    game.start(); // Play Again mid-round: the round under way is dropped
    clock.advance(59'999);
    EXPECT_EQ(rounds.count(), 0);
    clock.advance(1);
    tavimora::test::expectOneRound(rounds, {QStringLiteral("bird"), QStringLiteral("easy"), 0, 60'000,
                                            {{QStringLiteral("score"), 0}, {QStringLiteral("bestCombo"), 0},
                                             {QStringLiteral("missedBirds"), 0},
                                             {QStringLiteral("mistakes"), 0}}});

    // A screen closed mid-round takes its game with it, unrecorded.
    int closedRounds = 0;
    {
        BirdGame closed(&clock, &random);
        QObject::connect(&closed, &BirdGame::roundFinished, [&] { ++closedRounds; });
        closed.start();
        clock.advance(30'000);
    }
    clock.advance(60'000);
    EXPECT_EQ(closedRounds, 0);
}
