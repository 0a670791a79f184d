#include "keyboard/composition_guard.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

namespace tavimora {

CompositionGuard::CompositionGuard(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void CompositionGuard::setActive(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    emit activeChanged();
}

void CompositionGuard::observe(const QInputMethodEvent &event)
{
    // A commit ends the composition unless the same event starts the next one
    // with fresh preedit text; an empty preedit is a cancelled composition.
    setActive(!event.preeditString().isEmpty());
}

bool CompositionGuard::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::InputMethod)
        observe(*static_cast<QInputMethodEvent *>(event));
    return false;
}

} // namespace tavimora
