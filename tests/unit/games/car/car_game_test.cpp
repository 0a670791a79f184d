#include "games/car/car_content.h"
#include "games/car/car_game.h"
#include "keyboard/key_map.h"

#include "fake_scheduler.h"
#include "round_checks.h"
#include "scripted_random.h"

#include "common/mt_random.h"

#include "key_presses.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSignalSpy>

#include <functional>
#include <vector>

using namespace tavimora;

namespace tavimora {
// Failures name the game's states, levels and flashes.
template <typename E>
void printKey(E value, std::ostream *os)
{
    *os << QMetaEnum::fromType<E>().valueToKey(int(value));
}
void PrintTo(CarGame::State v, std::ostream *os) { printKey(v, os); }
void PrintTo(CarGame::Flash v, std::ostream *os) { printKey(v, os); }
} // namespace tavimora
namespace TimeLevel {
void PrintTo(Level v, std::ostream *os) { tavimora::printKey(v, os); }
} // namespace TimeLevel
using tavimora::test::ExpectedRound;
using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;

namespace {

enum Level { Beginner, Easy, Medium, Hard };

// keysFor(): presses that type a target whole; every pool entry can be typed so.
using tavimora::test::keysFor;

// Index of `draw` in a pool of `n`, the inverse of the game's pick.
double drawFor(int index, int n)
{
    return (index + 0.5) / n;
}

// A game on the fake clock, its race already past the countdown.
struct Race {
    FakeScheduler clock;
    ScriptedRandom random;
    CarGame game{clock, random};

    explicit Race(Level level, int firstTarget = 0)
    {
        game.selectDifficulty(level);
        random.push(drawFor(firstTarget, int(pool().size())));
        game.startRace();
        clock.advance(2400);
    }

    const QStringList &pool() const { return game.difficulty().words; }

    // Types the current target whole; the next target is drawn with `nextDraw`.
    void typeTarget(double nextDraw = 0.0)
    {
        random.push(nextDraw);
        const QStringList keys = keysFor(game.target());
        ASSERT_FALSE(keys.isEmpty()) << "no keys for the target";
        for (const QString &k : keys)
            ASSERT_TRUE(game.handleKey(k));
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Content

TEST(RaceContent, DifficultyTable)
{
    struct Row {
        const char *key, *label, *emoji;
        int timeLimit;
        double gain, aiSpeed, aiVariance, penalty;
        const char *aiLabel, *penaltyLabel;
        int poolSize;
    };
    const Row rows[] = {
        {"beginner", "Beginner", "\U0001F423", 75, 10, 0.32, 0.18, 0, "Slow", "None", 16},
        {"easy", "Easy", "\U0001F699", 70, 9, 0.45, 0.22, 1.5, "Slow", "-1.5%", 16},
        {"medium", "Medium", "\U0001F3CE\uFE0F", 62, 8, 0.58, 0.28, 2.5, "Medium", "-2.5%", 12},
        {"hard", "Hard", "\U0001F680", 55, 7, 0.72, 0.34, 3.5, "Fast", "-3.5%", 12},
    };
    ASSERT_EQ(raceDifficulties().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const RaceDifficulty &d = raceDifficulties()[i];
        const Row &r = rows[i];
        SCOPED_TRACE(r.key);
        EXPECT_EQ(d.key, QString::fromUtf8(r.key));
        EXPECT_EQ(d.label, QString::fromUtf8(r.label));
        EXPECT_EQ(d.emoji, QString::fromUtf8(r.emoji));
        EXPECT_EQ(d.timeLimit, r.timeLimit);
        EXPECT_EQ(d.playerGain, r.gain);
        EXPECT_EQ(d.aiSpeed, r.aiSpeed);
        EXPECT_EQ(d.aiVariance, r.aiVariance);
        EXPECT_EQ(d.wrongPenalty, r.penalty);
        EXPECT_EQ(aiSpeedLabel(d.aiSpeed), QString::fromUtf8(r.aiLabel));
        EXPECT_EQ(penaltyLabel(d.wrongPenalty), QString::fromUtf8(r.penaltyLabel));
        EXPECT_EQ(d.words.size(), r.poolSize);
    }
    EXPECT_EQ(raceDifficulties()[0].description, QStringLiteral("Single characters, slower AI opponent"));
    EXPECT_EQ(raceDifficulties()[3].description, QStringLiteral("Expert patterns, relentless AI"));
    // The thresholds sit between the table's speeds.
    EXPECT_EQ(aiSpeedLabel(0.4999), QStringLiteral("Slow"));
    EXPECT_EQ(aiSpeedLabel(0.5), QStringLiteral("Medium"));
    EXPECT_EQ(aiSpeedLabel(0.65), QStringLiteral("Fast"));
}

// Each pool entry, in order, with the key that types it whole, or none: those
// are the stacked letters typed key by key.
TEST(RaceContent, PoolsInOrderWithTheirKeys)
{
    struct Entry {
        Level level;
        const char16_t *target;
        const char *key; // nullptr: no single key
    };
    const Entry entries[] = {
        {Beginner, u"\u1000", "u"}, {Beginner, u"\u1001", "c"}, {Beginner, u"\u1002", "*"},
        {Beginner, u"\u1004", "i"}, {Beginner, u"\u1005", "p"}, {Beginner, u"\u1010", "w"},
        {Beginner, u"\u1012", "K"}, {Beginner, u"\u1014", "e"}, {Beginner, u"\u1015", "y"},
        {Beginner, u"\u1016", "z"}, {Beginner, u"\u1019", "r"}, {Beginner, u"\u101A", ","},
        {Beginner, u"\u101C", "v"}, {Beginner, u"\u101D", "W"}, {Beginner, u"\u101E", "o"},
        {Beginner, u"\u1021", "t"},
        {Easy, u"\u1000\u103D", nullptr}, {Easy, u"\u1000\u103B", nullptr}, {Easy, u"\u1000\u103C", nullptr},
        {Easy, u"\u1015\u103C", nullptr}, {Easy, u"\u1061", "Q"}, {Easy, u"\u1027", "{"},
        {Easy, u"\u1041", "1"}, {Easy, u"\u1042", "2"}, {Easy, u"\u1043", "3"}, {Easy, u"\u1044", "4"},
        {Easy, u"\u1045", "5"}, {Easy, u"\u1046", "6"}, {Easy, u"\u1047", "7"}, {Easy, u"\u1048", "8"},
        {Easy, u"\u1049", "9"}, {Easy, u"\u1040", "0"},
        {Medium, u"\u1062\u1062\u103A", "E"}, {Medium, u"\u1062\u1065\u103A", "T"},
        {Medium, u"\u1062\u1063\u103A", "Y"}, {Medium, u"\u1019\u103E\u102F", nullptr},
        {Medium, u"\u1012\u103A", "a"}, {Medium, u"\u1019\u103A", "A"}, {Medium, u"\u1012\u102E\u1038", ":"},
        {Medium, u"\u101C\u102E\u1064", "L"}, {Medium, u"\u1014\u1037\u1063\u103A", "M"},
        {Medium, u"\u1000\u103E\u1062\u103A", nullptr}, {Medium, u"\u1000\u103E\u1038", nullptr},
        {Medium, u"\u1000\u103E", nullptr},
        {Hard, u"\u1000\u103E\u1065\u103A", nullptr}, {Hard, u"\u1000\u103E\u1063\u103A", nullptr},
        {Hard, u"\u1000\u103E\u1064", nullptr}, {Hard, u"\u103B\u1037", "V"}, {Hard, u"\u103E\u1037", "B"},
        {Hard, u"\u1065\u103A", "m"}, {Hard, u"\u1063\u103A", "."}, {Hard, u"\u1062\u103A", ">"},
        {Hard, u"\u1012\u102E\u1038", ":"}, {Hard, u"\u101C\u102E\u1064", "L"},
        {Hard, u"\u1014\u1037\u1063\u103A", "M"}, {Hard, u"\u1062\u1062\u103A", "E"},
    };
    int position[4] = {0, 0, 0, 0};
    int keyByKey = 0;
    for (const Entry &e : entries) {
        const QString target = QString::fromUtf16(e.target);
        const QStringList &pool = raceDifficulties()[e.level].words;
        const int i = position[e.level]++;
        SCOPED_TRACE(QStringLiteral("level %1 entry %2").arg(e.level).arg(i).toStdString());
        ASSERT_LT(i, pool.size());
        EXPECT_EQ(pool.at(i), target);
        if (e.key) {
            EXPECT_EQ(mapKey(QString::fromLatin1(e.key)), target);
            EXPECT_TRUE(isSingleKeyTarget(target));
        } else {
            ++keyByKey;
            EXPECT_FALSE(isSingleKeyTarget(target));
            EXPECT_GE(keysFor(target).size(), 2);
        }
    }
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(position[level], raceDifficulties()[level].words.size());
    EXPECT_EQ(keyByKey, 11);
}

// ---------------------------------------------------------------------------
// Menu, countdown and the start of a race

TEST(CarGame, StartsOnTheMenuWithBeginner)
{
    FakeScheduler clock;
    ScriptedRandom random;
    CarGame game(clock, random);
    EXPECT_EQ(game.state(), CarGame::State::Menu);
    EXPECT_EQ(game.difficultyKey(), QStringLiteral("beginner"));
    EXPECT_EQ(game.count(), 3);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_TRUE(game.target().isEmpty());
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));

    game.selectDifficulty(2);
    EXPECT_EQ(game.difficultyKey(), QStringLiteral("medium"));
    EXPECT_EQ(game.timeLimit(), 62);
    EXPECT_EQ(game.aiLabel(), QStringLiteral("Medium"));
    EXPECT_EQ(game.penaltyLabelText(), QStringLiteral("-2.5%"));
    game.selectDifficulty(4);
    game.selectDifficulty(-1);
    EXPECT_EQ(game.difficultyIndex(), 2);
    EXPECT_EQ(clock.activeCount(), 0) << "choosing a difficulty starts nothing";
}

TEST(CarGame, CountdownStepsEvery800msAndTheRaceStartsAt2400)
{
    FakeScheduler clock;
    ScriptedRandom random{drawFor(5, 16)};
    CarGame game(clock, random);
    QSignalSpy counts(&game, &CarGame::countChanged);
    game.startRace();
    EXPECT_EQ(game.state(), CarGame::State::Countdown);
    EXPECT_EQ(game.count(), 3);

    struct Step {
        qint64 at;
        int count;
        CarGame::State state;
    };
    constexpr auto counting = CarGame::State::Countdown;
    const Step steps[] = {{799, 3, counting},  {800, 2, counting},  {1599, 2, counting},
                          {1600, 1, counting}, {2399, 1, counting}, {2400, 0, CarGame::State::Playing}};
    qint64 now = 0;
    for (const Step &s : steps) {
        clock.advance(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(game.count(), s.count);
        EXPECT_EQ(game.state(), s.state);
        if (game.state() == CarGame::State::Countdown) {
            // No keys, no difficulty changes, no second start while counting.
            EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
            game.selectDifficulty(3);
            game.startRace();
        }
    }
    EXPECT_EQ(counts.count(), 3); // 2, 1, 0: the "GO!" moment
    EXPECT_EQ(game.difficultyKey(), QStringLiteral("beginner"));
    EXPECT_EQ(game.timeLeft(), 75);
    EXPECT_EQ(game.target(), QString(QChar(0x1010)));
    EXPECT_EQ(random.remaining(), 0);
}

TEST(CarGame, DrawingNeverRepeatsThePreviousTarget)
{
    const QStringList pool{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // Draws landing on the previous target are drawn again.
    ScriptedRandom random{0.1, 0.2, 0.5};
    EXPECT_EQ(CarGame::drawTarget(pool, QStringLiteral("a"), random), QStringLiteral("b"));
    EXPECT_EQ(random.used(), 3);
    ScriptedRandom first{0.1};
    EXPECT_EQ(CarGame::drawTarget(pool, QString(), first), QStringLiteral("a"));
    // A one-entry pool has nothing else to give; an empty one gives nothing.
    ScriptedRandom none;
    EXPECT_EQ(CarGame::drawTarget({QStringLiteral("x")}, QStringLiteral("x"), none), QStringLiteral("x"));
    EXPECT_EQ(CarGame::drawTarget({}, QString(), none), QString());
    EXPECT_EQ(none.used(), 0);

    // Through the game: a long run of skips and keys on real draws.
    FakeScheduler clock;
    MtRandom real(7);
    for (int level = 0; level < 4; ++level) {
        CarGame game(clock, real);
        game.selectDifficulty(level);
        game.startRace();
        clock.advance(2400);
        for (int i = 0; i < 500; ++i) {
            const QString before = game.target();
            ASSERT_TRUE(game.handleKey(i % 3 ? QStringLiteral("Escape") : QStringLiteral("Enter")));
            if (i % 3) {
                ASSERT_NE(game.target(), before);
            }
            ASSERT_TRUE(game.difficulty().words.contains(game.target()));
        }
    }
}

// ---------------------------------------------------------------------------
// Clock and computer car

TEST(CarGame, ComputerCarStepsEvery150msByASpeedPlusRandomVariance)
{
    const double draws[] = {0.0, 0.5, 0.999};
    for (int level = 0; level < 4; ++level) {
        Race race{Level(level)};
        const RaceDifficulty &d = race.game.difficulty();
        SCOPED_TRACE(d.key.toStdString());
        double expected = 0;
        for (double r : draws) {
            race.random.push(r);
            race.clock.advance(149);
            EXPECT_DOUBLE_EQ(race.game.aiProgress(), expected);
            race.clock.advance(1);
            expected += d.aiSpeed + r * d.aiVariance;
            EXPECT_DOUBLE_EQ(race.game.aiProgress(), expected);
        }
        EXPECT_EQ(race.game.playerProgress(), 0);
    }
}

TEST(CarGame, ClockCountsDownOncePerSecond)
{
    Race race(Hard);
    for (int i = 0; i < 6; ++i)
        race.random.push(0.0); // the computer car's ticks in the first second
    race.clock.advance(999);
    EXPECT_EQ(race.game.timeLeft(), 55);
    race.clock.advance(1);
    EXPECT_EQ(race.game.timeLeft(), 54);
    EXPECT_EQ(race.game.timeBarPercentValue(), 98);
    EXPECT_FALSE(race.game.timeLow());
}

TEST(CarGame, ComputerCarAtTheLineWinsAndStopsEverything)
{
    Race race(Hard);
    race.typeTarget(0.5); // one correct key: 7 %
    int ticks = 0;
    while (race.game.playing()) {
        race.random.push(0.999);
        race.clock.advance(150);
        ++ticks;
        ASSERT_LT(ticks, 200);
    }
    // 0.72 + 0.999 * 0.34 = 1.05966 per tick: 95 ticks to the line.
    EXPECT_EQ(ticks, 95);
    EXPECT_EQ(race.game.aiProgress(), 100);
    EXPECT_EQ(race.game.state(), CarGame::State::Finished);
    EXPECT_FALSE(race.game.victory());
    EXPECT_EQ(race.game.resultLine(), QStringLiteral("AI won this round!"));
    EXPECT_EQ(race.game.aiPercent(), 100);
    EXPECT_EQ(race.game.playerPercent(), 7);
    EXPECT_FALSE(race.game.handleKey(QStringLiteral("u")));
    const int timeLeft = race.game.timeLeft();
    race.clock.advance(60'000); // no draws are scripted: a tick now would throw
    EXPECT_EQ(race.game.timeLeft(), timeLeft);
    EXPECT_EQ(race.random.remaining(), 0);
}

// A race ends on time only when the timers fall behind. This scheduler lets a
// test starve the computer car's 150 ms timer, as a busy machine might.
class StallingScheduler final : public Scheduler {
public:
    FakeScheduler inner;
    bool stallComputerCar = false;

    TimerId startRepeating(int intervalMs, std::function<void()> callback) override
    {
        if (intervalMs != CarGame::kAiTickMs)
            return inner.startRepeating(intervalMs, std::move(callback));
        return inner.startRepeating(intervalMs, [this, cb = std::move(callback)] {
            if (!stallComputerCar)
                cb();
        });
    }
    TimerId startOnce(int delayMs, std::function<void()> callback) override
    {
        return inner.startOnce(delayMs, std::move(callback));
    }
    void cancel(TimerId id) override { inner.cancel(id); }
    qint64 nowMs() const override { return inner.nowMs(); }
};

TEST(CarGame, TimeOutComparesTheTwoCars)
{
    struct Case {
        const char *name;
        int computerTicks; // before the computer car stalls, each 0.32 on Beginner
        int correctKeys;
        bool victory;
        const char *line;
        const char *outcome; // as the finished round keeps it: a tie is no victory there
    };
    const Case cases[] = {
        {"level", 0, 0, true, "Photo finish - it's a tie!", "tie"},
        {"learner ahead", 10, 3, true, "You won the race!", "victory"},
        {"computer ahead", 10, 0, false, "AI won this round!", "defeat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StallingScheduler clock;
        ScriptedRandom random{0.0};
        CarGame game(clock, random);
        QSignalSpy rounds(&game, &CarGame::roundFinished);
        game.startRace();
        clock.inner.advance(2400);
        for (int i = 0; i < c.computerTicks; ++i)
            random.push(0.0);
        clock.inner.advance(150 * c.computerTicks);
        clock.stallComputerCar = true;
        for (int i = 0; i < c.correctKeys; ++i) {
            random.push(drawFor(i + 1, 16)); // the next target, never the current one
            ASSERT_TRUE(game.handleKey(keysFor(game.target()).value(0)));
        }
        clock.inner.advance(75'000 - 150 * c.computerTicks - 1);
        EXPECT_EQ(game.state(), CarGame::State::Playing);
        EXPECT_EQ(game.timeLeft(), 1);
        EXPECT_TRUE(game.timeLow());
        clock.inner.advance(1);
        EXPECT_EQ(game.state(), CarGame::State::Finished);
        EXPECT_EQ(game.timeLeft(), 0);
        EXPECT_EQ(game.victory(), c.victory);
        EXPECT_EQ(game.resultLine(), QString::fromLatin1(c.line));
        EXPECT_EQ(game.correctKeys(), c.correctKeys);
        EXPECT_EQ(clock.inner.activeCount(), 0) << "a finished race keeps no timer";
        ASSERT_EQ(rounds.count(), 1);
        const QVariantMap round = rounds.first().first().toMap();
        EXPECT_EQ(round.value(QStringLiteral("outcome")).toString(), QLatin1String(c.outcome));
        EXPECT_EQ(round.value(QStringLiteral("durationMs")).toLongLong(), 75'000); // the countdown is not raced
        EXPECT_EQ(round.value(QStringLiteral("score")).toInt(), game.score());
    }
}

TEST(RaceOutcome, TitleAndLineFromBothCars)
{
    struct Case {
        double player, ai;
        bool victory;
        const char *line;
    };
    const Case cases[] = {
        {100, 99.9, true, "You crossed the finish line!"},
        {99.9, 100, false, "AI won this round!"},
        {100, 100, true, "Photo finish - it's a tie!"},
        {0, 0, true, "Photo finish - it's a tie!"},
        {41.5, 41.5, true, "Photo finish - it's a tie!"},
        {52, 51.99, true, "You won the race!"},
        {51.99, 52, false, "AI won this round!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " vs " << c.ai);
        const RaceOutcome o = raceOutcome(c.player, c.ai);
        EXPECT_EQ(o.victory, c.victory);
        EXPECT_EQ(o.line, QString::fromLatin1(c.line));
    }
}

// The bar's level follows its rounded fill: above 30 normal, above 10 low.
TEST(CarGame, TimeBarLevelThresholdsPerDifficulty)
{
    using Level = TimeLevel::Level;
    struct Case {
        int limit, lastNormal, lastLow;
    };
    // Normal down to lastNormal seconds, low down to lastLow, critical below.
    const Case cases[] = {{75, 23, 8}, {70, 22, 8}, {62, 19, 7}, {55, 17, 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(timeBarPercent(c.limit, c.limit), 100);
        for (int t = c.limit; t >= 0; --t) {
            const Level expected = t >= c.lastNormal ? Level::Normal : (t >= c.lastLow ? Level::Low : Level::Critical);
            ASSERT_EQ(TimeLevel::forPercent(timeBarPercent(t, c.limit)), expected) << t << " s";
        }
    }
    EXPECT_EQ(timeBarPercent(0, 75), 0);
    EXPECT_EQ(timeBarPercent(1, 200), 1); // exactly a half rounds up
}

// ---------------------------------------------------------------------------
// Keys

TEST(CarGame, UnbrokenStreakFinishesWithKnownKeysAndScore)
{
    struct Case {
        Level level;
        int keys, score;
    };
    const Case cases[] = {{Beginner, 10, 124}, {Easy, 10, 124}, {Medium, 11, 140}, {Hard, 12, 156}};
    for (const Case &c : cases) {
        // Alternating draws keep the targets apart; on Easy and Hard they land
        // on stacked letters typed key by key as well as single-key ones.
        Race race(c.level, 0);
        SCOPED_TRACE(race.game.difficultyKey().toStdString());
        for (int i = 0; i < c.keys; ++i) {
            ASSERT_TRUE(race.game.playing()) << "finished early after " << i << " keys";
            race.typeTarget(i % 2 ? 0.0 : 0.5);
        }
        EXPECT_EQ(race.game.state(), CarGame::State::Finished);
        EXPECT_EQ(race.game.playerProgress(), 100);
        EXPECT_EQ(race.game.score(), c.score);
        EXPECT_EQ(race.game.streak(), c.keys);
        EXPECT_EQ(race.game.bestStreak(), c.keys);
        EXPECT_EQ(race.game.correctKeys(), c.keys) << "the Correct figure counts keys, not score / 10";
        EXPECT_EQ(race.game.errors(), 0);
        EXPECT_TRUE(race.game.victory());
        EXPECT_EQ(race.game.resultLine(), QStringLiteral("You crossed the finish line!"));
        EXPECT_EQ(race.clock.activeCount(), 1) << "only the prompt flash is still to clear";
    }
}

TEST(CarGame, StreakBonusGrowsEveryThreeKeys)
{
    Race race(Beginner);
    const double progress[] = {10, 20, 30, 41, 52, 63, 75, 87, 99};
    const int score[] = {10, 20, 30, 42, 54, 66, 80, 94, 108};
    for (int i = 0; i < 9; ++i) {
        race.typeTarget(i % 2 ? 0.0 : 0.5);
        EXPECT_EQ(race.game.playerProgress(), progress[i]) << "key " << i + 1;
        EXPECT_EQ(race.game.score(), score[i]) << "key " << i + 1;
        // The badge shows once the next key earns a bonus; the figure glows from 5.
        EXPECT_EQ(race.game.streakBonus(), i + 1 >= 3) << "key " << i + 1;
        EXPECT_EQ(race.game.streakHot(), i + 1 >= 5) << "key " << i + 1;
    }
    // A wrong key ends the streak: the next correct key is back to the bare gain.
    EXPECT_TRUE(race.game.handleKey(QStringLiteral("Backspace")));
    EXPECT_EQ(race.game.streak(), 0);
    EXPECT_FALSE(race.game.streakBonus());
    EXPECT_FALSE(race.game.streakHot());
    EXPECT_EQ(race.game.bestStreak(), 9);
    EXPECT_EQ(race.game.playerProgress(), 99); // Beginner costs nothing
    race.typeTarget(0.5);
    EXPECT_EQ(race.game.playerProgress(), 100);
    EXPECT_EQ(race.game.score(), 118);
    EXPECT_EQ(race.game.correctKeys(), 10);
}

TEST(CarGame, WrongKeysCostThePenaltyButNeverGoBelowZero)
{
    struct Case {
        Level level;
        double afterOneCorrectAndOneWrong;
    };
    const Case cases[] = {{Beginner, 10}, {Easy, 7.5}, {Medium, 5.5}, {Hard, 3.5}};
    for (const Case &c : cases) {
        // A first target that one key types.
        const int first[] = {0, 4, 0, 3};
        Race race(c.level, first[c.level]);
        SCOPED_TRACE(race.game.difficultyKey().toStdString());
        const QString target = race.game.target();
        // At 0 a wrong key changes only the errors and the streak.
        EXPECT_TRUE(race.game.handleKey(QStringLiteral("Enter")));
        EXPECT_EQ(race.game.playerProgress(), 0);
        EXPECT_EQ(race.game.errors(), 1);
        EXPECT_EQ(race.game.target(), target) << "a wrong key keeps the target";
        EXPECT_EQ(race.game.flash(), CarGame::Flash::Wrong);
        race.typeTarget(0.99);
        EXPECT_TRUE(race.game.handleKey(QStringLiteral("Backspace")));
        EXPECT_EQ(race.game.playerProgress(), c.afterOneCorrectAndOneWrong);
        EXPECT_EQ(race.game.errors(), 2);
        EXPECT_EQ(race.game.streak(), 0);
        EXPECT_EQ(race.game.bestStreak(), 1);
        EXPECT_EQ(race.game.score(), 10);
    }
}

TEST(CarGame, ModifiersAreLeftAloneAndEscapeSkipsForFree)
{
    Race race(Hard);
    race.typeTarget(drawFor(5, 12));
    race.typeTarget(drawFor(6, 12));
    race.game.handleKey(QStringLiteral("Enter"));
    race.typeTarget(drawFor(7, 12));
    const double progress = race.game.playerProgress();
    for (const char *k : {"Shift", "Control", "Alt", "Meta", "Tab"})
        EXPECT_FALSE(race.game.handleKey(QString::fromLatin1(k))) << k;
    EXPECT_EQ(race.game.errors(), 1);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::Correct);

    // Escape: a different target, no penalty, the streak kept, the flash gone.
    race.random.push({drawFor(7, 12), drawFor(2, 12)}); // the same one first: drawn again
    EXPECT_TRUE(race.game.handleKey(QStringLiteral("Escape")));
    EXPECT_EQ(race.game.target(), race.pool().at(2));
    EXPECT_EQ(race.game.playerProgress(), progress);
    EXPECT_EQ(race.game.streak(), 1);
    EXPECT_EQ(race.game.errors(), 1);
    EXPECT_EQ(race.game.score(), 30);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::NoFlash);
}

TEST(CarGame, PromptFlashClears350msAfterTheLastKey)
{
    Race race(Beginner);
    race.typeTarget(0.5);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::Correct);
    race.random.push(0.0); // the computer car's tick at 150 ms
    race.clock.advance(150);
    race.game.handleKey(QStringLiteral("Enter")); // restarts the 350 ms
    EXPECT_EQ(race.game.flash(), CarGame::Flash::Wrong);
    race.random.push({0.0, 0.0});
    race.clock.advance(349);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::Wrong);
    race.clock.advance(1);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::NoFlash);
}

// A stacked letter that no key types whole, such as "ကှၢ်" or "ကွ", is typed
// key by key: continuing keys are held, the completing key is one correct key.
TEST(CarGame, StackedLetterTypedKeyByKey)
{
    Race race(Medium, 9); // "ကှၢ်"
    ASSERT_EQ(race.game.target(), QString::fromUtf16(u"\u1000\u103E\u1062\u103A"));
    // Reach a streak of 3 and some progress first, on single-key targets.
    race.typeTarget(drawFor(0, 12));
    race.typeTarget(drawFor(1, 12));
    race.typeTarget(drawFor(9, 12));
    ASSERT_EQ(race.game.target(), race.pool().at(9));
    ASSERT_EQ(race.game.playerProgress(), 24);
    QSignalSpy wrongs(&race.game, &CarGame::wrongKeyPressed);

    // "u" gives "က", the start of the letter: held, the car stays.
    EXPECT_TRUE(race.game.handleKey(QStringLiteral("u")));
    EXPECT_EQ(race.game.typed(), QString(QChar(0x1000)));
    EXPECT_EQ(race.game.playerProgress(), 24);
    EXPECT_EQ(race.game.score(), 30);
    EXPECT_EQ(race.game.streak(), 3);
    EXPECT_EQ(race.game.correctKeys(), 3);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::NoFlash);
    EXPECT_EQ(race.game.target(), race.pool().at(9));
    // Shift+S gives "ှ": still continuing.
    EXPECT_TRUE(race.game.handleKey(QStringLiteral("S")));
    EXPECT_EQ(race.game.typed(), QString::fromUtf16(u"\u1000\u103E"));
    // "m" gives "ၥ်", which does not continue: a wrong key that drops the typed part.
    EXPECT_TRUE(race.game.handleKey(QStringLiteral("m")));
    EXPECT_EQ(race.game.typed(), QString());
    EXPECT_EQ(race.game.errors(), 1);
    EXPECT_EQ(race.game.streak(), 0);
    EXPECT_EQ(race.game.playerProgress(), 21.5);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::Wrong);
    EXPECT_EQ(race.game.target(), race.pool().at(9));
    EXPECT_EQ(wrongs.count(), 1);

    // Typed again from the start, ending with Shift+X then "f" for "ၢ်": only
    // the last key counts, once, with the gain and points of a correct key.
    race.random.push(drawFor(4, 12));
    for (const char *k : {"u", "S", "X"}) {
        EXPECT_TRUE(race.game.handleKey(QString::fromLatin1(k)));
        EXPECT_EQ(race.game.playerProgress(), 21.5);
        EXPECT_EQ(race.game.correctKeys(), 3);
    }
    EXPECT_EQ(race.game.flash(), CarGame::Flash::NoFlash) << "a continuing key clears the wrong key's flash";
    EXPECT_TRUE(race.game.handleKey(QStringLiteral("f")));
    EXPECT_EQ(race.game.playerProgress(), 29.5);
    EXPECT_EQ(race.game.score(), 40);
    EXPECT_EQ(race.game.streak(), 1);
    EXPECT_EQ(race.game.correctKeys(), 4);
    EXPECT_EQ(race.game.flash(), CarGame::Flash::Correct);
    EXPECT_EQ(race.game.typed(), QString());
    EXPECT_EQ(race.game.target(), race.pool().at(4));
    EXPECT_EQ(race.random.remaining(), 0);
}

TEST(CarGame, KeyByKeyOnlyForStackedLetters)
{
    // "ဒ်" is the "a" key's: "K" gives its "ဒ" but is a wrong key there.
    Race medium(Medium, 4);
    ASSERT_EQ(medium.game.target(), QString::fromUtf16(u"\u1012\u103A"));
    EXPECT_TRUE(medium.game.handleKey(QStringLiteral("K")));
    EXPECT_EQ(medium.game.errors(), 1);
    EXPECT_EQ(medium.game.typed(), QString());

    // Escape on a half-typed stacked letter drops the typed part too.
    Race easy(Easy, 0); // "ကွ"
    EXPECT_TRUE(easy.game.handleKey(QStringLiteral("u")));
    EXPECT_EQ(easy.game.typed(), QString(QChar(0x1000)));
    easy.random.push(drawFor(1, 16));
    EXPECT_TRUE(easy.game.handleKey(QStringLiteral("Escape")));
    EXPECT_EQ(easy.game.target(), QString::fromUtf16(u"\u1000\u103B"));
    EXPECT_EQ(easy.game.typed(), QString());
    EXPECT_EQ(easy.game.errors(), 0);
    // The first code point alone, typed at another stacked letter, continues it.
    EXPECT_TRUE(easy.game.handleKey(QStringLiteral("u")));
    EXPECT_TRUE(easy.game.handleKey(QStringLiteral("Backspace")));
    EXPECT_EQ(easy.game.errors(), 1);
    EXPECT_EQ(easy.game.typed(), QString());
}

// ---------------------------------------------------------------------------
// After the race

TEST(CarGame, RaceAgainKeepsTheDifficultyAndChangeDifficultyShowsTheMenu)
{
    Race race(Easy, 4);
    race.game.handleKey(QStringLiteral("Enter"));
    for (int i = 0; i < 10; ++i)
        race.typeTarget(i % 2 ? drawFor(4, 16) : drawFor(8, 16));
    ASSERT_EQ(race.game.state(), CarGame::State::Finished);
    EXPECT_FALSE(race.game.handleKey(QStringLiteral("Escape")));
    race.game.selectDifficulty(0); // not from the result card
    EXPECT_EQ(race.game.difficultyKey(), QStringLiteral("easy"));

    race.game.startRace();
    EXPECT_EQ(race.game.state(), CarGame::State::Countdown);
    EXPECT_EQ(race.game.count(), 3);
    EXPECT_EQ(race.game.playerProgress(), 0);
    EXPECT_EQ(race.game.aiProgress(), 0);
    EXPECT_EQ(race.game.score(), 0);
    EXPECT_EQ(race.game.streak(), 0);
    EXPECT_EQ(race.game.bestStreak(), 0);
    EXPECT_EQ(race.game.errors(), 0);
    EXPECT_EQ(race.game.correctKeys(), 0);
    EXPECT_EQ(race.game.target(), QString());
    EXPECT_EQ(race.game.flash(), CarGame::Flash::NoFlash);
    race.random.push(0.0);
    race.clock.advance(2400);
    EXPECT_EQ(race.game.state(), CarGame::State::Playing);
    EXPECT_EQ(race.game.timeLeft(), 70);

    // Finish on the computer car and go back to the menu.
    while (race.game.playing()) {
        race.random.push(0.999);
        race.clock.advance(150);
    }
    race.game.changeDifficulty();
    EXPECT_EQ(race.game.state(), CarGame::State::Menu);
    EXPECT_EQ(race.game.difficultyKey(), QStringLiteral("easy"));
    race.game.selectDifficulty(3);
    EXPECT_EQ(race.game.difficultyKey(), QStringLiteral("hard"));
}

TEST(CarGame, EveryRaceRunToTheLineIsHandedOnOnce)
{
    const struct {
        const char *name;
        Level level;
        std::function<void(Race &)> play; // from the start to the end
        ExpectedRound round;
    } cases[] = {
        {"learner at the line", Beginner,
         [](Race &race) {
             // Ten computer steps of 0.32 first, then StreakBonusGrowsEveryThreeKeys.
             for (int i = 0; i < 10; ++i)
                 race.random.push(0.0);
             race.clock.advance(1500);
             for (int i = 0; i < 9; ++i)
                 race.typeTarget(i % 2 ? 0.0 : 0.5);
             race.game.handleKey(QStringLiteral("Backspace"));
             race.typeTarget(0.5);
         },
         {QStringLiteral("race"), QStringLiteral("beginner"), 118, 1500,
          {{QStringLiteral("score"), 118}, {QStringLiteral("bestStreak"), 9},
           {QStringLiteral("correctKeys"), 10}, {QStringLiteral("errors"), 1},
           {QStringLiteral("playerPercent"), 100}, {QStringLiteral("aiPercent"), 3}},
          QStringLiteral("victory")}},
        {"computer at the line", Hard,
         [](Race &race) {
             race.typeTarget(0.5); // one correct key: 7 %
             for (int i = 0; i < 95; ++i) { // ComputerCarAtTheLineWinsAndStopsEverything
                 race.random.push(0.999);
                 race.clock.advance(150);
             }
         },
         {QStringLiteral("race"), QStringLiteral("hard"), 10, 95 * 150,
          {{QStringLiteral("score"), 10}, {QStringLiteral("bestStreak"), 1},
           {QStringLiteral("correctKeys"), 1}, {QStringLiteral("errors"), 0},
           {QStringLiteral("playerPercent"), 7}, {QStringLiteral("aiPercent"), 100}},
          QStringLiteral("defeat")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Race race(c.level);
        QSignalSpy rounds(&race.game, &CarGame::roundFinished);
        c.play(race);
        ASSERT_EQ(race.game.state(), CarGame::State::Finished);
        // Nothing after the end hands it on again, nor moves a car.
        const int draws = race.random.used();
        race.clock.advance(5'000);
        race.game.handleKey(QStringLiteral("u"));
        race.game.changeDifficulty();
        tavimora::test::expectOneRound(rounds, c.round);
        EXPECT_EQ(race.random.used(), draws);
    }
}

TEST(CarGame, ARaceLeftMidWayIsNotHandedOn)
{
    FakeScheduler clock;
    ScriptedRandom random{0.0, 0.0};
    int rounds = 0;
    {
        CarGame game(clock, random);
        QObject::connect(&game, &CarGame::roundFinished, [&] { ++rounds; });
        game.startRace();
        clock.advance(2400 + 150); // the race and one computer step
        game.startRace(); // refused mid-race: the race goes on
        EXPECT_EQ(game.state(), CarGame::State::Playing);
    }
    {
        CarGame game(clock, random);
        QObject::connect(&game, &CarGame::roundFinished, [&] { ++rounds; });
        game.startRace();
        clock.advance(800); // closed during the countdown
    }
    clock.advance(120'000);
    EXPECT_EQ(rounds, 0);
}

TEST(CarGame, ClosingTheScreenMidRaceLeavesNoTimerBehind)
{
    FakeScheduler clock;
    ScriptedRandom random{0.0};
    {
        CarGame game(clock, random);
        game.startRace();
        clock.advance(2400);
        game.handleKey(QStringLiteral("Enter"));
        EXPECT_EQ(clock.activeCount(), 3); // clock, computer car, flash
    }
    EXPECT_EQ(clock.activeCount(), 0);
    {
        CarGame game(clock, random);
        game.startRace();
        EXPECT_EQ(clock.activeCount(), 1);
    }
    EXPECT_EQ(clock.activeCount(), 0);
}
