// One start of a program, measured the way a learner meets it:
//   - time from exec to its top-level window being mapped, seen as a MapNotify on the
//     root window (SubstructureNotify) for a window whose _NET_WM_PID is the child's;
//   - with --frame, time to the first frame Qt's render loop reports drawing something
//     (the render-loop log is switched on through QT_LOGGING_RULES by the caller);
//   - 3 s after mapping, Rss and Private_Dirty from /proc/PID/smaps_rollup.
// Prints one line: "map_ms frame_ms rss_kb private_dirty_kb" (frame_ms -1 without --frame).
//
//   peers_probe [--frame] [--timeout SECONDS] PROGRAM [ARGS...]     (30 s by default)
//
// Needs DISPLAY (bench/peers.sh starts Xvfb). Waits on the X connection and the child's
// stderr with poll(), so the mapping is timed to the event, not to a polling interval.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

long windowPid(Display *dpy, Window w, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success
        && data && format == 32 && count == 1)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// Rss and Private_Dirty in kB; -1 where the line is missing.
void readRollup(pid_t pid, long &rssKb, long &dirtyKb)
{
    rssKb = dirtyKb = -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/smaps_rollup", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        long v = 0;
        if (std::sscanf(line, "Rss: %ld kB", &v) == 1)
            rssKb = v;
        else if (std::sscanf(line, "Private_Dirty: %ld kB", &v) == 1)
            dirtyKb = v;
    }
    std::fclose(f);
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    bool wantFrame = false;
    if (argc > 1 && std::strcmp(argv[1], "--frame") == 0) {
        wantFrame = true;
        ++first;
    }
    double timeoutS = 30;
    if (first + 1 < argc && std::strcmp(argv[first], "--timeout") == 0) {
        timeoutS = std::atof(argv[first + 1]);
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: peers_probe [--frame] [--timeout SECONDS] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "peers_probe: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    // Selected before the fork, so no mapping can slip past.
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    int errPipe[2];
    if (pipe2(errPipe, O_CLOEXEC) != 0)
        return 2;
    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        dup2(errPipe[1], STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            dup2(devNull, STDOUT_FILENO);
        execvp(argv[first], argv + first);
        _exit(127);
    }
    close(errPipe[1]);
    fcntl(errPipe[0], F_SETFL, O_NONBLOCK);

    // A frame that really drew something: the render loop also logs empty frames
    // before the window is exposed.
    static const std::regex frameLine("[Ff]rame rendered.*in ([0-9]+) ?ms(.*)");
    double mapMs = -1, frameMs = -1;
    long rssKb = -1, dirtyKb = -1;
    std::string pending;
    bool errOpen = true;
    const double deadline = start + timeoutS * 1000;
    for (;;) {
        const double now = nowMs();
        if (mapMs >= 0 && now >= start + mapMs + 3000 && rssKb < 0)
            readRollup(child, rssKb, dirtyKb);
        if (rssKb >= 0 && (!wantFrame || frameMs >= 0))
            break;
        if (now > deadline) {
            std::fprintf(stderr, "peers_probe: %s gave no %s in %.0f s\n", argv[first], mapMs < 0 ? "mapping" : "frame", timeoutS);
            break;
        }
        int timeout = 1000;
        if (mapMs >= 0)
            timeout = std::max(0, int(start + mapMs + 3000 - now) + 1);
        pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {errOpen ? errPipe[0] : -1, POLLIN, 0}};
        if (XPending(dpy) == 0 && poll(fds, 2, timeout) < 0 && errno != EINTR)
            break;
        const double t = nowMs() - start;
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && mapMs < 0 && !ev.xmap.override_redirect
                && windowPid(dpy, ev.xmap.window, pidAtom) == long(child))
                mapMs = t;
        }
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buf[4096];
            ssize_t n;
            while ((n = read(errPipe[0], buf, sizeof buf)) > 0)
                pending.append(buf, size_t(n));
            if (n == 0)
                errOpen = false;
            size_t nl;
            while ((nl = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                std::smatch m;
                if (frameMs < 0 && std::regex_search(line, m, frameLine)
                    && m[2].str().find("render=0, swap=0") == std::string::npos)
                    frameMs = t;
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "peers_probe: %s exited early\n", argv[first]);
            XCloseDisplay(dpy);
            return 1;
        }
    }
    close(errPipe[0]);
    kill(child, SIGTERM);
    for (int i = 0; i < 50 && waitpid(child, nullptr, WNOHANG) == 0; ++i)
        usleep(100'000);
    if (waitpid(child, nullptr, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(dpy);
    if (mapMs < 0 || rssKb < 0 || (wantFrame && frameMs < 0))
        return 1;
    std::printf("%.1f %.1f %ld %ld\n", mapMs, frameMs, rssKb, dirtyKb);
    return 0;
}
