#pragma once

#include "shell/shell.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "ui_wait.h"

namespace tavimora::ui {

struct UiAppOptions {
    // Transitions at the program's own lengths, as a learner sees them, rather
    // than ended at once.
    bool programTransitions = false;
    // Given the window as soon as it exists, before any event reaches it: a
    // test that watches the very first frames connects here.
    std::function<void(QQuickWindow *)> beforeFirstFrame;
};

// The whole program's window, started the way the program starts it, with its
// settings kept in a scratch folder. Use one per test.
class UiApp {
public:
    UiApp();
    explicit UiApp(const UiAppOptions &options);
    ~UiApp();

    bool ok() const { return main_.window != nullptr; }
    QString error() const { return main_.error; }
    QQuickWindow *window() const { return main_.window; }

    // The first visible item with this objectName, searched from the window's
    // content; nullptr when there is none.
    QQuickItem *find(const QString &objectName) const;
    QObject *findObject(const QString &objectName) const;
    // Navigates as a menu card or back button would, and returns the new
    // screen (nullptr when none is shown). The loader builds it at once; no
    // event is processed on the way, so a read the screen starts is still
    // under way when this returns.
    QQuickItem *openRoute(const QString &path);
    // Until the window has drawn one more frame: layouts polished, the scene
    // synchronised and rendered.
    bool waitForFrame();
    // Until no picture in the window is loading: the background and its frosted
    // copy are drawn on a worker and arrive later than the screen.
    bool waitForPictures();
    // Switches the colour theme and waits for its pictures and a frame.
    void setTheme(const QString &theme);
    // Saves the window's picture as screenshots/<name>.png under the build tree,
    // once its pictures are in.
    bool screenshot(const QString &name);

    // Qt or QML warnings printed since the window was created. The window
    // tests fail on any that was not expected (see expectWarning).
    QStringList warnings() const;
    // A warning the test provokes on purpose (a regular expression).
    void expectWarning(const QString &pattern);

    void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Types text as key clicks: ASCII letters, digits and punctuation.
    void type(const QString &text);

private:
    void ensureFocus();

    QTemporaryDir home_;
    qsizetype firstWarning_ = 0;
    QStringList expected_;
    std::unique_ptr<AppContext> context_;
    MainWindow main_;
};

// Every text item below `root` that is shown now and holds a character for which
// the font that draws it has no glyph (it would show as an empty box); one line
// each, naming the text and the font.
QStringList textsWithMissingGlyphs(QQuickItem *root);

// The QGuiApplication for a UI test binary; created once in main().
int runUiTests(int argc, char **argv);

} // namespace tavimora::ui
