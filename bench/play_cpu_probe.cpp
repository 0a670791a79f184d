// CPU used while a game is played: opens the real main window, starts a round of
// one game and plays it as a steady learner would (one correct key press every
// 250 ms), and prints the CPU seconds the whole process used per second of play
// over PLAY_SECONDS; then for 10 s with nothing typed while the round goes on
// (what comes on screen piles up), for the finished round left on screen, and for
// the game's own menu and the games menu, where nothing moves and the figure
// should be ~0.
//
//   play_cpu_probe ROUTE [PLAY_SECONDS]
//
// Needs a display (bench/play_cpu.sh provides Xvfb and runs one process per game).
// The probe's own work (reading the target, sending a key) is a few microseconds
// per press; its waits are plain event-loop waits, so an idle screen costs nothing
// here either.

#include "shell/shell.h"
#include "support/probe_window.h"

#include "key_presses.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <sys/resource.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

double cpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) + double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU seconds per second of wall time while `ms` pass, with `tick` (if any) run
// every 250 ms.
double cpuPerSecond(int ms, const std::function<void()> &tick = {})
{
    QTimer timer;
    if (tick) {
        QObject::connect(&timer, &QTimer::timeout, tick);
        timer.start(250);
    }
    QElapsedTimer wall;
    const double before = cpuSeconds();
    wall.start();
    wait(ms);
    const double used = cpuSeconds() - before;
    return used / (double(wall.nsecsElapsed()) / 1e9);
}

// One game: where it is, its busiest setting, how a round starts, and what the
// learner types next.
struct Game {
    const char *route;
    const char *object;
    std::function<void(QObject *)> busiest;
    const char *start;
    // The text still to type (`unit` false: its first key is pressed), or the next
    // unit to type (`unit` true: all its keys are pressed, one per tick).
    std::function<QString(QObject *)> next;
    bool unit = false;
};

void hardest(QObject *g)
{
    QMetaObject::invokeMethod(g, "selectDifficulty", Q_ARG(int, int(g->property("difficulties").toList().size()) - 1));
}
void hard(QObject *g)
{
    g->setProperty("difficulty", QStringLiteral("hard"));
}

QString rest(QObject *game, const char *target)
{
    const QString text = game->property(target).toString();
    const QString typed = game->property("typed").toString();
    return text.startsWith(typed) ? text.mid(typed.size()) : text;
}

const Game kGames[] = {
    {"/game/normal", "normalGame", {}, "startRound", [](QObject *g) { return rest(g, "currentText"); }},
    {"/game/dictionary", "dictionaryGame", hardest, "startGame", [](QObject *g) { return rest(g, "word"); }},
    {"/game/car", "raceGame", hardest, "startRace", [](QObject *g) { return rest(g, "target"); }},
    {"/game/bird", "birdGame", hard, "start", [](QObject *g) { return g->property("nextTargetChar").toString(); },
     true},
    {"/game/underwater", "underwaterGame", hard, "start",
     [](QObject *g) { return g->property("nextTargetToken").toString(); }, true},
    {"/game/fruit-kavrel", "fruitGame",
     [](QObject *g) {
         QMetaObject::invokeMethod(g, "selectDifficulty", Q_ARG(QString, QStringLiteral("hard")));
         QMetaObject::invokeMethod(g, "selectSpeed", Q_ARG(QString, QStringLiteral("veryFast")));
     },
     "startGame",
     [](QObject *g) {
         // The fruit that has been up longest: the first in the model.
         auto *model = qvariant_cast<QAbstractItemModel *>(g->property("fruits"));
         if (!model || model->rowCount() == 0)
             return QString();
         return model->index(0, 0).data(model->roleNames().key("character")).toString();
     },
     true},
};

QString stateOf(QObject *game)
{
    for (const char *name : {"gameState", "state"}) {
        const QVariant v = game->property(name);
        if (v.isValid())
            return v.toString().isEmpty() ? QString::number(v.toInt()) : v.toString();
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: play_cpu_probe ROUTE [PLAY_SECONDS]\n");
        return 2;
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QString route = QString::fromLocal8Bit(argv[1]);
    const int playMs = 1000 * (argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
    const Game *game = nullptr;
    for (const Game &g : kGames) {
        if (route == QLatin1String(g.route))
            game = &g;
    }
    if (!game) {
        std::fprintf(stderr, "%s is not a game's route\n", qPrintable(route));
        return 2;
    }

    const tavimora::bench::ScratchHome home;

    tavimora::bench::ProbeWindow probe;
    if (!tavimora::bench::openMainWindow(app, probe))
        return 1;
    tavimora::MainWindow &main = probe.main;
    QQuickWindow *window = main.window;
    QObject *router = window->findChild<QObject *>(QStringLiteral("router"));
    if (!router) {
        std::fprintf(stderr, "the window has no router\n");
        return 1;
    }
    wait(1500);
    QMetaObject::invokeMethod(router, "navigate", Q_ARG(QString, route));
    QObject *model = nullptr;
    QElapsedTimer waited;
    waited.start();
    // A game that reads the dictionary can start once its words are in.
    while (waited.elapsed() < 15'000) {
        wait(100);
        model = window->findChild<QObject *>(QLatin1String(game->object));
        if (model && !model->property("loading").toBool() &&
            (!model->property("canStart").isValid() || model->property("canStart").toBool()))
            break;
    }
    if (!model) {
        std::fprintf(stderr, "%s: no %s\n", qPrintable(route), game->object);
        return 1;
    }
    wait(500);
    const double menuBefore = cpuPerSecond(3000);
    if (game->busiest)
        game->busiest(model);
    QMetaObject::invokeMethod(model, game->start);
    const QString playing = stateOf(model);
    wait(2000);

    int presses = 0;
    QStringList pending;
    const double play = cpuPerSecond(playMs, [&] {
        if (pending.isEmpty() || !game->unit)
            pending = tavimora::test::keysFor(game->next(model));
        if (pending.isEmpty())
            return;
        const char ch = pending.takeFirst().at(0).toLatin1();
        QTest::keyClick(window, ch, std::isupper(static_cast<unsigned char>(ch)) ? Qt::ShiftModifier : Qt::NoModifier);
        ++presses;
    });
    const QString stateAfterPlay = stateOf(model);
    // Then nothing is typed: what comes on screen stays and piles up (more birds,
    // fruits or animals at once) until the round runs out.
    const bool stillPlaying = stateAfterPlay == playing;
    const double crowd = stillPlaying ? cpuPerSecond(10'000) : -1;
    const bool crowdWhilePlaying = stateOf(model) == playing;

    // The round runs out by itself once the learner stops typing.
    waited.restart();
    while (stateOf(model) == playing && waited.elapsed() < 180'000)
        wait(250);
    const bool finished = stateOf(model) != playing;
    wait(1500);
    const double finishedCpu = finished ? cpuPerSecond(5000) : -1;

    QMetaObject::invokeMethod(router, "navigate", Q_ARG(QString, QStringLiteral("/game")));
    wait(2000);
    const double menu = cpuPerSecond(5000);

    std::printf("%-20s play %.3f CPU s/s (%d presses, state %s)   untyped 10 s %s   finished round %s   "
                "game's menu %.3f   games menu %.3f\n",
                qPrintable(route), play, presses, qPrintable(stateAfterPlay),
                stillPlaying ? qPrintable(QString::asprintf("%.3f%s", crowd, crowdWhilePlaying ? "" : " (ended)"))
                             : "-",
                finished ? qPrintable(QString::asprintf("%.3f", finishedCpu)) : "not reached in 180 s", menuBefore,
                menu);
    std::fflush(stdout);
    main.engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone(10'000);
    return 0;
}
