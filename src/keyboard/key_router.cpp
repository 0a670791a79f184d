#include "keyboard/key_router.h"

#include "keyboard/key_value.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QJSEngine>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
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

// One identity per physical key: the same key pressed with or without Shift
// releases as the same key.
quint64 keyIdentity(const QKeyEvent &event)
{
    return (quint64(event.nativeScanCode()) << 32) | quint32(event.key());
}

bool isTextEditor(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The open popup on top, if any: Qt Quick Controls put every open popup into one
// overlay item above the window's content.
QObject *topPopup(QQuickWindow *window)
{
    QQuickItem *top = nullptr;
    for (QQuickItem *overlay : window->contentItem()->childItems()) {
        if (!overlay->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *popupItem : overlay->childItems()) {
            if (popupItem->isVisible() && (!top || popupItem->z() >= top->z()))
                top = popupItem;
        }
    }
    // A popup's item is owned by the popup itself.
    return top ? (top->parent() ? top->parent() : top) : nullptr;
}

} // namespace

class KeyRouter::InputMethodWatcher : public QObject {
public:
    explicit InputMethodWatcher(KeyRouter *router)
        : QObject(router)
        , router_(router)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::InputMethod
                && router_->inputMethodCommitted(watched, *static_cast<QInputMethodEvent *>(event));
    }

private:
    KeyRouter *router_;
};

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
    consumedDown_.clear();
    if (window_)
        window_->installEventFilter(this);
    // Installed once, with the window, before any screen's composition guard:
    // a guard, created later, sees each event first and so knows a commit has
    // ended its composition by the time the handler is asked.
    if (!inputMethodWatcher_ && QCoreApplication::instance())
        inputMethodWatcher_ = new InputMethodWatcher(this);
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

bool KeyRouter::leftToControls(const QString &keyValue) const
{
    auto *window = qobject_cast<QQuickWindow *>(window_.data());
    if (!window)
        return false;
    if (topPopup(window))
        return true;
    if (keyValue != QLatin1String("Enter") && keyValue != QLatin1String(" "))
        return false;
    // Controls take the focus from Tab alone, so a focused control is one the
    // learner chose to work with from the keyboard. A screen's own text box is
    // not such a control: what is typed into it is judged.
    const QQuickItem *focus = window->activeFocusItem();
    return focus && focus != window->contentItem() && focus->activeFocusOnTab() && !isTextEditor(focus);
}

bool KeyRouter::pressed(const QKeyEvent &event)
{
    const QString keyValue = keyValueFromEvent(event);
    // A selector opened with the mouse does not hold the focus, so Escape would
    // never reach its list: it is closed from here.
    if (keyValue == QLatin1String("Escape")) {
        if (auto *window = qobject_cast<QQuickWindow *>(window_.data())) {
            QObject *popup = topPopup(window);
            constexpr int closeOnEscape = 0x10;
            if (popup && (popup->property("closePolicy").toInt() & closeOnEscape)) {
                QMetaObject::invokeMethod(popup, "close");
                consumedDown_.insert(keyIdentity(event));
                return true;
            }
        }
    }
    if (leftToControls(keyValue))
        return false;
    if (!dispatch(keyValue))
        return false;
    consumedDown_.insert(keyIdentity(event));
    // The learner has gone back to typing: a control Tab had focused gives the
    // keys back, or the next Space would press it instead of being typed and
    // a keyboard-only learner could never type a space again.
    if (auto *window = qobject_cast<QQuickWindow *>(window_.data())) {
        QQuickItem *focus = window->activeFocusItem();
        if (focus && focus != window->contentItem() && focus->activeFocusOnTab() && !isTextEditor(focus))
            focus->setFocus(false);
    }
    return true;
}

bool KeyRouter::released(const QKeyEvent &event)
{
    const quint64 id = keyIdentity(event);
    if (!consumedDown_.contains(id))
        return false;
    // An auto-repeat release is followed by another press of the same key; the
    // key is up only at the release that is not a repeat.
    if (!event.isAutoRepeat())
        consumedDown_.remove(id);
    return true;
}

bool KeyRouter::inputMethodCommitted(QObject *receiver, const QInputMethodEvent &event)
{
    if (event.commitString().isEmpty() || !event.preeditString().isEmpty() || !window_)
        return false;
    const auto *item = qobject_cast<const QQuickItem *>(receiver);
    const bool ours = receiver == window_ || (item && item->window() == window_);
    if (!ours)
        return false;
    return dispatch(event.commitString());
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    // Qt passes a key press the window got on to the focused item, and then to
    // its parents while it is not accepted. Only the window's own delivery
    // counts, so a press reaches the handler once, before any item.
    if (watched != window_)
        return false;
    if (event->type() == QEvent::KeyPress)
        return pressed(*static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyRelease)
        return released(*static_cast<QKeyEvent *>(event));
    return false;
}

} // namespace tavimora
