#include "accessibility_tree.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tavimora::ui {

namespace {

// An inactive accessibility layer makes no interfaces; a do-nothing update
// handler is how a test keeps it active without a platform bridge.
void ignoreUpdates(QAccessibleEvent *) {}

qreal effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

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

QString label(const AccessibleNode &node)
{
    QString where;
    if (node.item) {
        where = node.item->objectName();
        if (where.isEmpty())
            where = QString::fromLatin1(node.item->metaObject()->className());
    }
    return QStringLiteral("role %1 \"%2\" (%3)").arg(int(node.role)).arg(node.name, where);
}

} // namespace

void activateAccessibility()
{
    QAccessible::installUpdateHandler(ignoreUpdates);
    QAccessible::setActive(true);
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

QStringList accessibilityFaults(QQuickWindow *window)
{
    QStringList faults;
    const QRectF windowRect(0, 0, window->width(), window->height());
    for (const AccessibleNode &node : accessibleNodes(window)) {
        if (QQuickItem *item = node.item) {
            const QRectF onScene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (!item->isVisible())
                faults << QStringLiteral("hidden but exposed: ") + label(node);
            else if (effectiveOpacity(item) <= 0)
                faults << QStringLiteral("transparent but exposed: ") + label(node);
            else if (!onScene.intersects(windowRect) && !(onScene.isEmpty() && windowRect.contains(onScene.topLeft())))
                faults << QStringLiteral("outside the window but exposed: ") + label(node);
        }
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
