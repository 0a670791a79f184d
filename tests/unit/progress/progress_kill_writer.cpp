// Writes records through a ProgressStore one after another, forever, printing
// the number of each as its answer comes back saved. The kill test runs it and
// kills it part-way.
//
//   progress_kill_writer PATH FIRST
#include "kill_test_records.h"
#include "progress/progress_store.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tavimora;
using namespace tavimora::progress;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const SystemWallClock clock;
    ProgressStore store(QString::fromLocal8Bit(argv[1]), clock);
    int next = QByteArray(argv[2]).toInt();

    // One record in flight at a time, the next sent before the last is
    // reported: whenever the test kills, a write is under way.
    auto send = [&] {
        const int i = next++;
        switch (i % 3) {
        case 0: return store.record(test::killtest::lesson(i));
        case 1: return store.record(test::killtest::word(i));
        default: return store.record(test::killtest::round(i));
        }
    };
    auto acknowledge = [&](bool saved) {
        if (!saved) {
            std::fprintf(stdout, "failed\n");
            std::fflush(stdout);
            app.exit(1);
            return;
        }
        const int done = next - 1;
        send();
        std::fprintf(stdout, "%d\n", done);
        std::fflush(stdout);
    };
    QObject::connect(&store, &ProgressStore::lessonRecorded, [&](quint64, const LessonRecorded &r) { acknowledge(r.saved); });
    QObject::connect(&store, &ProgressStore::wordRecorded, [&](quint64, const WordRecorded &r) { acknowledge(r.saved); });
    QObject::connect(&store, &ProgressStore::roundRecorded, [&](quint64, const RoundRecorded &r) { acknowledge(r.saved); });
    send();
    return app.exec();
}
