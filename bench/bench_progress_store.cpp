#include "common/wall_clock.h"
#include "progress/progress_database.h"
#include "progress/progress_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <benchmark/benchmark.h>

#include <memory>

// The progress store's promise is that the UI thread never waits for the disk.
// The first benchmark measures what recording a result costs the thread that
// records it (a queued call and nothing else); the others, what the progress
// screen waits for its figures once a learner has 10,000 results.

namespace {

using namespace tavimora;
using namespace tavimora::progress;

QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "bench_progress_store";
    static char *argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// On a RAM file system when there is one: the figures are then the program's
// own cost, not this machine's disk flushes (which happen on the worker
// thread in any case).
QString scratchRoot()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

bool waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 120'000);
}

// Returns once the store has handled everything sent before. An event loop
// of its own wakes at the answer, where polling would add its own period.
bool drain(ProgressStore &store)
{
    bool done = false;
    QEventLoop loop;
    const quint64 ticket = store.requestSnapshot();
    QObject::connect(&store, &ProgressStore::snapshotReady, &loop, [&](quint64 t, const ProgressSnapshot &) {
        if (t == ticket) {
            done = true;
            loop.quit();
        }
    });
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
    loop.exec();
    return done;
}

const QVariantMap &typicalFigures()
{
    static const QVariantMap figures{{QStringLiteral("wpm"), 31},        {QStringLiteral("accuracy"), 96},
                                     {QStringLiteral("texts"), 2},       {QStringLiteral("errors"), 3},
                                     {QStringLiteral("bestStreak"), 14}, {QStringLiteral("misses"), 1}};
    return figures;
}

void BM_RecordOnCallingThread(benchmark::State &state)
{
    app();
    QTemporaryDir dir(scratchRoot() + QStringLiteral("/tavimora-bench-XXXXXX"));
    const SystemWallClock clock;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")), clock);
    if (!waitUntil([&] { return store.isReady(); }) || !store.isSaving()) {
        state.SkipWithError("the store did not open");
        return;
    }
    const LessonResult lesson{1, 2, 41'000, 60, 2, 18, 97};
    const WordResult word{QString::fromUtf8("ကညီကျိာ်"), 3'200, 4, 1};
    const GameRound round{QStringLiteral("race"), QStringLiteral("medium"), 140, 24'000,
                          QStringLiteral("victory"), typicalFigures()};
    const int kind = int(state.range(0));
    int queued = 0;
    for (auto _ : state) {
        switch (kind) {
        case 0: benchmark::DoNotOptimize(store.record(lesson)); break;
        case 1: benchmark::DoNotOptimize(store.record(word)); break;
        default: benchmark::DoNotOptimize(store.record(round)); break;
        }
        // A learner finishes a result every few seconds, not millions in a
        // row: let the worker catch up now and then, off the clock, so the
        // queue stays as short as it is in use.
        if (++queued == 200) {
            state.PauseTiming();
            drain(store);
            queued = 0;
            state.ResumeTiming();
        }
    }
    drain(store); // the loop is over, and with it the timing
}
// A fixed count: the timed part is a couple of microseconds, but every record
// is also written, off the clock, and a time-based count would write millions.
BENCHMARK(BM_RecordOnCallingThread)
    ->ArgName("lesson0_word1_round2")
    ->DenseRange(0, 2)
    ->Iterations(5000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A file with 10,000 results, made once: 4,000 lessons over the sixteen
// exercises, 2,000 words, 4,000 rounds over six games and their difficulties.
QString storeWith10000Results()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (dir)
        return dir->filePath(QStringLiteral("progress.sqlite"));
    app();
    dir = std::make_unique<QTemporaryDir>(scratchRoot() + QStringLiteral("/tavimora-bench-XXXXXX"));
    const QString path = dir->filePath(QStringLiteral("progress.sqlite"));
    ProgressDatabase db(QStringLiteral("seed"));
    if (!db.open(path, 0).saving)
        return {};
    const QString games[] = {QStringLiteral("normal"), QStringLiteral("dictionary"), QStringLiteral("race"),
                             QStringLiteral("bird"),   QStringLiteral("fruit"),      QStringLiteral("underwater")};
    const QString difficulties[] = {QStringLiteral("beginner"), QStringLiteral("easy"), QStringLiteral("medium"),
                                    QStringLiteral("hard")};
    qint64 t = 1'700'000'000'000;
    for (int i = 0; i < 10'000; ++i, t += 30'000) {
        if (i % 5 < 2) {
            db.record(lessonResult(i % 4, (i / 4) % 4, 30'000 + i % 9'000, 50 + i % 30, i % 6), t);
        } else if (i % 5 == 2) {
            db.record(WordResult{QStringLiteral("word%1").arg(i % 300), 2'000 + i % 1'500, 4, i % 3}, t);
        } else {
            db.record(GameRound{games[i % 6], difficulties[(i / 6) % 4], i % 500, 60'000, QString(), typicalFigures()},
                      t);
        }
    }
    return path;
}

// What the progress screen waits for: a request sent, its answer back.
void BM_SnapshotRoundTrip10000(benchmark::State &state)
{
    const QString path = storeWith10000Results();
    const SystemWallClock clock;
    ProgressStore store(path, clock);
    if (path.isEmpty() || !waitUntil([&] { return store.isReady(); }) || !store.isSaving()) {
        state.SkipWithError("the store did not open");
        return;
    }
    int rounds = 0;
    for (auto _ : state) {
        if (!drain(store)) {
            state.SkipWithError("no answer");
            return;
        }
        rounds = store.lastSnapshot().summary.gameRounds;
    }
    state.counters["rounds"] = rounds;
    state.counters["boards"] = double(store.lastSnapshot().games.size());
}
BENCHMARK(BM_SnapshotRoundTrip10000)->Unit(benchmark::kMillisecond);

// The queries alone, on this thread, without the trip through the queues.
void BM_SnapshotQueries10000(benchmark::State &state)
{
    const QString path = storeWith10000Results();
    ProgressDatabase db(QStringLiteral("direct"));
    if (path.isEmpty() || !db.open(path, 0).saving) {
        state.SkipWithError("the store did not open");
        return;
    }
    for (auto _ : state) {
        const ProgressSnapshot s = db.snapshot();
        benchmark::DoNotOptimize(s.summary.typingMs);
    }
}
BENCHMARK(BM_SnapshotQueries10000)->Unit(benchmark::kMillisecond);

} // namespace
