#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

QT_BEGIN_NAMESPACE
class QJSEngine;
class QQmlEngine;
QT_END_NAMESPACE

namespace tavimora {

// Hands every key press of the window to the active screen's model before any
// item sees it. The shown screen sets itself as the handler
// (`KeyRouter.handler = model`); the handler's
//     Q_INVOKABLE bool handleKey(const QString &keyValue)
// (or a QML function handleKey(keyValue)) decides, and a press it returns true
// for is consumed: the focused item never gets it, so Tab does not move focus
// and Space does not press a button.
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

signals:
    void handlerChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> window_;
    QPointer<QObject> handler_;
    QMetaObject::Connection handlerGone_;
    QMetaMethod handleKey_;
};

} // namespace tavimora
