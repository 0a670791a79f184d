#include "x11_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using tavimora::e2e::X11App;

namespace {

const QString kTitle = QStringLiteral("Tavimora Typing Tutor");

// The keys that type Beginner 1 on the program's layout, letter by letter
// with the spaces between: က ခ ဂ ဃ င စ ဆ ၡ ည တ ထ ဒ န ပ ဖ ဘ မ ယ ရ လ ဝ သ ဟ အ ဧ.
const QString kBeginnerOneKeys = QStringLiteral("u c * C i p q Q n w x K e y z b r , & v W o [ t {");

// A flat fill: the exact colour, give or take rounding.
int pixelsNear(const QImage &image, QRgb colour)
{
    return tavimora::e2e::pixelsNear(image, colour, 6);
}

// Home to "My Progress" with the keyboard: its card is the third Tab stop.
// Polls the window until the completed-exercise green shows or time runs out.
QImage progressScreen(X11App &app, unsigned long window, const QString &name, QRgb completedTile)
{
    // The home screen has faded in.
    if (app.waitUntilStill(window).isNull())
        return {};
    X11App::xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                     QStringLiteral("Return")});
    QImage shot;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(300);
        shot = app.grab(window, name);
    } while (pixelsNear(shot, completedTile) < 4000 && t.elapsed() < 8000);
    return shot;
}

} // namespace

// A learner finishes Beginner 1 and the program is killed a second later, as by
// a power cut: the result was written when the exercise ended, not at exit.
TEST(ProgressE2E, AFinishedLessonSurvivesAKill)
{
    const QRgb completedTile = qRgb(0xec, 0xfd, 0xf5); // a completed exercise's tile, light theme
    QTemporaryDir home;
    {
        X11App app(home.path());
        ASSERT_TRUE(app.start());
        const auto win = app.waitForWindow(kTitle);
        ASSERT_TRUE(win.has_value());
        const QString id = QString::number(win->id);
        X11App::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
        ASSERT_TRUE(app.reachLesson(win->id));
        ASSERT_EQ(X11App::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                   kBeginnerOneKeys}),
                  0);
        // The card completes; the result line then gains the best the store
        // answers with, after it has written the result. Killed once the
        // picture rests.
        const QRgb doneGreen = qRgb(0x10, 0xb9, 0x81);
        (void)app.waitForImage(win->id, [&](const QImage &i) { return pixelsNear(i, doneGreen) > 1500; });
        ASSERT_FALSE(app.waitUntilStill(win->id).isNull());
        app.grab(win->id, QStringLiteral("e2e_progress_lesson_done"));
        ::kill(pid_t(app.process().processId()), SIGKILL);
        ASSERT_TRUE(app.process().waitForFinished(10000));
        EXPECT_EQ(app.process().exitStatus(), QProcess::CrashExit);
    }

    X11App again(home.path());
    ASSERT_TRUE(again.start());
    const auto win = again.waitForWindow(kTitle);
    ASSERT_TRUE(win.has_value());
    X11App::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(win->id)});
    const QImage shot = progressScreen(again, win->id, QStringLiteral("e2e_progress_after_kill"), completedTile);
    ASSERT_FALSE(shot.isNull());
    // Beginner's first tile is drawn completed (about 200 × 50 px of its green).
    EXPECT_GT(pixelsNear(shot, completedTile), 4000);

    again.requestClose(win->id);
    int code = -2;
    ASSERT_TRUE(again.waitForExit(10000, &code));
    EXPECT_EQ(code, 0);
}
