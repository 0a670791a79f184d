/*
 * Drives the progress screen in a real window against the process's one ProgressStore and checks
 * what its progressOverview object exposes. Both tests build a UiApp, empty the store, record
 * results and then open the screen, which reads a snapshot. Since the store outlives each test,
 * results left by one would change the counts in the next without that emptying. Bulk data goes
 * into the database file over a second connection rather than through record().
 */
#include "ui_app.h"
#include "ui_helpers.h"

#include "progress/progress_store.h"
#include "ui/theme_controller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using tavimora::ui::UiApp;
using tavimora::ui::click;
using tavimora::ui::shown;
using namespace tavimora::progress;

namespace {

constexpr int kWaitMs = 15'000;

// The program's store, emptied: other tests of this process may have recorded.
bool emptyStore()
{
    ProgressStore *store = ProgressStore::programStore();
    // The spy has to be connected before reset() is called, or an early resetDone would go
    // unrecorded.
    QSignalSpy done(store, &ProgressStore::resetDone);
    store->reset();
    // A timeout makes wait() false and ends the test there, so at(0) is read only once a signal is
    // in; the signal's second argument must also be true.
    return done.wait(kWaitMs) && done.at(0).at(1).toBool();
}

// Opens the progress screen afresh and waits for the store's snapshot.
QObject *openProgress(UiApp &app)
{
    app.openRoute(QStringLiteral("/"));
    QQuickItem *screen = app.openRoute(QStringLiteral("/progress"));
    if (!screen)
        return nullptr;
    // The new screen's own: the one left may not be deleted yet.
    QObject *overview = screen->findChild<QObject *>(QStringLiteral("progressOverview"));
    // openRoute() returns before any event is processed, so the read is still under way here;
    // qWaitFor runs the event loop until loaded turns true.
    if (!overview || !QTest::qWaitFor([&] { return overview->property("loaded").toBool(); }, kWaitMs))
        return nullptr;
    return overview;
}

QString summaryValue(QObject *overview, const QString &label)
{
    for (const QVariant &v : overview->property("summary").toList()) {
        if (v.toMap().value(QStringLiteral("label")).toString() == label)
            return v.toMap().value(QStringLiteral("value")).toString();
    }
    return QStringLiteral("<no %1>").arg(label);
}

// Toggling the controller directly is enough, because screenshot() itself waits for the pictures
// and a frame. It also checks the accessibility tree, so both themes get that check. The second
// toggle restores the starting theme.
void screenshotsInBothThemes(UiApp &app, const QString &name)
{
    app.screenshot(name);
    tavimora::ThemeController::instance()->toggle();
    app.screenshot(name + QStringLiteral("_other_theme"));
    tavimora::ThemeController::instance()->toggle();
}

// Written straight into the file beside the open store, in one transaction,
// as many results as a learner of several months would have: 5,000 lessons
// over the sixteen exercises and 5,000 rounds of three games.
void fillWith10000Results()
{
    const QString name = QStringLiteral("ui-test-filler");
    {
        // The handle and both queries live in this inner block because removeDatabase() below
        // needs them gone; otherwise Qt warns that the connection is still in use, and UiApp fails
        // a test on unexpected warnings.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(ProgressStore::defaultPath());
        ASSERT_TRUE(db.open());
        // One transaction spares a commit per row and hides the rows from the store's connection
        // until commit().
        ASSERT_TRUE(db.transaction());
        QSqlQuery lesson(db);
        ASSERT_TRUE(lesson.prepare(QStringLiteral(
            "INSERT INTO lesson_results (finished_at, level, exercise, elapsed_ms, graphemes, wrong_keys, wpm,"
            " accuracy) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")));
        QSqlQuery round(db);
        ASSERT_TRUE(round.prepare(QStringLiteral(
            "INSERT INTO game_rounds (finished_at, game, difficulty, score, duration_ms, outcome, figures)"
            " VALUES (?, ?, ?, ?, ?, '', '{}')")));
        const QString games[] = {QStringLiteral("normal"), QStringLiteral("bird"), QStringLiteral("race")};
        qint64 t = 1'700'000'000'000;
        for (int i = 0; i < 10'000; ++i, t += 30'000) {
            if (i % 2 == 0) {
                // With n = i / 2, the level is n % 4 and the exercise (n / 4) % 4, so each run of
                // 16 lessons meets all 16 pairs: i = 10 gives n = 5, level 1, exercise 1.
                const LessonResult r = lessonResult((i / 2) % 4, (i / 8) % 4, 30'000 + i % 9'000, 50 + i % 30, i % 6);
                // Values are bound by position, so they must follow the column list above; exec()
                // starts the positions over for the next row.
                for (const QVariant &v : {QVariant(t), QVariant(r.level), QVariant(r.exercise), QVariant(r.elapsedMs),
                                          QVariant(r.graphemes), QVariant(r.wrongKeys), QVariant(r.wpm),
                                          QVariant(r.accuracy)})
                    lesson.addBindValue(v);
                ASSERT_TRUE(lesson.exec()) << lesson.lastError().text().toStdString();
            } else {
                // Odd i still reaches all three games: i % 3 is 1, 0, 2 for i = 1, 3, 5.
                for (const QVariant &v : {QVariant(t), QVariant(games[i % 3]), QVariant(QStringLiteral("easy")),
                                          QVariant(i % 500), QVariant(60'000)})
                    round.addBindValue(v);
                ASSERT_TRUE(round.exec()) << round.lastError().text().toStdString();
            }
        }
        ASSERT_TRUE(db.commit());
    }
    QSqlDatabase::removeDatabase(name);
}

TEST(ProgressUi, EmptyFewAndManyResults)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    // UiApp has to come first: its constructor points the data folder at scratch space before the
    // store is asked for.
    ASSERT_TRUE(emptyStore());

    QObject *overview = openProgress(app);
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(shown(app, "progressEmpty"));
    EXPECT_FALSE(shown(app, "progressSummary"));
    screenshotsInBothThemes(app, QStringLiteral("progress_empty"));

    // Two exercises of Beginner and a bird round.
    ProgressStore *store = ProgressStore::programStore();
    store->record(lessonResult(0, 0, 42'000, 49, 2));
    store->record(lessonResult(0, 1, 50'000, 59, 0));
    store->record(GameRound{QStringLiteral("bird"), QStringLiteral("easy"), 120, 60'000, {}, {}});
    // The earlier overview belongs to the screen being left, so the pointer is replaced before
    // anything more is read.
    overview = openProgress(app);
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(shown(app, "progressEmpty"));
    EXPECT_TRUE(shown(app, "progressSummary"));
    EXPECT_EQ(summaryValue(overview, QStringLiteral("Lessons completed")), QStringLiteral("2 of 16"));
    EXPECT_EQ(summaryValue(overview, QStringLiteral("Keys typed")), QStringLiteral("110")); // 49 + 2 + 59
    const QVariantList levels = overview->property("levels").toList();
    ASSERT_EQ(levels.size(), 4);
    const QVariantList beginner = levels.at(0).toMap().value(QStringLiteral("lessons")).toList();
    ASSERT_EQ(beginner.size(), 4);
    EXPECT_TRUE(beginner.at(0).toMap().value(QStringLiteral("completed")).toBool());
    EXPECT_TRUE(beginner.at(1).toMap().value(QStringLiteral("completed")).toBool());
    EXPECT_FALSE(beginner.at(2).toMap().value(QStringLiteral("completed")).toBool());
    EXPECT_EQ(overview->property("chart").toList().size(), 2);
    const QVariantList games = overview->property("games").toList();
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games.at(0).toMap().value(QStringLiteral("best")).toString(), QStringLiteral("Best 120"));
    screenshotsInBothThemes(app, QStringLiteral("progress_few"));

    fillWith10000Results();
    overview = openProgress(app);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(summaryValue(overview, QStringLiteral("Lessons completed")), QStringLiteral("16 of 16"));
    // The store now holds 5,002 lessons, yet the chart must stop at exactly kRecentLessonCount.
    EXPECT_EQ(overview->property("chart").toList().size(), kRecentLessonCount);
    for (const QVariant &g : overview->property("games").toList())
        EXPECT_LE(g.toMap().value(QStringLiteral("rounds")).toList().size(), kRecentRoundCount);
    screenshotsInBothThemes(app, QStringLiteral("progress_many"));
    EXPECT_TRUE(tavimora::ui::textsWithMissingGlyphs(app.window()->contentItem()).isEmpty());
}

TEST(ProgressUi, ResetEmptiesOnlyAfterTheSecondConfirmation)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_TRUE(emptyStore());
    ProgressStore::programStore()->record(lessonResult(0, 0, 42'000, 49, 2));
    QObject *overview = openProgress(app);
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(shown(app, "resetProgress"));

    // The first click only asks; Cancel keeps everything.
    click(app, "resetProgress");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(app, "confirmReset"); }, kWaitMs));
    app.screenshot(QStringLiteral("progress_reset_asks"));
    click(app, "cancelReset");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(app, "resetProgress"); }, kWaitMs));
    overview = openProgress(app);
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(overview->property("empty").toBool());

    click(app, "resetProgress");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(app, "confirmReset"); }, kWaitMs));
    click(app, "confirmReset");
    // No route is opened after confirming: the screen already on view has to turn to its empty
    // state by itself, and the same overview object must report it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(app, "progressEmpty"); }, kWaitMs));
    EXPECT_TRUE(overview->property("empty").toBool());
}

} // namespace

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
