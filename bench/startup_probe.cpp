// Start-up measurement: runs the program several times and reports the median time
// from process start to the first frame the scene graph presents, and the median
// peak resident memory (VmHWM) a second after that frame.
//
//   startup_probe PROGRAM [RUNS]
//
// Needs a display (bench/startup.sh provides Xvfb). The first frame is read from
// Qt's own render-loop log, which the probe switches on through QT_LOGGING_RULES.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long peakRssKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

struct Run {
    double firstFrameMs = -1;
    long peakKb = -1;
};

Run runOnce(const QString &program)
{
    QTemporaryDir home;
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop=true"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    proc.setProcessEnvironment(env);
    proc.setProcessChannelMode(QProcess::SeparateChannels);

    // A frame that really drew something: the render loop also logs empty frames
    // before the window is exposed, which would flatter the figure.
    static const QRegularExpression frame(QStringLiteral("[Ff]rame rendered.*in (\\d+) ?ms(.*)"));
    Run run;
    QElapsedTimer clock;
    clock.start();
    proc.start(program, {});
    if (!proc.waitForStarted(10'000))
        return run;
    QByteArray pending;
    while (run.firstFrameMs < 0 && clock.elapsed() < 20'000) {
        if (!proc.waitForReadyRead(100) && proc.state() != QProcess::Running)
            break;
        pending += proc.readAllStandardError();
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(nl));
            pending.remove(0, nl + 1);
            const auto m = frame.match(line);
            if (m.hasMatch() && !m.captured(2).contains(QLatin1String("render=0, swap=0"))) {
                run.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
                break;
            }
        }
    }
    QThread::msleep(1000);
    run.peakKb = peakRssKb(proc.processId());
    proc.terminate();
    if (!proc.waitForFinished(5000))
        proc.kill();
    proc.waitForFinished(5000);
    return run;
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [RUNS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    std::vector<double> frames;
    std::vector<long> peaks;
    runOnce(program); // warm the file cache; not counted
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce(program);
        if (r.firstFrameMs < 0) {
            std::fprintf(stderr, "run %d: no frame seen\n", i + 1);
            return 1;
        }
        std::printf("run %d: first frame %.0f ms, peak RSS %.1f MB\n", i + 1, r.firstFrameMs, r.peakKb / 1024.0);
        frames.push_back(r.firstFrameMs);
        peaks.push_back(r.peakKb);
    }
    std::printf("median over %d runs: first frame %.0f ms, peak RSS %.1f MB\n", runs, median(frames),
                median(peaks) / 1024.0);
    return 0;
}
