#pragma once

// The window as a screen reader gets it: Qt's own accessibility interfaces,
// walked from the window down, the same tree the platform bridge serves.

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace tavimora::ui {

struct AccessibleNode {
    QString name;
    QString description;
    QString value;
    QAccessible::Role role = QAccessible::NoRole;
    QAccessible::State state;
    QQuickItem *item = nullptr; // null for a node that is not an item
    int depth = 0;
};

// Turns accessibility on for the process, so that interfaces exist at all.
void activateAccessibility();

// Every node under the window, depth first, in the order a reader visits them.
QList<AccessibleNode> accessibleNodes(QQuickWindow *window);

// Whether a sighted user can see some of the item now: shown, not wholly
// transparent, and at least partly on the window (covers aside).
bool drawnNow(const QQuickItem *item);

// What a sighted user would not agree with: a node whose item is hidden,
// transparent or outside the window; a control the keyboard can reach that has
// no name; an alert with nothing to say. One line per fault, naming the node.
QStringList accessibilityFaults(QQuickWindow *window);

// One line per node, indented, for a failure message.
QString describeTree(const QList<AccessibleNode> &nodes);

} // namespace tavimora::ui
