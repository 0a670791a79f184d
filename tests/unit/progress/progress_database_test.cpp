#include "progress/progress_database.h"
#include "progress_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <limits>

using namespace tavimora::progress;
using tavimora::test::SideConnection;
using tavimora::test::writeFile;

namespace {

constexpr qint64 kNow = 1'700'000'000'000;

class ProgressDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tavimora::test::coreApp();
        ASSERT_TRUE(dir_.isValid());
    }
    QString path() const { return dir_.filePath(QStringLiteral("progress.sqlite")); }
    QStringList filesBeside() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir dir_;
};

QStringList tables(SideConnection &side)
{
    QStringList names;
    for (const QVariantList &row : side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                                            " ORDER BY name")))
        names.append(row.front().toString());
    return names;
}

struct StartingPoint {
    const char *name;
    std::function<void(const QString &path)> make;
};

class FreshSchema : public ProgressDatabaseTest, public ::testing::WithParamInterface<StartingPoint> {};

// Every way a first start can find the file ends at the current schema with
// nothing moved aside and nothing to tell the learner.
TEST_P(FreshSchema, IsBroughtUpToTheCurrentVersion)
{
    GetParam().make(path());
    {
        ProgressDatabase db(QStringLiteral("fresh"));
        const OpenReport report = db.open(path(), kNow);
        EXPECT_TRUE(report.saving);
        EXPECT_TRUE(report.notice.isEmpty()) << report.notice.toStdString();
        EXPECT_TRUE(report.movedAsidePath.isEmpty());
        EXPECT_TRUE(db.record(GameRound{QStringLiteral("fruit"), QStringLiteral("easy"), 12, 1000, {}, {}}, kNow).saved);
        EXPECT_TRUE(db.record(LessonResult{0, 0, 1000, 5, 0, 60, 100}, kNow).saved);
        EXPECT_TRUE(db.record(WordResult{QStringLiteral("w"), 1000, 1, 0}, kNow).saved);
    }
    {
        SideConnection side(path());
        EXPECT_EQ(side.value(QStringLiteral("PRAGMA user_version")).toInt(), progressMigrations().size());
        EXPECT_EQ(side.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        EXPECT_TRUE(tables(side).contains(QStringLiteral("game_rounds")));
        EXPECT_EQ(side.value(QStringLiteral("SELECT COUNT(*) FROM lesson_results")).toInt(), 1);
    }
    EXPECT_EQ(filesBeside(), QStringList{QStringLiteral("progress.sqlite")});
}

INSTANTIATE_TEST_SUITE_P(
    Migrations, FreshSchema,
    ::testing::Values(StartingPoint{"NoFile", [](const QString &) {}},
                      StartingPoint{"EmptyFile", [](const QString &p) { ASSERT_TRUE(writeFile(p, {})); }},
                      // A real SQLite file at version 0, as one made before
                      // the schema had versions would be.
                      StartingPoint{"VersionZero",
                                    [](const QString &p) {
                                        SideConnection side(p);
                                        side.exec(QStringLiteral("CREATE TABLE scratch (x)"));
                                        side.exec(QStringLiteral("DROP TABLE scratch"));
                                    }},
                      StartingPoint{"MissingFolder",
                                    [](const QString &p) { ASSERT_TRUE(QDir(QFileInfo(p).absolutePath()).removeRecursively()); }}),
    [](const auto &info) { return std::string(info.param.name); });

// What the next piece of work will do: append a step. A file at the old
// version is upgraded in place and keeps every result.
TEST_F(ProgressDatabaseTest, AnAppendedStepUpgradesAnOlderFileAndKeepsItsResults)
{
    {
        ProgressDatabase db(QStringLiteral("old"));
        ASSERT_TRUE(db.open(path(), kNow).saving);
        ASSERT_TRUE(db.record(LessonResult{1, 1, 1000, 5, 0, 60, 100}, kNow).saved);
        ASSERT_TRUE(db.record(GameRound{QStringLiteral("race"), QStringLiteral("easy"), 80, 1000,
                                        QStringLiteral("defeat"), {}}, kNow).saved);
    }
    QList<QStringList> newer = progressMigrations();
    newer.append(QStringList{QStringLiteral("CREATE TABLE key_stats (unit TEXT PRIMARY KEY, presses INTEGER)"),
                             QStringLiteral("INSERT INTO key_stats VALUES ('u', 1)")});
    {
        ProgressDatabase db(QStringLiteral("new"), newer);
        const OpenReport report = db.open(path(), kNow);
        EXPECT_TRUE(report.saving);
        EXPECT_TRUE(report.notice.isEmpty());
        const ProgressSnapshot s = db.snapshot();
        EXPECT_EQ(s.summary.lessonResults, 1);
        ASSERT_EQ(s.games.size(), 1);
        EXPECT_EQ(s.games[0].recent.value(0).outcome, QStringLiteral("defeat"));
    }
    SideConnection side(path());
    EXPECT_EQ(side.value(QStringLiteral("PRAGMA user_version")).toInt(), newer.size());
    EXPECT_EQ(side.value(QStringLiteral("SELECT presses FROM key_stats")).toInt(), 1);
}

// A step that fails part-way leaves nothing of itself behind, and a file the
// program merely failed to upgrade is not thrown out as unreadable.
TEST_F(ProgressDatabaseTest, AFailingStepIsRolledBackWhole)
{
    {
        ProgressDatabase db(QStringLiteral("old"));
        ASSERT_TRUE(db.open(path(), kNow).saving);
        ASSERT_TRUE(db.record(LessonResult{0, 0, 1000, 5, 0, 60, 100}, kNow).saved);
    }
    QList<QStringList> broken = progressMigrations();
    broken.append(QStringList{QStringLiteral("CREATE TABLE half_done (x)"),
                              QStringLiteral("INSERT INTO half_done VALUES (1)"),
                              QStringLiteral("INSERT INTO no_such_table VALUES (1)")});
    {
        ProgressDatabase db(QStringLiteral("broken"), broken);
        const OpenReport report = db.open(path(), kNow);
        EXPECT_FALSE(report.saving);
        EXPECT_FALSE(report.notice.isEmpty());
        EXPECT_TRUE(report.movedAsidePath.isEmpty());
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(db.record(LessonResult{0, 0, 1000, 5, 0, 60, 100}, kNow).saved);
    }
    {
        SideConnection side(path());
        EXPECT_EQ(side.value(QStringLiteral("PRAGMA user_version")).toInt(), progressMigrations().size());
        EXPECT_FALSE(tables(side).contains(QStringLiteral("half_done")));
        EXPECT_EQ(side.value(QStringLiteral("SELECT COUNT(*) FROM lesson_results")).toInt(), 1);
    }
    EXPECT_EQ(filesBeside(), QStringList{QStringLiteral("progress.sqlite")});
}

// A record that fails is rolled back whole too: the best-score read and the
// insert are one transaction, and a failed insert leaves no row.
TEST_F(ProgressDatabaseTest, AFailedRecordLeavesNoRow)
{
    ProgressDatabase db(QStringLiteral("db"));
    ASSERT_TRUE(db.open(path(), kNow).saving);
    {
        SideConnection side(path());
        // Refuse the figures of one game, the way a full disk refuses a page.
        side.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON game_rounds WHEN NEW.game = 'bird'"
                                 " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    const RoundRecorded refused =
        db.record(GameRound{QStringLiteral("bird"), QStringLiteral("easy"), 40, 1000, {}, {}}, kNow);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("refused"))) << db.lastError().toStdString();
    // The connection is not left inside a transaction: the next record commits.
    EXPECT_TRUE(db.record(GameRound{QStringLiteral("fruit"), QStringLiteral("easy"), 40, 1000, {}, {}}, kNow).saved);
    const ProgressSnapshot s = db.snapshot();
    EXPECT_EQ(s.summary.gameRounds, 1);
}

// Totals over a file holding absurd times (a clock that jumped, a file written
// by something else) stop at the largest figure instead of wrapping round;
// ordinary totals are exact. The fuzzer found the wrap as undefined behaviour.
TEST_F(ProgressDatabaseTest, SummaryTotalsOfAbsurdTimesStopAtTheLimit)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    struct Case {
        const char *name;
        qint64 lessonMs, wordMs, roundMs;
        bool clampedHigh, clampedLow;
    };
    const Case cases[] = {
        {"ordinary", 42'000, 3'500, 60'000, false, false},
        {"each near the limit", kMax - 10, kMax / 2, kMax / 2, true, false},
        {"each near the negative limit", kMin + 10, kMin / 2, kMin / 2, false, true},
        {"opposites", kMax, kMin, 1000, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ProgressDatabase db(QStringLiteral("db"));
        ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("p.sqlite")), kNow).saving);
        ASSERT_TRUE(db.record(LessonResult{0, 0, c.lessonMs, 10, 1, 20, 90}, kNow).saved);
        ASSERT_TRUE(db.record(WordResult{QStringLiteral("w"), c.wordMs, 4, 0}, kNow).saved);
        ASSERT_TRUE(db.record(GameRound{QStringLiteral("normal"), QString(), 5, c.roundMs, {}, {}}, kNow).saved);
        const ProgressSummary sum = db.snapshot().summary;
        if (c.clampedHigh)
            EXPECT_GT(sum.typingMs, kMax / 100 * 99);
        else if (c.clampedLow)
            EXPECT_LT(sum.typingMs, kMin / 100 * 99);
        else if (c.lessonMs < 1'000'000'000)
            EXPECT_EQ(sum.typingMs, c.lessonMs + c.wordMs + c.roundMs);
        else
            EXPECT_NEAR(double(sum.typingMs), double(c.lessonMs) + double(c.wordMs) + double(c.roundMs), 1e4);
        EXPECT_EQ(sum.keysTyped, 11 + 4);
    }
}

} // namespace
