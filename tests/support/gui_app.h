#pragma once

// The application object for tests that need windows, key events or the
// clipboard, on the offscreen platform: no display needed, so unit tests run
// anywhere.

#include "test_app.h"

#include <QGuiApplication>

namespace tavimora::test {

inline QGuiApplication &guiApp()
{
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(app_detail::argc, app_detail::argv);
    }();
    return *app;
}

} // namespace tavimora::test
