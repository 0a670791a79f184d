#pragma once

#include "shell/app_context.h"

#include <QString>

class QGuiApplication;

namespace tavimora {

// Registers the embedded Karen font faces. Returns an error text, or empty.
QString registerKarenFonts(const AssetStore &assets);

// Creates the main window from the configuration and runs until it is closed.
// Returns the process status: 0 after a normal close; on failure writes
// "Failed to run the application: <error>" to the error stream and returns 1.
int runShell(QGuiApplication &app, const AppContext &context);

} // namespace tavimora
