/*
 * Checks the objects that put results on screen: LessonProgress makes a line of text and ticks
 * exercise labels, RoundProgress tells whether a round was a new best. Both take a result as a
 * map, show at once what needs no store, and add the best when the store's answer comes. The tests
 * therefore look right after record, before the event loop has run, and again after waiting.
 */
#include "fake_wall_clock.h"
#include "progress/result_trackers.h"
#include "progress_test_support.h"

#include <QTemporaryDir>

#include <memory>

using namespace tavimora::progress;
using tavimora::test::FakeWallClock;
using tavimora::test::waitUntil;

namespace {

class ResultTrackersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tavimora::test::coreApp();
        ASSERT_TRUE(dir_.isValid());
        store_ = std::make_unique<ProgressStore>(dir_.filePath(QStringLiteral("progress.sqlite")), clock_);
        ASSERT_TRUE(waitUntil([&] { return store_->isReady(); }));
    }

    // The graphemes and wrong keys are fixed, since no line or label checked here shows them.
    static QVariantMap lesson(int level, int exercise, qint64 elapsedMs, int wpm, int accuracy)
    {
        return {{QStringLiteral("level"), level},         {QStringLiteral("exercise"), exercise},
                {QStringLiteral("elapsedMs"), elapsedMs}, {QStringLiteral("graphemes"), 40},
                {QStringLiteral("wrongKeys"), 1},         {QStringLiteral("wpm"), wpm},
                {QStringLiteral("accuracy"), accuracy}};
    }

    QTemporaryDir dir_;
    FakeWallClock clock_{1'700'000'000'000};
    // Declared last so that it is destroyed first, while the clock and the directory it uses still
    // exist.
    std::unique_ptr<ProgressStore> store_;
};

// Needs no store or fixture, because formatLine is static and works from its arguments.
TEST(LessonProgressLine, ShowsTimeSpeedAccuracyAndBest)
{
    struct Case {
        qint64 elapsedMs;
        std::optional<int> best;
        const char *line;
    };
    // Rounding to whole seconds has to come before the minutes are split off: 59,500 ms becomes 60
    // s and then 1:00. 605,000 ms is 605 s, ten minutes and five seconds, with the seconds padded
    // to two digits. Without a best, the last part goes together with its separator.
    const Case cases[] = {
        {42'000, 21, "Time 0:42 \u00b7 18 WPM \u00b7 96% accuracy \u00b7 Best 21 WPM"},
        {42'000, std::nullopt, "Time 0:42 \u00b7 18 WPM \u00b7 96% accuracy"},
        {59'500, 18, "Time 1:00 \u00b7 18 WPM \u00b7 96% accuracy \u00b7 Best 18 WPM"}, // rounds, never "0:60"
        {605'000, 18, "Time 10:05 \u00b7 18 WPM \u00b7 96% accuracy \u00b7 Best 18 WPM"},
        {0, 18, "Time 0:00 \u00b7 18 WPM \u00b7 96% accuracy \u00b7 Best 18 WPM"},
    };
    for (const Case &c : cases) {
        LessonResult r;
        r.elapsedMs = c.elapsedMs;
        r.wpm = 18;
        r.accuracy = 96;
        EXPECT_EQ(LessonProgress::formatLine(r, c.best), QString::fromUtf8(c.line));
    }
}

TEST_F(ResultTrackersTest, LessonLineGainsTheBestOnceTheStoreAnswersAndTicksTheExercise)
{
    {
        // This tracker is gone before the next one is made, so the later one can learn of the
        // exercise from the store alone.
        LessonProgress earlier(store_.get());
        earlier.record(lesson(1, 2, 30'000, 25, 100));
        ASSERT_TRUE(waitUntil([&] { return earlier.resultLine().contains(QStringLiteral("Best")); }));
    }

    LessonProgress progress(store_.get());
    progress.setExerciseLabels({QStringLiteral("Exercise 1"), QStringLiteral("Exercise 2"),
                                QStringLiteral("Exercise 3"), QStringLiteral("Exercise 4")});
    // What the store knew when the screen opened: level 1, exercise 3 done.
    ASSERT_TRUE(waitUntil([&] {
        // Part of the condition, so it runs again at each poll while the store's figures may still
        // be on their way.
        progress.setLevel(1);
        // Exercises count from zero, so exercise 2 is the third label.
        return progress.markedLabels().at(2) == QStringLiteral("Exercise 3 \u2713");
    }));
    progress.setLevel(0);
    // Ticks belong to one level: the result for level 1 must not show on level 0.
    EXPECT_FALSE(progress.markedLabels().join(QString()).contains(QChar(0x2713)));

    progress.record(lesson(0, 0, 42'000, 18, 96));
    // At once: the figures without a best, and the tick.
    EXPECT_EQ(progress.resultLine(), QStringLiteral("Time 0:42 \u00b7 18 WPM \u00b7 96% accuracy"));
    EXPECT_EQ(progress.markedLabels().at(0), QStringLiteral("Exercise 1 \u2713"));
    // The first attempt is its own best, so the line ends with the speed it already shows.
    ASSERT_TRUE(waitUntil([&] { return progress.resultLine().endsWith(QStringLiteral("Best 18 WPM")); }));

    // A slower second try keeps the earlier best.
    progress.record(lesson(0, 0, 60'000, 12, 90));
    // Compares the whole line, because the new time and speed must stand beside the older best.
    ASSERT_TRUE(waitUntil([&] {
        return progress.resultLine() == QStringLiteral("Time 1:00 \u00b7 12 WPM \u00b7 90% accuracy \u00b7 Best 18 WPM");
    }));
}

TEST_F(ResultTrackersTest, RoundBestIsUnknownUntilAnsweredThenSaysNewBestOrTheBest)
{
    auto round = [](int score) {
        return QVariantMap{{QStringLiteral("game"), QStringLiteral("fruit")},
                           {QStringLiteral("difficulty"), QStringLiteral("easy")},
                           {QStringLiteral("score"), score},
                           {QStringLiteral("durationMs"), 60'000}};
    };
    RoundProgress progress(store_.get());
    progress.record(round(30));
    // Holds for certain here, since no event loop has run since record and so no answer can have
    // been delivered.
    EXPECT_FALSE(progress.known());
    EXPECT_EQ(progress.bestLine(), QString());
    ASSERT_TRUE(waitUntil([&] { return progress.known(); }));
    EXPECT_TRUE(progress.newBest());
    EXPECT_EQ(progress.bestLine(), QStringLiteral("New best!"));

    progress.record(round(20)); // a new round forgets the last answer at once
    EXPECT_FALSE(progress.known());
    ASSERT_TRUE(waitUntil([&] { return progress.known(); }));
    EXPECT_FALSE(progress.newBest());
    // 20 does not beat 30, so the best named is the earlier round's.
    EXPECT_EQ(progress.best(), 30);
    EXPECT_EQ(progress.bestLine(), QStringLiteral("Best: 30"));

    // A store that no longer saves never claims a best.
    store_->shutdown();
    int answered = 0;
    // known() should stay false this time and cannot be waited for, so the store's own signal
    // shows that the answer has come.
    QObject::connect(store_.get(), &ProgressStore::roundRecorded, &progress, [&] { ++answered; });
    progress.record(round(99));
    ASSERT_TRUE(waitUntil([&] { return answered == 1; }));
    EXPECT_FALSE(progress.known());
    EXPECT_EQ(progress.bestLine(), QString());
}

} // namespace
