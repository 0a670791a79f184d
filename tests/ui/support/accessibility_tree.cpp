/*
 * Reads a window's accessibility tree into a flat list and compares it with what the window draws.
 * accessibleNodes() switches accessibility on and walks the interfaces down from the window;
 * accessibilityFaults() then sets each node's item against visibility, opacity, window bounds and
 * the paint order of the Qt Quick items. The fault list is empty when no check fails, which is
 * what UiApp::screenshot() polls for.
 */
#include "accessibility_tree.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace tavimora::ui {

namespace {

// An inactive accessibility layer makes no interfaces; a do-nothing update
// handler is how a test keeps it active without a platform bridge.
void ignoreUpdates(QAccessibleEvent *) {}

// Opacity multiplies down the parent chain: an item at 0.5 inside a parent at 0.5 comes out at
// 0.25.
qreal effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// Appending a node before descending gives the depth-first order. The interface passed in is not
// listed itself, so the window's direct children have depth 0. A null or invalid child is skipped
// together with everything below it.
void collect(QAccessibleInterface *iface, int depth, QList<AccessibleNode> *out)
{
    const int count = iface->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || !child->isValid())
            continue;
        AccessibleNode node;
        node.name = child->text(QAccessible::Name);
        node.description = child->text(QAccessible::Description);
        node.value = child->text(QAccessible::Value);
        node.role = child->role();
        node.state = child->state();
        node.item = qobject_cast<QQuickItem *>(child->object());
        node.depth = depth;
        out->append(node);
        collect(child, depth + 1, out);
    }
}

// Every item of the window in the order it is drawn: parents before their
// children, siblings by z and then by order of creation.
void inPaintOrder(QQuickItem *item, QList<QQuickItem *> *out)
{
    out->append(item);
    QList<QQuickItem *> children = item->childItems();
    // The sort must be stable to keep creation order among equal z: A, B, C with z 0, 1, 0 become
    // A, C, B.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (QQuickItem *child : children)
        inPaintOrder(child, out);
}

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// The shown, fully opaque rectangle drawn after `item` (not one of its own
// parts) that hides all of it, if any: where its rounded corners leave the
// item showing, it does not count.
QQuickItem *coveredBy(QQuickItem *item, const QList<QQuickItem *> &order)
{
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (r.isEmpty())
        return nullptr;
    for (qsizetype i = order.indexOf(item) + 1; i < order.size(); ++i) {
        QQuickItem *over = order.at(i);
        // The type is matched by class name, which takes in derived types too. Rectangles inside
        // the item, such as its own background, are passed over; its ancestors come earlier in the
        // order and are not reached.
        if (!over->inherits("QQuickRectangle") || isInside(over, item) || !over->isVisible()
            || effectiveOpacity(over) < 1)
            continue;
        const QColor colour = over->property("color").value<QColor>();
        if (colour.alpha() < 255)
            continue;
        const qreal radius = over->property("radius").toReal();
        // Each side is pulled in by the radius, so a 200 by 100 rectangle at the origin with
        // radius 10 counts as solid from (10, 10) to (190, 90). An item starting at (5, 5) is
        // therefore not reported as covered.
        const QRectF solid =
            over->mapRectToScene(QRectF(0, 0, over->width(), over->height())).adjusted(radius, radius, -radius, -radius);
        if (solid.contains(r))
            return over;
    }
    return nullptr;
}

QString label(const AccessibleNode &node)
{
    QString where;
    if (node.item) {
        where = node.item->objectName();
        if (where.isEmpty())
            where = QString::fromLatin1(node.item->metaObject()->className());
    }
    // Name and place go in through one arg() call, so a "%3" inside a node's name is not taken for
    // a placeholder.
    return QStringLiteral("role %1 \"%2\" (%3)").arg(int(node.role)).arg(node.name, where);
}

} // namespace

void activateAccessibility()
{
    QAccessible::installUpdateHandler(ignoreUpdates);
    QAccessible::setActive(true);
}

bool drawnNow(const QQuickItem *item)
{
    if (!item || !item->window() || !item->isVisible() || effectiveOpacity(item) <= 0)
        return false;
    const QQuickWindow *window = item->window();
    const QRectF windowRect(0, 0, window->width(), window->height());
    const QRectF onScene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // An empty rectangle never intersects anything, so an item without width or height is judged
    // by its top left corner instead.
    return onScene.intersects(windowRect) || (onScene.isEmpty() && windowRect.contains(onScene.topLeft()));
}

QList<AccessibleNode> accessibleNodes(QQuickWindow *window)
{
    QList<AccessibleNode> nodes;
    if (!window)
        return nodes;
    activateAccessibility();
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        collect(root, 0, &nodes);
    return nodes;
}

// The window must not be null, as its size is read before accessibleNodes() is called.
QStringList accessibilityFaults(QQuickWindow *window)
{
    QStringList faults;
    const QRectF windowRect(0, 0, window->width(), window->height());
    QList<QQuickItem *> order;
    inPaintOrder(window->contentItem(), &order);
    for (const AccessibleNode &node : accessibleNodes(window)) {
        // The chain reports only the first of these faults that applies to a node, so a hidden
        // item is not also listed as covered.
        if (QQuickItem *item = node.item) {
            const QRectF onScene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (!item->isVisible())
                faults << QStringLiteral("hidden but exposed: ") + label(node);
            else if (effectiveOpacity(item) <= 0)
                faults << QStringLiteral("transparent but exposed: ") + label(node);
            else if (!onScene.intersects(windowRect) && !(onScene.isEmpty() && windowRect.contains(onScene.topLeft())))
                faults << QStringLiteral("outside the window but exposed: ") + label(node);
            else if (QQuickItem *over = coveredBy(item, order))
                faults << QStringLiteral("covered but exposed: ") + label(node) + QStringLiteral(" under ")
                              + (over->objectName().isEmpty() ? QString::fromLatin1(over->metaObject()->className())
                                                               : over->objectName());
        }
        // The name checks stand outside the item block, so they also reach nodes without an item
        // and can add to a fault found above. A name of spaces counts as none.
        if (node.state.focusable && node.name.trimmed().isEmpty())
            faults << QStringLiteral("focusable without a name: ") + label(node);
        if (node.role == QAccessible::AlertMessage && node.name.trimmed().isEmpty())
            faults << QStringLiteral("alert with nothing to say: ") + label(node);
    }
    return faults;
}

QString describeTree(const QList<AccessibleNode> &nodes)
{
    QString out;
    for (const AccessibleNode &node : nodes) {
        out += QString(node.depth * 2, u' ') + label(node);
        if (!node.description.isEmpty())
            out += QStringLiteral(" desc \"%1\"").arg(node.description);
        if (!node.value.isEmpty())
            out += QStringLiteral(" value \"%1\"").arg(node.value);
        out += u'\n';
    }
    return out;
}

} // namespace tavimora::ui
