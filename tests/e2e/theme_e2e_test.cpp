#include "x11_app.h"

#include <QFile>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using tavimora::e2e::X11App;

namespace {

const QString kTitle = QStringLiteral("Tavimora Typing Tutor");

int lightness(unsigned long rgb)
{
    const int r = int((rgb >> 16) & 0xff), g = int((rgb >> 8) & 0xff), b = int(rgb & 0xff);
    return (std::max({r, g, b}) + std::min({r, g, b})) / 2;
}

// What the window shows: the theme toggle's face, a few pixels inside its
// circle's bottom edge, clear of the icon. White in the light theme, near-black
// navy in the dark one.
enum class Look { Light, Dark, Unclear };

Look lookOf(std::optional<unsigned long> pixel)
{
    // Pure black: the window is mapped but nothing is drawn in it yet.
    if (!pixel || *pixel == 0)
        return Look::Unclear;
    const int l = lightness(*pixel);
    return l > 200 ? Look::Light : (l < 60 ? Look::Dark : Look::Unclear);
}

// The look once the window shows a clear one other than `unlike` (a theme
// switch fades its colours): the pixel is read until it does, or the wait runs
// out and the look is whatever the last read shows.
Look look(X11App &app, const tavimora::e2e::WindowInfo &win, Look unlike = Look::Unclear)
{
    // Centre of the 44 px toggle: 16 + 22 px from the bottom right corner.
    const int cx = win.width - 38, cy = win.height - 38;
    QElapsedTimer t;
    t.start();
    Look now = Look::Unclear;
    do {
        now = lookOf(app.pixel(win.id, cx, cy + 14));
    } while ((now == Look::Unclear || now == unlike) && t.elapsed() < tavimora::e2e::kWaitMs);
    return now;
}

const char *name(Look l)
{
    return l == Look::Light ? "light" : (l == Look::Dark ? "dark" : "unclear");
}

// Starts the program with settings under `home`, reports what it shows,
// optionally clicks the theme toggle and reports again, then closes it.
struct Looks {
    Look atStart = Look::Unclear;
    Look afterToggle = Look::Unclear;
};

Looks runOnce(const QString &home, bool toggle, const QString &shotName)
{
    Looks run;
    X11App app(home);
    if (!app.start()) {
        ADD_FAILURE() << "the program did not start: "
                      << (app.hasDisplay() ? app.process().errorString().toStdString() : "no X display");
        return run;
    }
    const auto win = app.waitForWindow(kTitle);
    EXPECT_TRUE(win.has_value()) << "no window titled " << kTitle.toStdString();
    if (!win)
        return run;
    // The first screen fades in.
    EXPECT_FALSE(app.waitUntilStill(win->id).isNull());
    run.atStart = look(app, *win);
    app.screenshot(win->id, shotName + QStringLiteral("_start"));
    if (toggle) {
        EXPECT_EQ(X11App::xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(win->id),
                                   QString::number(win->width - 38), QString::number(win->height - 38),
                                   QStringLiteral("click"), QStringLiteral("1")}),
                  0);
        run.afterToggle = look(app, *win, run.atStart);
        EXPECT_FALSE(app.waitUntilStill(win->id).isNull());
        app.screenshot(win->id, shotName + QStringLiteral("_toggled"));
    }
    app.requestClose(win->id);
    int code = -2;
    EXPECT_TRUE(app.waitForExit(10000, &code));
    EXPECT_EQ(code, 0);
    return run;
}

} // namespace

TEST(ThemeE2E, TheThemeChosenInOneRunIsInEffectAtTheNextStart)
{
    QTemporaryDir home;
    // First run: whatever the system prefers, then switched.
    const Looks first = runOnce(home.path(), true, QStringLiteral("e2e_theme_run1"));
    ASSERT_NE(first.atStart, Look::Unclear);
    const Look chosen = first.atStart == Look::Light ? Look::Dark : Look::Light;
    ASSERT_EQ(first.afterToggle, chosen) << "the toggle did not switch the theme";

    // Second run: starts in the theme switched to, and switches back.
    const Looks second = runOnce(home.path(), true, QStringLiteral("e2e_theme_run2"));
    EXPECT_EQ(second.atStart, chosen) << "started " << name(second.atStart) << ", expected " << name(chosen);
    EXPECT_EQ(second.afterToggle, first.atStart);

    // Third run: the switch back was kept too.
    const Looks third = runOnce(home.path(), false, QStringLiteral("e2e_theme_run3"));
    EXPECT_EQ(third.atStart, first.atStart) << "started " << name(third.atStart);
}
