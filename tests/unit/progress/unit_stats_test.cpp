/*
 * Follows key presses from single strokes to per-unit totals and a ranking of weak units. The
 * first tests merge ready-made counts through ProgressDatabase directly, where calls return their
 * results. Later ones go through ProgressStore and its signals, and the last adds KeyPressRecorder
 * and StoreKeyPressSink, which gather presses into batches. rankWeakUnits is tested apart from
 * storage, on made-up statistics.
 */
#include "progress/progress_database.h"
#include "progress/weak_units.h"
#include "fake_wall_clock.h"
#include "progress_test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <map>

using namespace tavimora;
using namespace tavimora::progress;
using tavimora::test::SideConnection;

namespace {

constexpr qint64 kNow = 1'700'000'000'000;

// Builds one batch for a unit. Presses without an interval are simply not listed: 4 presses with
// {400, 420} give timed = 2 and a sum of 820.
UnitPressCounts counts(const QString &unit, qint64 presses, qint64 misses, std::initializer_list<qint64> intervals)
{
    UnitPressCounts c;
    c.unit = unit;
    c.presses = presses;
    c.misses = misses;
    for (qint64 ms : intervals) {
        ++c.timed;
        c.intervalSumMs += ms;
        ++c.intervalBins[intervalBin(ms)];
    }
    return c;
}

// Lets tests look units up by text, without relying on the order of the list.
std::map<QString, UnitStats> byUnit(const QList<UnitStats> &list)
{
    std::map<QString, UnitStats> m;
    for (const UnitStats &s : list)
        m[s.unit] = s;
    return m;
}

class UnitStatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tavimora::test::coreApp();
        ASSERT_TRUE(dir_.isValid());
    }
    QString path() const { return dir_.filePath(QStringLiteral("progress.sqlite")); }
    QTemporaryDir dir_;
};

} // namespace

// Batches add up: totals, and a median read from the merged histogram.
TEST_F(UnitStatsTest, BatchesAddUpPerUnit)
{
    ProgressDatabase db(QStringLiteral("units"));
    ASSERT_TRUE(db.open(path(), kNow).saving);
    // The second unit is two code points that count as one unit.
    const QString ka = QStringLiteral("\u1000"), aa = QStringLiteral("\u1062\u103A");
    ASSERT_TRUE(db.record(QList<UnitPressCounts>{counts(ka, 4, 1, {400, 420}), counts(aa, 2, 2, {})}));
    ASSERT_TRUE(db.record(QList<UnitPressCounts>{counts(ka, 3, 0, {410, 1000, 2000})}));

    const auto stats = byUnit(db.unitStats());
    ASSERT_EQ(stats.size(), 2u);
    const UnitStats &k = stats.at(ka);
    EXPECT_EQ(k.presses, 7);
    EXPECT_EQ(k.misses, 1);
    EXPECT_EQ(k.timed, 5);
    // The mean comes from the exact sum, 4230 / 5 = 846, while the median is estimated from the
    // bins. Half of five presses is 2.5, which lies 2.5/3 of the way through the bin holding three
    // of them, so about 441.7, although the middle interval itself is 420.
    EXPECT_DOUBLE_EQ(k.meanMs, (400 + 420 + 410 + 1000 + 2000) / 5.0);
    // three of five in the 400–450 bin: the median is the middle one of those
    EXPECT_DOUBLE_EQ(k.medianMs, 400 + 50 * (2.5 / 3));
    const UnitStats &a = stats.at(aa);
    EXPECT_EQ(a.presses, 2);
    // Both presses were misses, and a unit with no timed press still has a miss rate.
    EXPECT_DOUBLE_EQ(a.missRate(), 1.0);
    EXPECT_EQ(a.medianMs, -1) << "no timed press: no median";

    // Erasing the results must clear the unit totals as well.
    ASSERT_TRUE(db.reset());
    EXPECT_TRUE(db.unitStats().isEmpty());
}

// A file from before the key statistics keeps its results and gains the tables.
TEST_F(UnitStatsTest, AFileOfTheFirstVersionIsUpgradedWithItsResults)
{
    {
        // Given the first migration alone, the database makes a file as the first version had it.
        // The block closes it before it is opened again with the full list.
        ProgressDatabase db(QStringLiteral("v1"), QList<QStringList>{progressMigrations().front()});
        ASSERT_TRUE(db.open(path(), kNow).saving);
        ASSERT_TRUE(db.record(LessonResult{0, 1, 1000, 5, 0, 60, 100}, kNow).saved);
    }
    ProgressDatabase db(QStringLiteral("v2"));
    const OpenReport report = db.open(path(), kNow);
    ASSERT_TRUE(report.saving);
    EXPECT_TRUE(report.notice.isEmpty());
    EXPECT_EQ(db.snapshot().summary.lessonResults, 1);
    // Writing to the new tables shows that the upgrade made them usable. The space is counted like
    // other units here; leaving it out is up to the ranking.
    ASSERT_TRUE(db.record(QList<UnitPressCounts>{counts(QStringLiteral(" "), 1, 0, {})}));
    EXPECT_EQ(db.unitStats().size(), 1);
}

// Through the store: one batch is one write, and a later question sees it.
TEST_F(UnitStatsTest, TheStoreWritesABatchAndAnswersWithTheTotals)
{
    const tavimora::test::FakeWallClock clock(kNow);
    ProgressStore store(path(), clock);
    // Both spies are in place before anything is sent, so no signal is missed.
    QSignalSpy written(&store, &ProgressStore::keyPressesRecorded);
    QSignalSpy answered(&store, &ProgressStore::unitStatsReady);
    const auto t = store.record(QList<UnitPressCounts>{counts(QStringLiteral("\u1000"), 12, 3, {300})});
    store.requestUnitStats();
    ASSERT_TRUE(tavimora::test::waitUntil([&] { return answered.size() == 1; }));
    // Needs no wait of its own: the batch was sent before the question, so its answer came first.
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.front().at(0).toULongLong(), t);
    EXPECT_TRUE(written.front().at(1).toBool());
    // Argument 0 is the ticket, as in the other answers; the statistics follow it.
    const auto units = answered.front().at(1).value<QList<UnitStats>>();
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units.front().misses, 3);
}

namespace {

// A median of -1 makes an untimed unit. Otherwise the presses that hit count as timed, so 20
// presses with 2 misses give 18.
UnitStats stats(const char16_t *unit, qint64 presses, qint64 misses, double medianMs)
{
    UnitStats s;
    s.unit = QString::fromUtf16(unit);
    s.presses = presses;
    s.misses = misses;
    s.timed = medianMs > 0 ? presses - misses : 0;
    s.medianMs = medianMs;
    s.meanMs = medianMs;
    return s;
}

// The order lists the expected units with the weakest first, and leaves out those that should not
// be ranked.
struct RankCase {
    const char *name;
    QList<UnitStats> units;
    QStringList order;
};

QStringList unitsOf(const QList<RankedUnit> &ranked)
{
    QStringList out;
    for (const RankedUnit &r : ranked)
        out << r.unit;
    return out;
}

} // namespace

// A unit's weight is its miss rate plus an addition for being slower than typical, and that
// addition stops at 0.25. So 0.25 for slowness beats 4 misses in 20, which is 0.20, but loses to 6
// in 20, which is 0.30.
TEST(RankWeakUnits, MissRateAndSlownessCombinations)
{
    // In the tie case all three miss one press in ten; "y" leads with 4 misses against 2, and "w"
    // precedes "x" by text. Ten presses are enough to be ranked, while nine are not, even with all
    // nine missed. The untimed "n" weighs 0.1 and so lands between the slow "c" and "b", which has
    // neither misses nor slowness.
    const RankCase cases[] = {
        {"MissRateAloneWhenAllAreEquallyFast",
         {stats(u"a", 20, 2, 400), stats(u"b", 20, 8, 400), stats(u"c", 20, 4, 400)},
         {"b", "c", "a"}},
        // typical is 400 ms: "s" is twice as slow (+0.25), beating a 20% miss rate
        {"TwiceAsSlowOutranksAFifthMissed",
         {stats(u"s", 20, 0, 800), stats(u"m", 20, 4, 400), stats(u"f", 20, 0, 400)},
         {"s", "m", "f"}},
        // slowness is capped: four times as slow still weighs 0.25
        {"SlownessIsCapped",
         {stats(u"s", 20, 0, 1600), stats(u"m", 20, 6, 400), stats(u"f", 20, 0, 400)},
         {"m", "s", "f"}},
        {"FasterThanTypicalIsNoBonus",
         {stats(u"q", 20, 2, 100), stats(u"t", 20, 2, 400), stats(u"u", 20, 2, 400)},
         {"q", "t", "u"}},
        // equal scores: more misses first, then the unit text
        {"TiesGoToMoreMissesThenUnit",
         {stats(u"y", 40, 4, 400), stats(u"x", 20, 2, 400), stats(u"w", 20, 2, 400)},
         {"y", "w", "x"}},
        {"BelowTenPressesNeverRanked",
         {stats(u"a", 9, 9, 3000), stats(u"b", 10, 1, 400), stats(u"c", 0, 0, -1)},
         {"b"}},
        {"TheSpaceIsNoUnitToDrill",
         {stats(u" ", 100, 50, 900), stats(u"b", 10, 1, 400)},
         {"b"}},
        {"UntimedUnitsAreJudgedByMissesAlone",
         {stats(u"n", 10, 1, -1), stats(u"b", 10, 0, 400), stats(u"c", 10, 0, 4000)},
         {"c", "n", "b"}},
        {"AtMostFive",
         {stats(u"1", 10, 1, 400), stats(u"2", 10, 2, 400), stats(u"3", 10, 3, 400), stats(u"4", 10, 4, 400),
          stats(u"5", 10, 5, 400), stats(u"6", 10, 6, 400), stats(u"7", 10, 7, 400)},
         {"7", "6", "5", "4", "3"}},
        {"NothingToRank", {}, {}},
    };
    for (const RankCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the order alone, so the weights may be tuned as long as these rankings hold.
        EXPECT_EQ(unitsOf(rankWeakUnits(c.units)), c.order);
    }
}

// A round's presses reach the disk as one write, whatever their number, and a
// recorder that goes mid-text takes nothing with it.
TEST_F(UnitStatsTest, FiveHundredPressesAreOneWriteAndARecorderClosedMidTextKeepsItsPresses)
{
    const tavimora::test::FakeWallClock clock(kNow);
    ProgressStore store(path(), clock);
    // The recorder still hands over presses when it is destroyed, so the sink and the store must
    // outlive it; the block below sees to that.
    StoreKeyPressSink sink(&store);
    QSignalSpy written(&store, &ProgressStore::keyPressesRecorded);
    const QStringList units{QStringLiteral("\u1000"), QStringLiteral(" "), QStringLiteral("\u1062\u103A"),
                            QStringLiteral("\u102D")};
    {
        KeyPressRecorder round(&sink);
        // Presses come 250 ms apart and take the four units in turn, which gives each unit 125.
        // The second argument is false for a miss, at i = 0, 10, 20 and so on.
        for (int i = 0; i < 500; ++i)
            round.press(units[i % 4], i % 10 != 0, 1000 + 250 * i);
        EXPECT_EQ(written.size(), 0);
        round.flush(); // the round's end
        ASSERT_TRUE(tavimora::test::waitUntil([&] { return written.size() == 1; }));

        round.startText();
        for (int i = 0; i < 7; ++i)
            round.press(units[0], true, 500'000 + 300 * i);
    } // the screen closes mid-text
    QSignalSpy answered(&store, &ProgressStore::unitStatsReady);
    // Asked once the recorder is gone, so the batch from its destructor is ahead in the queue and
    // counts in the totals.
    store.requestUnitStats();
    ASSERT_TRUE(tavimora::test::waitUntil([&] { return answered.size() == 1; }));
    // One write from flush() and one from the recorder's end, for 507 presses in all.
    EXPECT_EQ(written.size(), 2);
    const auto stats = byUnit(answered.front().at(1).value<QList<UnitStats>>());
    qint64 presses = 0;
    for (const auto &[unit, s] : stats)
        presses += s.presses;
    EXPECT_EQ(presses, 507);
    EXPECT_EQ(stats.at(units[0]).presses, 125 + 7);
    // every tenth press missed, falling on the first and third units in turn
    EXPECT_EQ(stats.at(units[0]).misses, 25);
    // Of the 50 misses, those where i divides by 20 fall on units[0] and the other 25 here.
    EXPECT_EQ(stats.at(units[2]).misses, 25);
    // presses come every 250 ms, 500 after a miss, and most of them at 250
    EXPECT_GE(stats.at(units[1]).medianMs, 250);
    // units[1] comes right after units[0], so 25 of its 125 presses follow a miss; the other 100,
    // at 250 ms, keep the median below 300.
    EXPECT_LT(stats.at(units[1]).medianMs, 300);
}
