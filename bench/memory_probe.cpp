// Memory left behind by visiting screens: opens the real main window, visits one
// screen VISITS times (navigate there, let it settle, go back home) and prints the
// resident memory and the live heap after visits 5 and VISITS.
//
//   memory_probe ROUTE [VISITS]
//
// To tell what resident memory is made of, TAVIMORA_PROBE_TRACE=1 prints the
// figures every 5 visits, and TAVIMORA_PROBE_AFTER_VISIT=gc|trim collects the
// QML engine's garbage or hands malloc's free memory back to the system after
// every visit.
//
// Needs a display (bench/memory_visits.sh provides Xvfb and runs one process per
// screen, so no screen's caches are counted against another). Resident memory
// also holds freed heap that malloc keeps for reuse; the live heap (bytes handed
// out and not yet freed) is the figure that tells a leak from a cache that has
// filled up.

#include "shell/shell.h"
#include "support/probe_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long liveHeapKb()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// Freed memory malloc holds on to, in every arena (each thread that allocates
// gets one of its own): resident, but no leak.
long heldFreeKb()
{
    return long(mallinfo2().fordblks / 1024);
}

void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
}

// A screen that reads the dictionary has a model with a "loading" property; the
// visit lasts until the read is done, as a user's would.
bool anyLoading(QObject *screen)
{
    if (!screen)
        return false;
    const auto objects = screen->findChildren<QObject *>();
    return std::any_of(objects.begin(), objects.end(), [](QObject *o) {
        const QVariant v = o->property("loading");
        return v.isValid() && v.toBool();
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: memory_probe ROUTE [VISITS]\n");
        return 2;
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QString route = QString::fromLocal8Bit(argv[1]);
    // The growth per visit is measured after the fifth, so at least one more is made.
    const int visits = argc > 2 ? std::max(6, std::atoi(argv[2])) : 50;

    const tavimora::bench::ScratchHome home;

    tavimora::bench::ProbeWindow probe;
    if (!tavimora::bench::openMainWindow(app, probe))
        return 1;
    tavimora::MainWindow &main = probe.main;
    const QByteArray afterVisit = qgetenv("TAVIMORA_PROBE_AFTER_VISIT");
    const bool trace = qEnvironmentVariableIntValue("TAVIMORA_PROBE_TRACE") != 0;
    QObject *router = main.window->findChild<QObject *>(QStringLiteral("router"));
    QObject *loader = main.window->findChild<QObject *>(QStringLiteral("screenLoader"));
    if (!router || !loader) {
        std::fprintf(stderr, "the window has no router or screen loader\n");
        return 1;
    }
    spin(1000);

    const long startKb = residentKb();
    const long startHeapKb = liveHeapKb();
    long fifthKb = 0, fifthHeapKb = 0;
    for (int visit = 1; visit <= visits; ++visit) {
        QMetaObject::invokeMethod(router, "navigate", Q_ARG(QString, route));
        spin(50);
        QObject *screen = loader->property("item").value<QObject *>();
        if (!screen) {
            std::fprintf(stderr, "%s: no screen shown\n", qPrintable(route));
            return 1;
        }
        QElapsedTimer waited;
        waited.start();
        while (anyLoading(screen) && waited.elapsed() < 10'000)
            spin(20);
        if (anyLoading(screen)) {
            std::fprintf(stderr, "%s: still loading after 10 s\n", qPrintable(route));
            return 1;
        }
        spin(150);
        QMetaObject::invokeMethod(router, "navigate", Q_ARG(QString, QStringLiteral("/")));
        spin(150);
        // Workers of a read the screen no longer wants finish in the pool.
        QThreadPool::globalInstance()->waitForDone(10'000);
        if (afterVisit == "gc")
            main.engine->collectGarbage();
        else if (afterVisit == "trim")
            malloc_trim(0);
        if (trace && visit % 5 == 0)
            std::printf("  visit %3d: RSS %6.1f MB  heap %6.1f MB  free held by malloc %6.1f MB\n", visit,
                        residentKb() / 1024.0, liveHeapKb() / 1024.0, heldFreeKb() / 1024.0);
        if (visit == 5) {
            fifthKb = residentKb();
            fifthHeapKb = liveHeapKb();
        }
    }
    const long lastKb = residentKb();
    const long lastHeapKb = liveHeapKb();
    std::printf("%-20s RSS start %6.1f MB  visit 5 %6.1f MB  visit %d %6.1f MB  (%+.1f KB/visit)   "
                "heap start %6.1f MB  visit 5 %6.1f MB  visit %d %6.1f MB  (%+.1f KB/visit)\n",
                qPrintable(route), startKb / 1024.0, fifthKb / 1024.0, visits, lastKb / 1024.0,
                double(lastKb - fifthKb) / (visits - 5), startHeapKb / 1024.0, fifthHeapKb / 1024.0, visits,
                lastHeapKb / 1024.0, double(lastHeapKb - fifthHeapKb) / (visits - 5));
    std::fflush(stdout);
    main.engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
