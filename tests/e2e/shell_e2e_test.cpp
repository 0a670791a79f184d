#include "x11_app.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tavimora::e2e::X11App;

namespace {
const QString kTitle = QStringLiteral("Tavimora Typing Tutor");
}

TEST(ShellE2E, OpensTheWindowAsConfiguredAndExitsCleanlyWhenClosed)
{
    QTemporaryDir home;
    X11App app(home.path());
    ASSERT_TRUE(app.start());
    const auto win = app.waitForWindow(kTitle);
    ASSERT_TRUE(win.has_value()) << "no window titled " << kTitle.toStdString();

    EXPECT_EQ(win->width, 1400);
    EXPECT_EQ(win->height, 900);
    ASSERT_TRUE(win->hasMinSize);
    EXPECT_EQ(win->minWidth, 1000);
    EXPECT_EQ(win->minHeight, 700);
    // No upper limit: either no maximum at all or one no window could reach.
    if (win->hasMaxSize) {
        EXPECT_GE(win->maxWidth, 16000);
        EXPECT_GE(win->maxHeight, 16000);
    }
    // Position left to the window system: the program asks for none.
    EXPECT_FALSE(win->userPosition);
    // The first screen fades in.
    EXPECT_FALSE(app.waitUntilStill(win->id).isNull());
    app.screenshot(win->id, QStringLiteral("e2e_start"));

    app.requestClose(win->id);
    int code = -2;
    ASSERT_TRUE(app.waitForExit(10000, &code)) << "the program did not exit after its window was closed";
    EXPECT_EQ(code, 0);
}

// No window system to reach is a window that cannot be created: a message and
// status 1, not an abort inside Qt.
TEST(ShellE2E, WithoutADisplayReportsWhyAndExitsWithStatusOne)
{
    QTemporaryDir home;
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    proc.setProcessEnvironment(env);
    proc.start(qEnvironmentVariable("TAVIMORA_E2E_PROGRAM", QStringLiteral(TAVIMORA_EXE)), {});
    ASSERT_TRUE(proc.waitForFinished(20000));
    const QString err = QString::fromUtf8(proc.readAllStandardError());
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(proc.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Failed to run the application: "))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("display"))) << "the reason is named: " << err.toStdString();
}
