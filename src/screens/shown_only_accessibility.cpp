#include "screens/shown_only_accessibility.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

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

} // namespace

ShownOnlyAccessibility::ShownOnlyAccessibility(QQuickWindow *window)
    : QObject(window)
    , window_(window)
    , active_(QAccessible::isActive())
{
    clock_.start();
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, window, &QQuickWindow::update);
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
    visited_.clear();
    covers_.clear();
    visit(window_->contentItem(), 1.0, QRectF(0, 0, window_->width(), window_->height()));
    std::swap(lastCovered_, nowCovered_);
    nowCovered_.clear();
    const qint64 now = clock_.elapsed();
    settling_ = false;
    for (qsizetype i = 0; i < visited_.size(); ++i) {
        const Visited &v = visited_.at(i);
        if (!v.attached)
            continue;
        const bool ignored = v.attached->property("ignored").toBool();
        bool shown = v.shown;
        if (shown) {
            if (const Cover *c = coverOf(v, i)) {
                CoverSeen seen{v.item, visited_.at(c->index).item, v.onScene, c->solid, now};
                // What has just come under a cover goes out only once neither
                // has moved for a while, so that a layout, an animation or a
                // screen on its way in is never taken for a card laid over the
                // text (a reader that misses a heading is worse off than one
                // that hears a covered label for a moment); what went out under
                // a cover stays out while it is covered.
                bool stillOut = false;
                for (const CoverSeen &last : lastCovered_) {
                    if (last.item != v.item)
                        continue;
                    stillOut = ignored && hidden_.contains(v.attached);
                    if (last.cover == seen.cover && last.itemOnScene == seen.itemOnScene
                        && last.coverSolid == seen.coverSolid)
                        seen.since = last.since;
                }
                nowCovered_.append(seen);
                if (stillOut || now - seen.since >= kSettleMs)
                    shown = false;
                else
                    settling_ = true;
            }
        }
        if (!shown && !ignored) {
            v.attached->setProperty("ignored", true);
            hidden_.insert(v.attached, v.attached);
            QAccessibleEvent gone(v.item, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&gone);
        } else if (shown && ignored && hidden_.remove(v.attached)) {
            v.attached->setProperty("ignored", false);
            QAccessibleEvent back(v.item, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&back);
        }
    }
    // A still scene draws no more frames: ask for the one that settles it.
    if (settling_ && !settle_.isActive())
        settle_.start();
}

const ShownOnlyAccessibility::Cover *ShownOnlyAccessibility::coverOf(const Visited &v, qsizetype index) const
{
    if (v.onScene.isEmpty())
        return nullptr;
    // Drawn after it and not a part of it: its own background is no cover.
    for (const Cover &c : covers_) {
        if (c.index > index && c.index >= v.end && c.solid.contains(v.onScene))
            return &c;
    }
    return nullptr;
}

void ShownOnlyAccessibility::visit(QQuickItem *item, qreal opacity, const QRectF &windowRect)
{
    opacity *= item->opacity();
    const qsizetype index = visited_.size();
    const QRectF onScene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QObject *attached = accessibleAttached(item);
    const bool visible = item->isVisible();
    // A zero-sized item (a column that only places its children) is where it sits.
    visited_.append({item, attached, onScene,
                     visible && opacity > 0 && (onScene.isEmpty() ? windowRect.contains(onScene.topLeft())
                                                                  : onScene.intersects(windowRect)),
                     index + 1});
    if (visible && opacity >= 1 && item->inherits("QQuickRectangle")) {
        const QColor colour = item->property("color").value<QColor>();
        if (colour.alpha() == 255) {
            const qreal r = item->property("radius").toReal();
            const QRectF solid = onScene.adjusted(r, r, -r, -r);
            if (!solid.isEmpty())
                covers_.append({index, solid});
        }
    }
    // Children of an ignored item stand in its place in the tree, so a
    // hidden card's every label is visited, not just the card. They are drawn
    // in order of z, then of creation.
    const QList<QQuickItem *> children = item->childItems();
    const bool stacked = std::any_of(children.begin(), children.end(), [](QQuickItem *c) { return c->z() != 0; });
    if (stacked) {
        QList<QQuickItem *> sorted = children;
        std::stable_sort(sorted.begin(), sorted.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
        for (QQuickItem *child : sorted)
            visit(child, opacity, windowRect);
    } else {
        for (QQuickItem *child : children)
            visit(child, opacity, windowRect);
    }
    visited_[index].end = visited_.size();
}

} // namespace tavimora
