#include "x11_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>

namespace tavimora::e2e {

namespace {

QString windowTitle(Display *d, Window w)
{
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    QString title;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<char *>(data), int(n));
        XFree(data);
    }
    return title;
}

// Depth-first over the whole tree: with no window manager the program's window
// is a child of the root; with one it may sit inside a frame.
Window findByTitle(Display *d, Window w, const QString &title)
{
    if (windowTitle(d, w) == title) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && a.width > 100)
            return w;
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i)
        found = findByTitle(d, children[i], title);
    if (children)
        XFree(children);
    return found;
}

} // namespace

X11App::X11App(const QString &home) : home_(home)
{
    // An X server refuses connections for a moment while it resets, which it
    // may do as another test's last client leaves; try again before giving up.
    for (int i = 0; i < 50 && !display_; ++i) {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            QThread::msleep(100);
    }
}

X11App::~X11App()
{
    if (proc_.state() != QProcess::NotRunning) {
        proc_.kill();
        proc_.waitForFinished(5000);
    }
    if (display_)
        XCloseDisplay(display_);
}

bool X11App::start()
{
    if (!display_)
        return false;
    // Out of the way of the program's window: a pointer left in the middle of
    // the screen would draw whatever lies under it hovered.
    const Screen *screen = DefaultScreenOfDisplay(display_);
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, screen->width - 1, screen->height - 1);
    XFlush(display_);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    proc_.setProcessEnvironment(env);
    proc_.setProcessChannelMode(QProcess::ForwardedChannels);
    // The installed program is tested with the same tests as the built one.
    proc_.start(qEnvironmentVariable("TAVIMORA_E2E_PROGRAM", QStringLiteral(TAVIMORA_EXE)), {});
    return proc_.waitForStarted(10000);
}

std::optional<WindowInfo> X11App::waitForWindow(const QString &title, int timeoutMs)
{
    if (!display_)
        return std::nullopt;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (Window w = findByTitle(display_, DefaultRootWindow(display_), title)) {
            WindowInfo info;
            info.id = w;
            XWindowAttributes a;
            XGetWindowAttributes(display_, w, &a);
            info.width = a.width;
            info.height = a.height;
            XSizeHints hints{};
            long supplied = 0;
            if (XGetWMNormalHints(display_, w, &hints, &supplied)) {
                info.hasMinSize = hints.flags & PMinSize;
                info.minWidth = hints.min_width;
                info.minHeight = hints.min_height;
                info.hasMaxSize = hints.flags & PMaxSize;
                info.maxWidth = hints.max_width;
                info.maxHeight = hints.max_height;
                info.userPosition = hints.flags & USPosition;
            }
            return info;
        }
        if (proc_.state() == QProcess::NotRunning)
            return std::nullopt;
        QThread::msleep(50);
    }
    return std::nullopt;
}

void X11App::requestClose(XWindowId w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, w, False, NoEventMask, &ev);
    XFlush(display_);
}

bool X11App::waitForExit(int timeoutMs, int *exitCode)
{
    if (!proc_.waitForFinished(timeoutMs))
        return false;
    *exitCode = proc_.exitStatus() == QProcess::NormalExit ? proc_.exitCode() : -1;
    return true;
}

bool X11App::screenshot(XWindowId w, const QString &name)
{
    const QString dir = QStringLiteral(TAVIMORA_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), QString::number(w), dir + u'/' + name + ".png"}) == 0;
}

bool X11App::reachLesson(XWindowId w)
{
    // Home: the first Tab stop is the "Learn Typing" card. Practice menu: the
    // back button, then its "Learn Typing" card. The keys reach the program in
    // order, but each screen is let in whole before its keys, as a person would.
    if (waitUntilStill(w).isNull())
        return false;
    if (xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Return")}) != 0)
        return false;
    if (waitUntilStill(w).isNull())
        return false;
    if (xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Return")}) != 0)
        return false;
    return !waitUntilStill(w).isNull();
}

QImage X11App::image(XWindowId w)
{
    if (!display_)
        return {};
    XWindowAttributes a;
    if (!XGetWindowAttributes(display_, w, &a))
        return {};
    XSync(display_, False);
    XImage *x = XGetImage(display_, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!x)
        return {};
    QImage out;
    if (x->bits_per_pixel == 32 && x->red_mask == 0xff0000 && x->green_mask == 0xff00 && x->blue_mask == 0xff) {
        out = QImage(reinterpret_cast<const uchar *>(x->data), x->width, x->height, x->bytes_per_line,
                     QImage::Format_RGB32)
                  .copy();
    } else {
        out = QImage(x->width, x->height, QImage::Format_RGB32);
        for (int y = 0; y < x->height; ++y) {
            for (int i = 0; i < x->width; ++i)
                out.setPixel(i, y, QRgb(XGetPixel(x, i, y)) | 0xff000000u);
        }
    }
    XDestroyImage(x);
    return out;
}

QImage X11App::waitForImage(XWindowId w, const std::function<bool(const QImage &)> &shows, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    QImage last = image(w);
    while (!last.isNull() && !shows(last) && t.elapsed() < timeoutMs)
        last = image(w);
    return last;
}

QImage X11App::waitUntilStill(XWindowId w, int timeoutMs)
{
    // A read takes a good part of a frame, so several equal reads in a row span
    // several frames: an animation still running would have changed one.
    constexpr int kEqualReads = 8;
    QImage previous;
    int equal = 0;
    return waitForImage(
            w,
            [&](const QImage &now) {
                equal = now == previous ? equal + 1 : 0;
                previous = now;
                return equal >= kEqualReads;
            },
            timeoutMs);
}

std::optional<unsigned long> X11App::pixel(XWindowId w, int x, int y)
{
    if (!display_)
        return std::nullopt;
    XSync(display_, False);
    XImage *image = XGetImage(display_, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    const unsigned long value = XGetPixel(image, 0, 0);
    // Each channel scaled from its mask to 8 bits, whatever the visual's layout.
    auto channel = [value](unsigned long mask) -> unsigned long {
        if (!mask)
            return 0;
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        const unsigned long max = mask >> shift;
        return ((value & mask) >> shift) * 255 / max;
    };
    const unsigned long rgb = channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
    XDestroyImage(image);
    return rgb;
}

int X11App::xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args);
}

} // namespace tavimora::e2e

namespace tavimora::e2e {

int pixelsNear(const QImage &image, QRgb colour, int tolerance, int rows)
{
    int n = 0;
    for (int y = 0; y < std::min(rows, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < tolerance && std::abs(qGreen(p) - qGreen(colour)) < tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) < tolerance)
                ++n;
        }
    }
    return n;
}

QImage X11App::grab(XWindowId w, const QString &name)
{
    if (!screenshot(w, name))
        return {};
    return QImage(QStringLiteral(TAVIMORA_SCREENSHOT_DIR) + u'/' + name + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace tavimora::e2e
