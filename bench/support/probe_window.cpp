/*
 * Points the home, config and data directories at a scratch directory and opens the main window on
 * a context built in the caller's ProbeWindow. A ScratchHome has to be made before
 * openMainWindow() runs, or the user's own directories would be used.
 */
#include "support/probe_window.h"

#include <QGuiApplication>

#include <cstdio>

namespace tavimora::bench {

ScratchHome::ScratchHome()
{
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (dir_.path() + QStringLiteral("/.local/share")).toUtf8());
}

bool openMainWindow(QGuiApplication &app, ProbeWindow &probe)
{
    QString error;
    probe.context = buildAppContext(AssetStore::builtIn(), &error);
    if (!probe.context) {
        std::fprintf(stderr, "no context: %s\n", qPrintable(error));
        return false;
    }
    probe.main = createMainWindow(app, *probe.context);
    if (!probe.main.window) {
        std::fprintf(stderr, "no window: %s\n", qPrintable(probe.main.error));
        return false;
    }
    return true;
}

} // namespace tavimora::bench
