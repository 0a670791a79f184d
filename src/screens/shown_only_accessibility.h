#pragma once

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QQuickItem;
class QQuickWindow;
QT_END_NAMESPACE

namespace tavimora {

// Keeps a window's accessibility tree to what a sighted learner sees now.
//
// Qt Quick exposes an item to screen readers whether or not it is drawn: a
// result card hidden with `visible: false`, a message faded to opacity 0 and
// every Text under them are all read out, and a hidden alert is announced as
// if it were up. Marking each of them by hand in QML would be forgotten on the
// next screen, so the rule lives here: before each frame, while a screen reader
// (or a test) has accessibility on, every accessible item that is hidden,
// transparent (its own or an ancestor's opacity 0) or wholly outside the window
// is set `Accessible.ignored`, and set back when it shows again. Items QML
// marks ignored itself are left as they are.
//
// With accessibility off it does nothing at all.
class ShownOnlyAccessibility : public QObject, private QAccessible::ActivationObserver {
public:
    explicit ShownOnlyAccessibility(QQuickWindow *window);
    ~ShownOnlyAccessibility() override;

    // Brings the tree up to date now; it is otherwise done before each frame.
    void sync();

private:
    void accessibilityActiveChanged(bool active) override;
    void visit(QQuickItem *item, qreal opacity, const QRectF &windowRect);

    QQuickWindow *window_;
    bool active_ = false;
    // The attached Accessible objects this hid, which it alone shows again.
    QHash<QObject *, QPointer<QObject>> hidden_;
};

} // namespace tavimora
