#pragma once

// Drives the built program as a user would: a real process on the X server the
// tests run under, found by its window title, closed through the window manager
// protocol, with real X11 key events sent by xdotool.

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <climits>
#include <optional>

// Xlib's macros (None, Bool, Status...) clash with GoogleTest, so only the .cpp
// includes it.
struct _XDisplay;

namespace tavimora::e2e {

using XWindowId = unsigned long;

// How long a test waits for the program to show what it expects before it
// fails: far longer than any step takes on a loaded machine, while an unloaded
// one shows it at once.
inline constexpr int kWaitMs = 15'000;

struct WindowInfo {
    XWindowId id = 0;
    int width = 0;
    int height = 0;
    bool hasMinSize = false;
    int minWidth = 0;
    int minHeight = 0;
    bool hasMaxSize = false;
    int maxWidth = 0;
    int maxHeight = 0;
    bool userPosition = false; // the program asked for a position of its own
};

// How many pixels of the first `rows` rows of `image` are within `tolerance`
// of `colour` in every channel: the channel through which a test sees what the
// program drew, as a person would.
int pixelsNear(const QImage &image, QRgb colour, int tolerance, int rows = INT_MAX);

class X11App {
public:
    // `home` keeps the program's per-user settings; pass the same folder to two
    // runs to see what the first left behind.
    explicit X11App(const QString &home);
    ~X11App();

    bool hasDisplay() const { return display_ != nullptr; }
    // Starts the program that TAVIMORA_E2E_PROGRAM names, or else the one built
    // beside the tests.
    bool start();
    std::optional<WindowInfo> waitForWindow(const QString &title, int timeoutMs = 15000);
    // Sends WM_DELETE_WINDOW, as a window manager's close button does.
    void requestClose(XWindowId w);
    bool waitForExit(int timeoutMs, int *exitCode);
    bool screenshot(XWindowId w, const QString &name);
    // The window's picture as the X server holds it now; null when it cannot
    // be read.
    QImage image(XWindowId w);
    // Reads the window's picture until `shows` holds for it, at most
    // `timeoutMs`, and returns the last picture read.
    QImage waitForImage(XWindowId w, const std::function<bool(const QImage &)> &shows, int timeoutMs = kWaitMs);
    // Reads the window's picture until it has stopped changing (several reads
    // in a row agree): a screen's fade-in or a colour change has ended.
    QImage waitUntilStill(XWindowId w, int timeoutMs = kWaitMs);
    // The same screenshot, read back as 32-bit RGB; null when it failed.
    QImage grab(XWindowId w, const QString &name);
    // Brings the program from its first screen to the lesson screen with the
    // keyboard, as a user without a mouse would, and waits until it is shown.
    bool reachLesson(XWindowId w);
    // The colour shown at (x, y) of the window, as 0xRRGGBB; nothing when the
    // window cannot be read.
    std::optional<unsigned long> pixel(XWindowId w, int x, int y);
    // Runs xdotool with these arguments; returns its exit code.
    static int xdotool(const QStringList &args);

    QProcess &process() { return proc_; }

private:
    QString home_;
    _XDisplay *display_ = nullptr;
    QProcess proc_;
};

} // namespace tavimora::e2e
