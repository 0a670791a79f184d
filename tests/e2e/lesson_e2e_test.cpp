#include "x11_app.h"

#include <QImage>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tavimora::e2e::X11App;

namespace {

const QString kTitle = QStringLiteral("Tavimora Typing Tutor");

// How many pixels of the top of the window are close to `colour`: the channel
// through which the test sees what the program drew, as a person would.
int pixelsNear(const QImage &image, QRgb colour, int rows)
{
    int n = 0;
    for (int y = 0; y < std::min(rows, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 24 && std::abs(qGreen(p) - qGreen(colour)) < 24 &&
                std::abs(qBlue(p) - qBlue(colour)) < 24)
                ++n;
        }
    }
    return n;
}

QImage grab(X11App &app, unsigned long window, const QString &name)
{
    if (!app.screenshot(window, name))
        return {};
    return QImage(QStringLiteral(TAVIMORA_SCREENSHOT_DIR) + u'/' + name + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_RGB32);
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
    QThread::msleep(1200); // let the screen's fade-in finish

    const QRgb green = qRgb(0x10, 0xb9, 0x81); // a typed letter
    const QRgb red = qRgb(0xef, 0x44, 0x44);   // the wrong-key border and message
    const QImage before = grab(app, win->id, QStringLiteral("e2e_lesson_before"));
    ASSERT_FALSE(before.isNull());
    const int greenBefore = pixelsNear(before, green, 320);
    const int redBefore = pixelsNear(before, red, 320);

    // "u" types the lesson's first letter: it turns green.
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("u")}), 0);
    QThread::msleep(400);
    const QImage typed = grab(app, win->id, QStringLiteral("e2e_lesson_typed"));
    EXPECT_GT(pixelsNear(typed, green, 320), greenBefore + 20);
    EXPECT_LE(pixelsNear(typed, red, 320), redBefore + 5);

    // "c" is not the space the text wants: the card turns red.
    ASSERT_EQ(X11App::xdotool({QStringLiteral("key"), QStringLiteral("c")}), 0);
    QThread::msleep(500);
    const QImage wrong = grab(app, win->id, QStringLiteral("e2e_lesson_wrong_key"));
    EXPECT_GT(pixelsNear(wrong, red, 320), redBefore + 200);

    app.requestClose(win->id);
    int code = -2;
    ASSERT_TRUE(app.waitForExit(10000, &code));
    EXPECT_EQ(code, 0);
}
