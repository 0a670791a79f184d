#include "x11_app.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using tavimora::e2e::X11App;

namespace {

const QString kTitle = QStringLiteral("Tavimora Typing Tutor");

// The top of the window, where the lesson's card is; colours anti-aliased
// into the background still count.
int pixelsNear(const QImage &image, QRgb colour, int rows)
{
    return tavimora::e2e::pixelsNear(image, colour, 24, rows);
}

// Grabs the window as `name` once it shows what `shows` looks for, or once the
// wait runs out; the checks then say what is wrong.
QImage grabWhen(X11App &app, unsigned long window, const QString &name,
                const std::function<bool(const QImage &)> &shows)
{
    (void)app.waitForImage(window, shows);
    return app.grab(window, name);
}

} // namespace

TEST(LessonE2E, RealKeyPressesReachTheLesson)
{
    QTemporaryDir home;
    X11App app(home.path());
    ASSERT_TRUE(app.start());
    const auto win = app.waitForWindow(kTitle);
    ASSERT_TRUE(win.has_value());
    // Real key events go through the X server to the focused window (XTEST), as
    // a keyboard's would.
    const QString id = QString::number(win->id);
    X11App::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
    ASSERT_TRUE(app.reachLesson(win->id));

    const QRgb green = qRgb(0x10, 0xb9, 0x81); // a typed letter
    const QRgb red = qRgb(0xef, 0x44, 0x44);   // the wrong-key border and message
    const QImage before = app.grab(win->id, QStringLiteral("e2e_lesson_before"));
    ASSERT_FALSE(before.isNull());
    const int greenBefore = pixelsNear(before, green, 320);
    const int redBefore = pixelsNear(before, red, 320);

    // "u" types the lesson's first letter: it turns green.
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("u")}), 0);
    const QImage typed = grabWhen(app, win->id, QStringLiteral("e2e_lesson_typed"),
                                  [&](const QImage &i) { return pixelsNear(i, green, 320) > greenBefore + 20; });
    EXPECT_GT(pixelsNear(typed, green, 320), greenBefore + 20);
    EXPECT_LE(pixelsNear(typed, red, 320), redBefore + 5);

    // "c" is not the space the text wants: the card turns red.
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("c")}), 0);
    const QImage wrong = grabWhen(app, win->id, QStringLiteral("e2e_lesson_wrong_key"),
                                  [&](const QImage &i) { return pixelsNear(i, red, 320) > redBefore + 200; });
    EXPECT_GT(pixelsNear(wrong, red, 320), redBefore + 200);

    app.requestClose(win->id);
    int code = -2;
    ASSERT_TRUE(app.waitForExit(10000, &code));
    EXPECT_EQ(code, 0);
}

// A learner picks an exercise with the mouse and types on: the selector must not
// act on the keys meant for the lesson (a Space release once reopened its list
// and a later one threw the typing away). Then the keyboard alone: the theme
// toggle and the back button act on Space and Enter when Tab gave them focus.
TEST(LessonE2E, MouseChosenExerciseKeepsTheTypingAndTabbedControlsTakeEnterAndSpace)
{
    QTemporaryDir home;
    X11App app(home.path());
    ASSERT_TRUE(app.start());
    const auto win = app.waitForWindow(kTitle);
    ASSERT_TRUE(win.has_value());
    const QString id = QString::number(win->id);
    X11App::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
    ASSERT_TRUE(app.reachLesson(win->id));

    // The exercise selector at the top bar's right, then "Exercise 1" in its list.
    auto clickAt = [&](int x, int y) {
        return X11App::xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(x),
                                QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    };
    // The list opens and closes with a fade: each is let end before the next step.
    ASSERT_EQ(clickAt(1190, 36), 0);
    ASSERT_FALSE(app.waitUntilStill(win->id).isNull());
    ASSERT_EQ(clickAt(1168, 76), 0);
    ASSERT_FALSE(app.waitUntilStill(win->id).isNull());
    X11App::xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("700"),
                     QStringLiteral("880")});

    const QRgb orange = qRgb(0xf9, 0x73, 0x16); // the lesson's Retry button
    const QRgb green = qRgb(0x10, 0xb9, 0x81);  // typed letters, then the completed card
    ASSERT_FALSE(app.waitUntilStill(win->id).isNull());
    const QImage start = app.grab(win->id, QStringLiteral("e2e_lesson_mouse_start"));
    ASSERT_FALSE(start.isNull());
    const int greenAtStart = pixelsNear(start, green, 320);

    // Beginner 1, letter by letter with a space between.
    const char *const keys[] = {"u", "c", "asterisk", "C", "i", "p", "q", "Q", "n", "w", "x", "K", "e",
                                "y", "z", "b", "r", "comma", "ampersand", "v", "W", "o", "bracketleft", "t",
                                "braceleft"};
    QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    for (const char *k : keys) {
        args << QString::fromLatin1(k) << QStringLiteral("space");
    }
    args.removeLast();
    ASSERT_EQ(X11App::xdotool(args), 0);
    const QImage done = grabWhen(app, win->id, QStringLiteral("e2e_lesson_mouse_done"),
                                 [&](const QImage &i) { return pixelsNear(i, green, 320) > greenAtStart + 1500; });
    // The whole text typed: its letters and the card's border are green.
    EXPECT_GT(pixelsNear(done, green, 320), greenAtStart + 1500);

    // Back one Tab stop from nothing focused is the theme toggle; Space switches.
    const int lightBefore = QColor(done.pixel(3, 3)).lightness();
    // The program takes the keys in the order sent.
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("shift+Tab")}), 0);
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("space")}), 0);
    (void)app.waitForImage(win->id,
                           [&](const QImage &i) { return QColor(i.pixel(3, 3)).lightness() < lightBefore - 80; });
    // The colours change over a moment: the picture once they have.
    ASSERT_FALSE(app.waitUntilStill(win->id).isNull());
    const QImage dark = app.grab(win->id, QStringLiteral("e2e_lesson_mouse_dark"));
    EXPECT_LT(QColor(dark.pixel(3, 3)).lightness(), lightBefore - 80) << "Space switched the theme";
    EXPECT_GT(pixelsNear(dark, orange, 70), 200) << "still on the lesson";

    // On from the toggle, Tab wraps to the back button; Enter goes back.
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("Tab")}), 0);
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("Return")}), 0);
    (void)app.waitForImage(win->id, [&](const QImage &i) { return pixelsNear(i, orange, 70) < 20; });
    ASSERT_FALSE(app.waitUntilStill(win->id).isNull());
    const QImage menu = app.grab(win->id, QStringLiteral("e2e_lesson_mouse_back"));
    EXPECT_LT(pixelsNear(menu, orange, 70), 20) << "left the lesson for the practice menu";

    app.requestClose(win->id);
    int code = -2;
    ASSERT_TRUE(app.waitForExit(10000, &code));
    EXPECT_EQ(code, 0);
}
