#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

QT_BEGIN_NAMESPACE
class QInputMethodEvent;
class QJSEngine;
class QKeyEvent;
class QQmlEngine;
QT_END_NAMESPACE

namespace tavimora {

// Hands every key press of the window to the active screen's model before any
// item sees it. The shown screen sets itself as the handler
// (`KeyRouter.handler = model`); the handler's
//     Q_INVOKABLE bool handleKey(const QString &keyValue)
// (or a QML function handleKey(keyValue)) decides, and a press it returns true
// for is consumed: the focused item never gets it, so Tab does not move focus
// and Space does not press a button. Its release is consumed as well: controls
// act on releases (a selector opens on the release of Space), so a typed key
// must not reach them by that path either.
//
// Two kinds of keys are left to the controls and never judged: Enter and Space
// while a control holds the keyboard focus (which only Tab gives), and every
// key while a popup (a selector's list, a menu) is open. Text an input method
// commits is offered to the handler as one key press. A key the handler
// consumes takes the focus off such a control: the learner is typing again.
class KeyRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *handler READ handler WRITE setHandler NOTIFY handlerChanged FINAL)

public:
    // No default argument on purpose: QML builds a singleton with a default
    // constructor when the type has one and only falls back to create()
    // otherwise, which would leave QML and the window with two routers.
    explicit KeyRouter(QObject *parent);

    // The one router of the program, the one QML sees.
    static KeyRouter *instance();
    static KeyRouter *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Starts routing the key presses of `window` (and stops for a window given
    // earlier).
    void install(QWindow *window);
    QWindow *window() const { return window_; }

    // Cleared when the handler is destroyed, so a closed screen never gets keys.
    QObject *handler() const { return handler_; }
    void setHandler(QObject *handler);

    // Offers `keyValue` to the handler; true when it consumed the key.
    bool dispatch(const QString &keyValue);

    // Whether a key with this value belongs to the focused control or an open
    // popup of the window rather than to the screen.
    bool leftToControls(const QString &keyValue) const;

signals:
    void handlerChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressed(const QKeyEvent &event);
    bool released(const QKeyEvent &event);
    bool inputMethodCommitted(QObject *receiver, const QInputMethodEvent &event);

    // Input-method events go to the focused item, so they are watched for the
    // whole application, apart from the window's own key events.
    class InputMethodWatcher;
    InputMethodWatcher *inputMethodWatcher_ = nullptr;
    QPointer<QWindow> window_;
    // Keys whose press was consumed and whose final release is still to come.
    QSet<quint64> consumedDown_;
    QPointer<QObject> handler_;
    QMetaObject::Connection handlerGone_;
    QMetaMethod handleKey_;
};

} // namespace tavimora
