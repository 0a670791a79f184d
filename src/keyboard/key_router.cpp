#include "keyboard/key_router.h"

#include "keyboard/key_value.h"

#include <QJSEngine>
#include <QKeyEvent>
#include <QWindow>

namespace tavimora {

namespace {

// A C++ model declares handleKey(QString) returning bool; a QML function
// without type annotations is handleKey(QVariant) returning QVariant.
QMetaMethod findHandleKey(const QObject *handler)
{
    const QMetaObject *mo = handler->metaObject();
    for (const char *signature : {"handleKey(QString)", "handleKey(QVariant)"}) {
        const int index = mo->indexOfMethod(signature);
        if (index < 0)
            continue;
        const QMetaMethod m = mo->method(index);
        const int ret = m.returnMetaType().id();
        if (ret == QMetaType::Bool || ret == QMetaType::QVariant)
            return m;
    }
    return {};
}

} // namespace

KeyRouter::KeyRouter(QObject *parent)
    : QObject(parent)
{
}

KeyRouter *KeyRouter::instance()
{
    // Never deleted: QML may hold it until the very end of the program.
    static KeyRouter *const router = new KeyRouter(nullptr);
    return router;
}

KeyRouter *KeyRouter::create(QQmlEngine *, QJSEngine *)
{
    KeyRouter *router = instance();
    QJSEngine::setObjectOwnership(router, QJSEngine::CppOwnership);
    return router;
}

void KeyRouter::install(QWindow *window)
{
    if (window_ == window)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

void KeyRouter::setHandler(QObject *handler)
{
    if (handler_ == handler)
        return;
    disconnect(handlerGone_);
    handler_ = handler;
    handleKey_ = handler ? findHandleKey(handler) : QMetaMethod();
    if (handler) {
        handlerGone_ = connect(handler, &QObject::destroyed, this, [this] {
            handler_ = nullptr;
            handleKey_ = QMetaMethod();
            emit handlerChanged();
        });
    }
    emit handlerChanged();
}

bool KeyRouter::dispatch(const QString &keyValue)
{
    QObject *handler = handler_;
    if (!handler || !handleKey_.isValid())
        return false;
    if (handleKey_.returnMetaType().id() == QMetaType::Bool) {
        bool consumed = false;
        if (handleKey_.parameterMetaType(0).id() == QMetaType::QString)
            handleKey_.invoke(handler, Qt::DirectConnection, Q_RETURN_ARG(bool, consumed), Q_ARG(QString, keyValue));
        else
            handleKey_.invoke(handler, Qt::DirectConnection, Q_RETURN_ARG(bool, consumed),
                              Q_ARG(QVariant, QVariant(keyValue)));
        return consumed;
    }
    QVariant consumed;
    if (handleKey_.parameterMetaType(0).id() == QMetaType::QString)
        handleKey_.invoke(handler, Qt::DirectConnection, Q_RETURN_ARG(QVariant, consumed), Q_ARG(QString, keyValue));
    else
        handleKey_.invoke(handler, Qt::DirectConnection, Q_RETURN_ARG(QVariant, consumed),
                          Q_ARG(QVariant, QVariant(keyValue)));
    return consumed.toBool();
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    // Qt passes a key press the window got on to the focused item, and then to
    // its parents while it is not accepted. Only the window's own delivery
    // counts, so a press reaches the handler once, before any item.
    if (event->type() != QEvent::KeyPress || watched != window_)
        return false;
    return dispatch(keyValueFromEvent(*static_cast<QKeyEvent *>(event)));
}

} // namespace tavimora
