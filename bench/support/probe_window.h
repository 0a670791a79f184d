#pragma once

#include "shell/app_context.h"
#include "shell/shell.h"

#include <QTemporaryDir>

#include <optional>

class QGuiApplication;

namespace tavimora::bench {

// A probe's settings (the colour theme) and progress store go to a scratch
// home, never the user's: a new learner's, empty at the start and removed when
// the probe ends. It has to exist before anything reads a standard path.
class ScratchHome {
public:
    ScratchHome();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// The program's main window, opened the way the program opens it, with the
// context it was built from kept beside it (and outliving it).
struct ProbeWindow {
    std::optional<AppContext> context;
    MainWindow main;
};

// Builds the context from the built-in assets and opens the main window in
// `probe`. On failure writes why to the error stream and returns false.
bool openMainWindow(QGuiApplication &app, ProbeWindow &probe);

} // namespace tavimora::bench
