#pragma once

#include "shell/app_context.h"

#include <QQmlApplicationEngine>
#include <QString>

#include <memory>

class QGuiApplication;
class QQuickWindow;

namespace tavimora {

// Registers the embedded Karen font faces. Returns an error text, or empty. The
// font database is lent the table's bytes, so the store's table must last as long
// as the process (the built-in one does).
QString registerKarenFonts(const AssetStore &assets);

// The main window, loaded and configured but not yet running. The program and
// the UI tests both start through this, so a test drives exactly what users see.
struct MainWindow {
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QString error; // set when the window could not be created
};

// Registers the fonts, loads the window's QML, applies the window configuration,
// installs the key router and shows the window.
MainWindow createMainWindow(QGuiApplication &app, const AppContext &context);

// Creates the main window and runs until it is closed. Returns the process
// status: 0 after a normal close; on failure writes "Failed to run the
// application: <error>" to the error stream and returns 1.
int runShell(QGuiApplication &app, const AppContext &context);

} // namespace tavimora
