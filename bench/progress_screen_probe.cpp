// How soon the "My Progress" screen shows a store of 10,000 results: opens the
// real main window on a scratch store filled with 4,000 lessons, 2,000 words
// and 4,000 game rounds, then opens the screen ROUNDS times from the home
// screen and prints, as medians, the time from the navigation to the screen's
// first frame and to the first frame that shows the figures.
//
//   progress_screen_probe [ROUNDS] [ROUTE]   (bench/progress_screen.sh gives it a display)
//
// With ROUTE, that screen is timed instead, for comparison.

#include "progress/progress_database.h"
#include "progress/progress_store.h"
#include "shell/shell.h"
#include "support/probe_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tavimora::progress;

namespace {

// The 2 ms sleep keeps the loop from taking a whole core while it waits, since processEvents()
// returns at once when the queue is empty.
void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// Writes the rows in a repeating pattern of five: i % 5 of 0 or 1 is a lesson, 2 a word, 3 or 4 a
// game round. Returns false if any step fails.
bool fill(const QString &path)
{
    {
        // The inserts below need the tables to be there already. The block ends this object before
        // a second connection opens the same path.
        ProgressDatabase schema(QStringLiteral("probe-schema"));
        if (!schema.open(path, 0).saving)
            return false;
    }
    const QString name = QStringLiteral("probe-fill");
    bool ok = true;
    {
        // `db` and `q` have to be gone before removeDatabase() below: Qt warns and leaves queries
        // unusable when a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // One transaction holds all the inserts; without it SQLite would commit each one on its
        // own, which is far slower.
        ok = db.open() && db.transaction();
        QSqlQuery q(db);
        const char *games[] = {"normal", "dictionary", "race", "bird", "fruit", "underwater"};
        const char *difficulties[] = {"beginner", "easy", "medium", "hard"};
        qint64 t = 1'700'000'000'000;
        // A failed insert clears `ok`, which ends the loop and skips the commit. Results are 30 s
        // apart, so the last comes 9,999 * 30 s, about 3.5 days, after the first.
        for (int i = 0; ok && i < 10'000; ++i, t += 30'000) {
            if (i % 5 < 2) {
                // The speed and accuracy columns take what lessonResult() returns. For i = 6 the
                // call is lessonResult(2, 1, 30'006, 56, 0).
                const LessonResult r = lessonResult(i % 4, (i / 4) % 4, 30'000 + i % 9'000, 50 + i % 30, i % 6);
                ok = q.exec(QStringLiteral("INSERT INTO lesson_results (finished_at, level, exercise, elapsed_ms,"
                                           " graphemes, wrong_keys, wpm, accuracy) VALUES (%1, %2, %3, %4, %5, %6,"
                                           " %7, %8)")
                                .arg(t)
                                .arg(r.level)
                                .arg(r.exercise)
                                .arg(r.elapsedMs)
                                .arg(r.graphemes)
                                .arg(r.wrongKeys)
                                .arg(r.wpm)
                                .arg(r.accuracy));
            } else if (i % 5 == 2) {
                // With i % 5 == 2, i % 300 takes 60 different values, so there are 60 words with
                // 33 or 34 results each.
                ok = q.exec(QStringLiteral("INSERT INTO word_results (finished_at, word, elapsed_ms, graphemes,"
                                           " wrong_keys) VALUES (%1, 'word%2', 2000, 4, %3)")
                                .arg(t)
                                .arg(i % 300)
                                .arg(i % 3));
            } else {
                // %4 stands twice in the statement, so the last arg() puts the same score in the
                // column and in the JSON.
                ok = q.exec(QStringLiteral("INSERT INTO game_rounds (finished_at, game, difficulty, score,"
                                           " duration_ms, outcome, figures) VALUES (%1, '%2', '%3', %4, 60000,"
                                           " '', '{\"score\": %4}')")
                                .arg(t)
                                .arg(QLatin1String(games[i % 6]), QLatin1String(difficulties[(i / 6) % 4]))
                                .arg(i % 500));
            }
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Sorts its own copy. An even count gives the upper of the two middle values: {1, 2, 3, 4} gives
// 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Qt is told of the program name only, so ROUNDS and ROUTE are not scanned as Qt options.
    // QGuiApplication keeps a reference to this variable, which has to outlive `app`.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // Another route to time the same way, for comparison (its first frame only).
    const QString compare = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    // Declared before `probe`, so the scratch directory is removed only after the window and its
    // context are gone.
    const tavimora::bench::ScratchHome home;
    const QString path = ProgressStore::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!fill(path)) {
        std::fprintf(stderr, "could not fill %s\n", qPrintable(path));
        return 1;
    }

    tavimora::bench::ProbeWindow probe;
    if (!tavimora::bench::openMainWindow(app, probe))
        return 1;
    tavimora::MainWindow &main = probe.main;
    QObject *router = main.window->findChild<QObject *>(QStringLiteral("router"));
    QObject *loader = main.window->findChild<QObject *>(QStringLiteral("screenLoader"));
    if (!router || !loader)
        return 1;
    spin(1500);

    QElapsedTimer clock;
    qint64 lastFrame = -1;
    QObject::connect(main.window, &QQuickWindow::frameSwapped, [&] { lastFrame = clock.nsecsElapsed(); });
    std::vector<double> firstFrame, filledFrame;
    for (int round = 0; round < rounds; ++round) {
        QMetaObject::invokeMethod(router, "navigate", Q_ARG(QString, QStringLiteral("/")));
        spin(400);
        clock.start();
        // Forgets the home screen's frames: -1 means no frame since the clock restarted.
        lastFrame = -1;
        QMetaObject::invokeMethod(router, "navigate", Q_ARG(QString, compare.isEmpty() ? QStringLiteral("/progress") : compare));
        QObject *overview = nullptr;
        qint64 first = -1, filled = -1, loadedAt = -1;
        QDeadlineTimer deadline(10'000);
        while ((first < 0 || filled < 0) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!overview) {
                // The loader may have no item yet, or still hold another screen, so the search is
                // repeated on each pass until the overview turns up.
                if (auto *screen = loader->property("item").value<QObject *>())
                    overview = screen->findChild<QObject *>(QStringLiteral("progressOverview"));
            }
            if (first < 0 && lastFrame >= 0 && (overview || !compare.isEmpty()))
                first = lastFrame;
            // A compared route has no known sign that its data is in, so both figures are the same
            // and the loop ends here.
            if (!compare.isEmpty() && first >= 0)
                filled = first;
            if (overview && loadedAt < 0 && overview->property("loaded").toBool())
                loadedAt = clock.nsecsElapsed();
            // A frame swapped before `loaded` was seen may still lack the figures. If it is seen
            // at 40 ms and frames come at 38 and 52 ms, 52 is taken.
            if (loadedAt >= 0 && lastFrame > loadedAt)
                filled = lastFrame;
        }
        if (first < 0 || filled < 0) {
            std::fprintf(stderr, "round %d: the screen did not draw in 10 s\n", round);
            return 1;
        }
        firstFrame.push_back(first / 1e6);
        filledFrame.push_back(filled / 1e6);
    }
    std::printf("progress screen, 10,000 results, %d rounds: first frame median %.1f ms (max %.1f), "
                "figures drawn median %.1f ms (max %.1f)\n",
                rounds, median(firstFrame), *std::max_element(firstFrame.begin(), firstFrame.end()),
                median(filledFrame), *std::max_element(filledFrame.begin(), filledFrame.end()));
    // Ends the QML engine while the application and the context are still alive.
    main.engine.reset();
    return 0;
}
