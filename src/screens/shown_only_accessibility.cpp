#include "screens/shown_only_accessibility.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tavimora {

namespace {

// The object behind `Accessible.*` in QML: a child of its item, made when QML
// first uses the attached property or, for text, when accessibility comes on.
QObject *accessibleAttached(QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

bool onWindow(const QQuickItem *item, const QRectF &windowRect)
{
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // A zero-sized item (a column that only places its children) is where it sits.
    return r.isEmpty() ? windowRect.contains(r.topLeft()) : r.intersects(windowRect);
}

} // namespace

ShownOnlyAccessibility::ShownOnlyAccessibility(QQuickWindow *window)
    : QObject(window)
    , window_(window)
    , active_(QAccessible::isActive())
{
    connect(window, &QQuickWindow::afterAnimating, this, [this] {
        if (active_)
            sync();
    });
    QAccessible::installActivationObserver(this);
}

ShownOnlyAccessibility::~ShownOnlyAccessibility()
{
    QAccessible::removeActivationObserver(this);
}

void ShownOnlyAccessibility::accessibilityActiveChanged(bool active)
{
    // QAccessible::isActive() follows the platform's bridge alone; this
    // follows every switch, a test's QAccessible::setActive() included.
    active_ = active;
    // A reader that starts on a still screen must not wait for the next
    // animation to get the tree right.
    if (active)
        window_->update();
}

void ShownOnlyAccessibility::sync()
{
    for (auto it = hidden_.begin(); it != hidden_.end();)
        it = it.value().isNull() ? hidden_.erase(it) : std::next(it);
    visit(window_->contentItem(), 1.0, QRectF(0, 0, window_->width(), window_->height()));
}

void ShownOnlyAccessibility::visit(QQuickItem *item, qreal opacity, const QRectF &windowRect)
{
    opacity *= item->opacity();
    if (QObject *attached = accessibleAttached(item)) {
        const bool shown = item->isVisible() && opacity > 0 && onWindow(item, windowRect);
        const bool ignored = attached->property("ignored").toBool();
        if (!shown && !ignored) {
            attached->setProperty("ignored", true);
            hidden_.insert(attached, attached);
            QAccessibleEvent gone(item, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&gone);
        } else if (shown && ignored && hidden_.remove(attached)) {
            attached->setProperty("ignored", false);
            QAccessibleEvent back(item, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&back);
        }
    }
    // Children of an ignored item stand in its place in the tree, so a
    // hidden card's every label is visited, not just the card.
    for (QQuickItem *child : item->childItems())
        visit(child, opacity, windowRect);
}

} // namespace tavimora
