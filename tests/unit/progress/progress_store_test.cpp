/*
 * Drives ProgressStore against a real SQLite file in a temporary directory, with a fake clock
 * giving the finish times. Each call that records a result returns a ticket at once; the answer
 * follows as a signal with that ticket, which Answers collects while the event loop runs. Requests
 * are handled in the order sent, so a snapshot asked for last shows the records sent before it. To
 * learn what reached the disk, a test destroys the store and opens another on the same path.
 */
#include "fake_wall_clock.h"
#include "progress_test_support.h"

#include <QTemporaryDir>
#include <QThread>

#include <memory>

using namespace tavimora::progress;
using tavimora::test::Answers;
using tavimora::test::FakeWallClock;
using tavimora::test::waitUntil;

namespace {

// gtest builds a new fixture for each test, so a test starts with an empty directory and the clock
// back at its first value. Stores are locals of the test bodies and so are gone before the clock
// and the directory they use.
class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object comes first, because queued signals are delivered by its event
        // loop.
        tavimora::test::coreApp();
        // A fatal failure in SetUp keeps the test body from running, so no store is opened on a
        // path that does not exist.
        ASSERT_TRUE(dir_.isValid());
    }

    // The same name each time: reopening tests depend on the second store finding the first one's
    // file.
    QString path() const { return dir_.filePath(QStringLiteral("progress.sqlite")); }

    // A store on path(), opened and ready.
    std::unique_ptr<ProgressStore> openStore()
    {
        auto store = std::make_unique<ProgressStore>(path(), clock_);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one. After a timeout the failure is noted and the store is still
        // handed back.
        EXPECT_TRUE(waitUntil([&] { return store->isReady(); }));
        return store;
    }

    // Shows the effect of whatever was recorded before the call, without waiting for those answers
    // one by one, since the request queues behind them.
    ProgressSnapshot snapshotOf(ProgressStore &store)
    {
        // Connected before the request goes out, so the answer cannot be missed.
        Answers answers(store);
        const auto s = answers.snapshot(store.requestSnapshot());
        EXPECT_TRUE(s.has_value());
        // On a timeout the caller gets a default snapshot, and the failed EXPECT above tells why
        // its checks go wrong.
        return s.value_or(ProgressSnapshot{});
    }

    QTemporaryDir dir_;
    // Milliseconds since the epoch. Tests move it by hand, so finish times can be compared
    // exactly.
    FakeWallClock clock_{1'700'000'000'000};
};

// Lessons lie level by level, both numbers counted from zero. With four exercises to a level,
// level 2 exercise 3 is entry 2 * 4 + 3 = 11.
const LessonBest &lessonAt(const ProgressSnapshot &s, int level, int exercise)
{
    return s.lessons.at(level * kLessonExercisesPerLevel + exercise);
}

// The clock moves one second after each record but the last, so the six results finish at t0, t0 +
// 1000 and so on up to t0 + 5000. The times expected below follow from that.
TEST_F(ProgressStoreTest, RecordsEachKindAndReadsItBack)
{
    auto store = openStore();
    EXPECT_TRUE(store->isSaving());
    EXPECT_TRUE(store->notice().isEmpty());
    Answers answers(*store);

    // The figures of a LessonResult run: level, exercise, elapsed ms, graphemes, wrong keys, WPM,
    // accuracy.
    const qint64 t0 = clock_.nowMsSinceEpoch();
    // Beginner 1 twice: the best speed and the best accuracy come from
    // different attempts, and both must show.
    store->record(LessonResult{0, 0, 30'000, 49, 2, 20, 96});
    clock_.advance(1000);
    store->record(LessonResult{0, 0, 20'000, 49, 5, 29, 90});
    clock_.advance(1000);
    store->record(LessonResult{2, 3, 40'000, 60, 0, 18, 100});
    clock_.advance(1000);
    store->record(WordResult{QString::fromUtf8("ကှၢ်"), 3'000, 1, 2});
    clock_.advance(1000);
    // A whole number, a fraction and text outside Latin, so comparing the whole map later shows
    // that each kind comes back from storage.
    const QVariantMap figures{{QStringLiteral("wpm"), 31},
                              {QStringLiteral("accuracy"), 97.5},
                              {QStringLiteral("texts"), 2},
                              {QStringLiteral("title"), QString::fromUtf8("ကညီ")}};
    store->record(GameRound{QStringLiteral("normal"), QString(), 20, 60'000, QString(), figures});
    clock_.advance(1000);
    const quint64 race = store->record(GameRound{QStringLiteral("race"), QStringLiteral("hard"), 140, 21'500,
                                                 QStringLiteral("victory"), {{QStringLiteral("bestStreak"), 9}}});
    // The race was sent last, so its answer means the five records before it have been handled
    // too.
    ASSERT_TRUE(answers.round(race).has_value());

    const ProgressSnapshot s = snapshotOf(*store);
    EXPECT_EQ(s.summary.typingMs, 30'000 + 20'000 + 40'000 + 3'000 + 60'000 + 21'500);
    // Wrong keys count as typed: 51 + 54 + 60 + 3 = 168. Game rounds add to the typing time above
    // but not to the keys.
    EXPECT_EQ(s.summary.keysTyped, (49 + 2) + (49 + 5) + 60 + (1 + 2));
    // Counts exercises, not attempts: three results, but two of them are for the same exercise.
    EXPECT_EQ(s.summary.lessonsCompleted, 2);
    EXPECT_EQ(s.summary.lessonCount, 16);
    EXPECT_EQ(s.summary.bestLessonWpm, 29);
    EXPECT_EQ(s.summary.lessonResults, 3);
    EXPECT_EQ(s.summary.wordResults, 1);
    EXPECT_EQ(s.summary.gameRounds, 2);

    ASSERT_EQ(s.lessons.size(), kLessonCount);
    EXPECT_TRUE(lessonAt(s, 0, 0).completed);
    EXPECT_EQ(lessonAt(s, 0, 0).bestWpm, 29);
    EXPECT_EQ(lessonAt(s, 0, 0).bestAccuracy, 96);
    EXPECT_TRUE(lessonAt(s, 2, 3).completed);
    EXPECT_EQ(lessonAt(s, 2, 3).bestAccuracy, 100);
    // An exercise never tried still has its entry, with zero as its best, so the list keeps its
    // full length.
    EXPECT_FALSE(lessonAt(s, 0, 1).completed);
    EXPECT_EQ(lessonAt(s, 0, 1).bestWpm, 0);

    // This list runs oldest first, so entry 0 is the slower first attempt at t0.
    ASSERT_EQ(s.recentLessons.size(), 3);
    EXPECT_EQ(s.recentLessons[0].finishedAtMs, t0);
    EXPECT_EQ(s.recentLessons[0].wpm, 20);
    EXPECT_EQ(s.recentLessons[2].finishedAtMs, t0 + 2000);
    EXPECT_EQ(s.recentLessons[2].level, 2);
    EXPECT_EQ(s.recentLessons[2].exercise, 3);

    // A board stands for one game at one difficulty, and a game without difficulties gets a board
    // with an empty one.
    ASSERT_EQ(s.games.size(), 2);
    const GameBoard &normal = s.games[0];
    EXPECT_EQ(normal.game, QStringLiteral("normal"));
    // QString treats null and empty as equal, so this holds whichever of the two storage gives
    // back.
    EXPECT_EQ(normal.difficulty, QString());
    ASSERT_EQ(normal.recent.size(), 1);
    EXPECT_EQ(normal.recent[0].finishedAtMs, t0 + 4000);
    EXPECT_EQ(normal.recent[0].durationMs, 60'000);
    EXPECT_EQ(normal.recent[0].outcome, QString());
    EXPECT_EQ(normal.recent[0].figures, figures);
    const GameBoard &raceBoard = s.games[1];
    EXPECT_EQ(raceBoard.game, QStringLiteral("race"));
    EXPECT_EQ(raceBoard.difficulty, QStringLiteral("hard"));
    EXPECT_EQ(raceBoard.bestScore, 140);
    ASSERT_EQ(raceBoard.recent.size(), 1);
    EXPECT_EQ(raceBoard.recent[0].outcome, QStringLiteral("victory"));
    EXPECT_EQ(raceBoard.recent[0].figures.value(QStringLiteral("bestStreak")).toInt(), 9);

    // The same figures survive closing and opening again.
    store.reset();
    // The reset() above belongs to unique_ptr and destroys the store; it is not
    // ProgressStore::reset(), which erases the data. Without it, this assignment would open the
    // file a second time before the old store had closed.
    store = openStore();
    const ProgressSnapshot again = snapshotOf(*store);
    EXPECT_EQ(again.summary.typingMs, s.summary.typingMs);
    EXPECT_EQ(again.games.size(), 2);
    EXPECT_EQ(again.recentLessons.size(), 3);
}

// Each round answers against the best of its own game and difficulty before it.
TEST_F(ProgressStoreTest, RoundsAnswerWhetherTheyBeatThePreviousBest)
{
    // previousBest is what stood before the round, and nullopt when its game and difficulty had no
    // round yet.
    struct Case {
        const char *difficulty;
        int score;
        std::optional<int> previousBest;
        bool isNewBest;
    };
    // The rows share one file and build on each other, so their order matters. For "easy" the best
    // goes 30, 30, 30, 45, 45 as the scores 30, 20, 30, 45, 44 come in. Putting a row in between
    // changes what the later ones should expect.
    const Case cases[] = {
        {"easy", 30, std::nullopt, true},
        {"easy", 20, 30, false},
        {"easy", 30, 30, false}, // a tie is not a new best
        {"hard", 10, std::nullopt, true}, // another difficulty has a best of its own
        {"easy", 45, 30, true},
        {"easy", 44, 45, false},
        {"medium", 0, std::nullopt, false}, // nothing scored is no best to celebrate
    };
    auto store = openStore();
    Answers answers(*store);
    std::vector<quint64> tickets;
    // The second round must still answer with 30, not with the 45 that is stored by the time its
    // answer is read.
    for (const Case &c : cases) // all sent before any answer is read
        tickets.push_back(store->record(GameRound{QStringLiteral("bird"), QString::fromLatin1(c.difficulty), c.score,
                                                  60'000, QString(), {}}));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto r = answers.round(tickets[i]);
        // Stops here on a timeout, since the lines below dereference the answer.
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->saved);
        EXPECT_EQ(r->score, cases[i].score);
        EXPECT_EQ(r->previousBest, cases[i].previousBest);
        // Not the same as having no previous best: the "medium" round has none, yet with a score
        // of 0 it is no new best.
        EXPECT_EQ(r->isNewBest, cases[i].isNewBest);
    }
}

// Two bests come with each answer: previousBestWpm leaves this attempt out, bestWpm takes it in.
// The second row, 18 after 20, gives 20 for both; the last, 25 after 20, gives 20 and 25.
TEST_F(ProgressStoreTest, LessonsAnswerWithTheExercisesBestSpeed)
{
    struct Case {
        int level, exercise, wpm;
        std::optional<int> previousBestWpm;
        int bestWpm;
        bool isNewBest;
    };
    const Case cases[] = {
        {1, 2, 20, std::nullopt, 20, true},
        {1, 2, 18, 20, 20, false},
        {1, 3, 12, std::nullopt, 12, true}, // the next exercise starts its own best
        {1, 2, 25, 20, 25, true},
    };
    auto store = openStore();
    Answers answers(*store);
    for (const Case &c : cases) {
        // Waits for each answer before sending the next, unlike the rounds test above.
        const auto r = answers.lesson(store->record(LessonResult{c.level, c.exercise, 10'000, 30, 0, c.wpm, 100}));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->saved);
        EXPECT_EQ(r->wpm, c.wpm);
        EXPECT_EQ(r->previousBestWpm, c.previousBestWpm);
        EXPECT_EQ(r->bestWpm, c.bestWpm);
        EXPECT_EQ(r->isNewBest, c.isNewBest);
    }
}

TEST_F(ProgressStoreTest, RecentListsKeepTheNewestInChartOrder)
{
    auto store = openStore();
    // The speed doubles as a serial number, so the check below can tell which results were kept.
    // The level changes with each one, which shows that the limit applies to all lessons together.
    for (int i = 0; i < kRecentLessonCount + 10; ++i) {
        store->record(LessonResult{i % 4, 0, 10'000, 30, 0, i, 100});
        clock_.advance(60'000);
    }
    // The clock stands still here, so these rounds share one finish time and time alone cannot put
    // the newest first.
    for (int i = 0; i < kRecentRoundCount + 2; ++i)
        store->record(GameRound{QStringLiteral("fruit"), QStringLiteral("easy"), 100 + i, 60'000, QString(), {}});

    const ProgressSnapshot s = snapshotOf(*store);
    ASSERT_EQ(s.recentLessons.size(), kRecentLessonCount);
    // Oldest first, so a chart draws left to right; the ten oldest fell off.
    for (int i = 0; i < kRecentLessonCount; ++i)
        EXPECT_EQ(s.recentLessons[i].wpm, i + 10) << i;
    ASSERT_EQ(s.games.size(), 1);
    // Counts the rounds played, including the two that no longer fit in the recent list.
    EXPECT_EQ(s.games[0].rounds, kRecentRoundCount + 2);
    EXPECT_EQ(s.games[0].bestScore, 100 + kRecentRoundCount + 1);
    ASSERT_EQ(s.games[0].recent.size(), kRecentRoundCount);
    // Newest first, as a list under a best score reads.
    for (int i = 0; i < kRecentRoundCount; ++i)
        EXPECT_EQ(s.games[0].recent[i].score, 100 + kRecentRoundCount + 1 - i) << i;
}

// Leaving the program straight after a result must not lose it: the store
// writes everything queued before it closes.
TEST_F(ProgressStoreTest, ClosingWritesEverythingAlreadySent)
{
    {
        // Not even isReady is awaited, so records may be queued before the file is open. The end
        // of this block runs the destructor, which must not return before they are written.
        ProgressStore store(path(), clock_);
        for (int i = 0; i < 40; ++i)
            store.record(WordResult{QStringLiteral("w%1").arg(i), 1000, 2, 0});
        // No waiting: the store is destroyed with all forty still queued.
    }
    auto store = openStore();
    EXPECT_EQ(snapshotOf(*store).summary.wordResults, 40);
}

// The program's store is shut when the application is about to quit; a
// screen that still records then must get its answer, not a crash.
TEST_F(ProgressStoreTest, AfterShutdownRecordsAreAnsweredUnsaved)
{
    // Covers both sides of the shutdown: what was sent before it is on disk, and what comes after
    // still gets an answer under its ticket.
    auto store = openStore();
    Answers answers(*store);
    store->record(WordResult{QStringLiteral("kept"), 1000, 1, 0});
    store->shutdown();
    const auto lesson = answers.lesson(store->record(LessonResult{0, 0, 1000, 5, 0, 60, 100}));
    const auto round = answers.round(store->record(GameRound{QStringLiteral("bird"), {}, 5, 1000, {}, {}}));
    const auto snapshot = answers.snapshot(store->requestSnapshot());
    ASSERT_TRUE(lesson && round && snapshot);
    EXPECT_FALSE(lesson->saved);
    // The answer still carries the attempt's own figures, so a screen can show them although
    // nothing was saved.
    EXPECT_EQ(lesson->wpm, 60);
    EXPECT_FALSE(round->saved);
    // The snapshot is empty although the file holds one word, but it keeps an entry for each
    // lesson, so code that indexes into the list still works.
    EXPECT_EQ(snapshot->summary.wordResults, 0);
    EXPECT_EQ(snapshot->lessons.size(), kLessonCount);

    // The new store opens while the shut one still exists; the assignment then destroys the old
    // one.
    store = openStore();
    EXPECT_EQ(snapshotOf(*store).summary.wordResults, 1);
}

TEST_F(ProgressStoreTest, ResetEmptiesTheStoreAndKeepsItWorking)
{
    auto store = openStore();
    Answers answers(*store);
    store->record(LessonResult{0, 0, 10'000, 30, 1, 20, 97});
    store->record(WordResult{QStringLiteral("x"), 1000, 1, 0});
    store->record(GameRound{QStringLiteral("underwater"), QStringLiteral("easy"), 50, 60'000, QString(), {}});
    // Called through the arrow, so this is the store's own reset. Its one ticket is used for two
    // answers, the result and the snapshot.
    const quint64 reset = store->reset();
    const auto done = answers.reset(reset);
    ASSERT_TRUE(done.has_value());
    // The optional tells whether an answer came, the bool inside whether the erasing worked;
    // testing the optional alone would let a failure through.
    EXPECT_TRUE(*done);
    // The reset's own snapshot comes with it, so a screen shows zeros at once.
    const auto after = answers.snapshot(reset);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->summary.typingMs, 0);
    EXPECT_EQ(after->summary.lessonsCompleted, 0);
    EXPECT_TRUE(after->recentLessons.isEmpty());
    EXPECT_TRUE(after->games.isEmpty());
    // The snapshot the store keeps for later readers has to be replaced as well.
    EXPECT_EQ(store->lastSnapshot().summary.gameRounds, 0);

    // A best from before the reset is forgotten too.
    const auto r = answers.round(
        store->record(GameRound{QStringLiteral("underwater"), QStringLiteral("easy"), 10, 60'000, QString(), {}}));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->previousBest, std::nullopt);
    // 10 is below the erased 50, so it can be a new best only if the old one is gone from wherever
    // bests are looked up.
    EXPECT_TRUE(r->isNewBest);
}

// What a QML screen does: maps in, the recorded signal and the snapshot
// properties out.
TEST_F(ProgressStoreTest, QmlCallsTakeAndGiveMaps)
{
    auto store = openStore();
    // Keyed by ticket, because one signal serves rounds and lessons alike and the kind comes as
    // text.
    std::map<quint64, std::pair<QString, QVariantMap>> recorded;
    QObject::connect(store.get(), &ProgressStore::recorded,
                     [&](quint64 t, const QString &kind, const QVariantMap &r) { recorded[t] = {kind, r}; });
    int snapshotsChanged = 0;
    QObject::connect(store.get(), &ProgressStore::snapshotChanged, [&] { ++snapshotsChanged; });

    const quint64 first = store->recordGameRound({{QStringLiteral("game"), QStringLiteral("dictionary")},
                                                  {QStringLiteral("difficulty"), QStringLiteral("medium")},
                                                  {QStringLiteral("score"), 70},
                                                  {QStringLiteral("durationMs"), 90'000},
                                                  {QStringLiteral("figures"), QVariantMap{{QStringLiteral("words"), 7}}}});
    // Leaves out the figures, and neither round names an outcome: such keys may be missing.
    const quint64 second = store->recordGameRound({{QStringLiteral("game"), QStringLiteral("dictionary")},
                                                   {QStringLiteral("difficulty"), QStringLiteral("medium")},
                                                   {QStringLiteral("score"), 90},
                                                   {QStringLiteral("durationMs"), 90'000}});
    const quint64 lesson = store->recordLesson({{QStringLiteral("level"), 3},
                                                {QStringLiteral("exercise"), 1},
                                                {QStringLiteral("elapsedMs"), 50'000},
                                                {QStringLiteral("graphemes"), 80},
                                                {QStringLiteral("wrongKeys"), 4},
                                                {QStringLiteral("wpm"), 19},
                                                {QStringLiteral("accuracy"), 95}});
    store->refresh();
    // refresh() was sent last, so once its snapshot is here the three answers are in the map too,
    // and the checks below need no wait.
    ASSERT_TRUE(waitUntil([&] { return snapshotsChanged == 1; }));

    // Looked up with count, because operator[] would add an empty entry for a missing ticket.
    ASSERT_EQ(recorded.count(first), 1u);
    EXPECT_EQ(recorded[first].first, QStringLiteral("round"));
    EXPECT_EQ(recorded[first].second.value(QStringLiteral("hasPreviousBest")), false);
    // In map form, -1 takes the place of the C++ answer's nullopt, with hasPreviousBest to tell
    // the two cases apart.
    EXPECT_EQ(recorded[first].second.value(QStringLiteral("previousBest")), -1);
    EXPECT_EQ(recorded[second].second.value(QStringLiteral("hasPreviousBest")), true);
    EXPECT_EQ(recorded[second].second.value(QStringLiteral("previousBest")), 70);
    EXPECT_EQ(recorded[second].second.value(QStringLiteral("isNewBest")), true);
    EXPECT_EQ(recorded[lesson].first, QStringLiteral("lesson"));
    EXPECT_EQ(recorded[lesson].second.value(QStringLiteral("bestWpm")), 19);

    // Read by name through the meta-object, as QML does, so a renamed property fails here.
    const QVariantMap summary = store->property("summary").toMap();
    EXPECT_EQ(summary.value(QStringLiteral("lessonsCompleted")), 1);
    EXPECT_EQ(summary.value(QStringLiteral("typingMs")).toLongLong(), 90'000 + 90'000 + 50'000);
    const QVariantList lessons = store->property("lessons").toList();
    ASSERT_EQ(lessons.size(), kLessonCount);
    EXPECT_EQ(lessons[3 * 4 + 1].toMap().value(QStringLiteral("completed")), true);
    const QVariantList games = store->property("games").toList();
    ASSERT_EQ(games.size(), 1);
    const QVariantList recent = games[0].toMap().value(QStringLiteral("recent")).toList();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent[0].toMap().value(QStringLiteral("score")), 90);
    // Newest first, so the round with figures, which was sent first, is entry 1.
    EXPECT_EQ(recent[1].toMap().value(QStringLiteral("figures")).toMap().value(QStringLiteral("words")).toInt(), 7);
    EXPECT_EQ(store->property("recentLessons").toList().size(), 1);
}

// The calling thread only queues: answers come back on it, but the work is
// done on the store's own thread.
TEST_F(ProgressStoreTest, AnswersArriveOnTheCallingThread)
{
    auto store = openStore();
    QThread *answeredOn = nullptr;
    // Connected without a context object, so the lambda runs directly on whichever thread emits
    // the signal. With a context, Qt would move the call to that object's thread and the check
    // would prove nothing.
    QObject::connect(store.get(), &ProgressStore::wordRecorded,
                     [&](quint64, const WordRecorded &) { answeredOn = QThread::currentThread(); });
    store->record(WordResult{QStringLiteral("x"), 1000, 1, 0});
    ASSERT_TRUE(waitUntil([&] { return answeredOn != nullptr; }));
    EXPECT_EQ(answeredOn, QThread::currentThread());
}

} // namespace
