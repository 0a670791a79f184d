#pragma once

#include <QObject>

QT_BEGIN_NAMESPACE
class QInputMethodEvent;
QT_END_NAMESPACE

namespace tavimora {

// Tells a typing screen that an input method is composing text, so that the
// screen leaves the keys of the composition alone. Input-method events go to
// the focused item, never to the window, so the guard watches the whole
// application for them, from its creation until it is destroyed.
class CompositionGuard : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged FINAL)

public:
    explicit CompositionGuard(QObject *parent = nullptr);

    bool isActive() const { return active_; }
    // For tests, and for a screen that learns of a composition some other way.
    void setActive(bool active);
    // Takes note of one input-method event: composing while it has preedit text.
    void observe(const QInputMethodEvent &event);

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool active_ = false;
};

} // namespace tavimora
