import QtQuick
import QtQuick.Controls.Basic

// The scroll bar of everything that scrolls: 6 px, no visible track, a rounded
// thumb that darkens under the pointer.
//
//   Flickable { QQC.ScrollBar.vertical: ThinScrollBar {} }   (import QtQuick.Controls.Basic as QQC)
//
// Shown for as long as there is something to scroll to, as a page's scroll bar
// is, not only while scrolling; absent (and out of the accessibility tree) when
// everything fits.
ScrollBar {
    id: scrollBar
    padding: 0
    policy: ScrollBar.AlwaysOn
    visible: size < 1
    minimumSize: 0.05
    Accessible.role: Accessible.ScrollBar
    Accessible.name: orientation === Qt.Vertical ? "Vertical scroll bar" : "Horizontal scroll bar"

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: scrollBar.hovered || scrollBar.pressed ? Theme.scrollbarThumbHover : Theme.scrollbarThumb
        opacity: scrollBar.size < 1 ? 1 : 0
    }
    background: Item {
        implicitWidth: 6
        implicitHeight: 6
    }
}
