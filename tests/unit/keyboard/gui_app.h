#pragma once

#include <QGuiApplication>

// Windows, key events and the application-wide event filter need a
// QGuiApplication. The offscreen platform needs no display, so the unit tests
// run anywhere.
inline QGuiApplication &guiApp()
{
    static int argc = 1;
    static char arg0[] = "unit_keyboard";
    static char *argv[] = {arg0, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}
