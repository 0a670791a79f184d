import QtQuick
import QtQuick.Controls.Basic

// The scroll bar of everything that scrolls: 6 px, no visible track, a rounded
// thumb that darkens under the pointer.
//
//   Flickable { ScrollBar.vertical: ThinScrollBar {} }
ScrollBar {
    id: scrollBar
    padding: 0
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
