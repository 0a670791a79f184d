#pragma once

// Window tests run side by side on one X server, each process with a window of
// its own. The server gives the keyboard focus to whichever window asked for it
// last and tells a window when the real pointer leaves it as another maps on
// top. A test's window ignores both, so its focus and its hover come only from
// the test that drives it (QTest sends its keys and mouse to the window itself).

#include <QEvent>
#include <QObject>
#include <QWindow>

namespace tavimora::ui {

class SharedDisplayGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::Leave:
            // From the window system: another test's window took them.
            return event->spontaneous();
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

inline void shareDisplay(QWindow *window)
{
    if (window)
        window->installEventFilter(new SharedDisplayGuard(window));
}

} // namespace tavimora::ui
