#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QObject>
#include <QPointer>
#include <QTimer>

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
// next screen, so the rule lives here: on each frame, once the layouts are
// placed and before the scene is drawn, while a screen reader (or a test) has
// accessibility on, every accessible item that is hidden, transparent (its own
// or an ancestor's opacity 0), wholly outside the window or wholly covered by an
// opaque rectangle drawn after it (a card or panel laid over it) is set
// `Accessible.ignored`, and set back when it shows again. Items QML marks
// ignored itself are left as they are.
//
// It runs at QQuickWindow::afterAnimating, which every render loop emits on the
// GUI thread right after polishing the items (positioners and layouts place
// their children there, until none asks again), so no item is judged where a
// layout has not yet put it. (beforeSynchronizing comes later still, but on the
// threaded loop it comes on the render thread, where neither QML properties nor
// the accessibility bridge may be touched.) A cover is judged on settled
// geometry only: an item goes out under a cover once neither has moved for
// kSettleMs.
//
// With accessibility off it does nothing at all.
class ShownOnlyAccessibility : public QObject, private QAccessible::ActivationObserver {
public:
    explicit ShownOnlyAccessibility(QQuickWindow *window);
    ~ShownOnlyAccessibility() override;

    // One frame's update of the tree, run on each frame.
    void sync();
    // Whether an item that has come under a cover is still waiting, exposed,
    // for the two to settle.
    bool settling() const { return settling_; }

    // How long an item and its cover must stay where they are before it is
    // taken for covered.
    static constexpr int kSettleMs = 100;

private:
    void accessibilityActiveChanged(bool active) override;
    struct Visited {
        QQuickItem *item;
        QObject *attached; // nullptr for an item without Accessible properties
        QRectF onScene;
        bool shown;
        qsizetype end; // one past its last descendant in visited_
    };
    struct Cover {
        qsizetype index; // in visited_
        QRectF solid;    // the part of the rectangle no corner rounds off
    };
    void visit(QQuickItem *item, qreal opacity, const QRectF &windowRect);
    // The cover that hides all of it, or nullptr.
    const Cover *coverOf(const Visited &v, qsizetype index) const;

    QQuickWindow *window_;
    bool active_ = false;
    // The attached Accessible objects this hid, which it alone shows again.
    QHash<QObject *, QPointer<QObject>> hidden_;
    // Kept between frames so that a frame allocates nothing once sized.
    QList<Visited> visited_;
    QList<Cover> covers_;
    // An item under a cover, with where both were on the scene, and since when.
    struct CoverSeen {
        QQuickItem *item;
        QQuickItem *cover;
        QRectF itemOnScene;
        QRectF coverSolid;
        qint64 since; // on clock_
    };
    // The covered items of the frame before and of this one.
    QList<CoverSeen> lastCovered_;
    QList<CoverSeen> nowCovered_;
    bool settling_ = false;
    QElapsedTimer clock_;
    // Brings the frame that settles a cover when nothing else would.
    QTimer settle_;
};

} // namespace tavimora
