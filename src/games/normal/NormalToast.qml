import QtQuick
import Tavimora.Ui

// A success notice: green check, message, close button. Its countdown lives in
// the game, which is told while the pointer rests on the toast.
Item {
    id: toast
    property int toastId
    property string message
    signal closeRequested()
    signal pointerOver(bool hovered)

    implicitWidth: Math.min(row.implicitWidth + 32, 420)
    implicitHeight: row.implicitHeight + 24

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    opacity: 0
    Component.onCompleted: opacity = 1
    Behavior on opacity { NumberAnimation { duration: 200 * Theme.durationScale } }

    Rectangle {
        anchors { fill: face; topMargin: 6; bottomMargin: -12; leftMargin: -6; rightMargin: -6 }
        radius: 18
        color: NormalPalette.toastShadowWide
    }
    Rectangle {
        anchors { fill: face; topMargin: 2; bottomMargin: -4; leftMargin: -2; rightMargin: -2 }
        radius: 14
        color: NormalPalette.toastShadowTight
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        color: Theme.sharedCardBg
        border.width: 1
        border.color: Theme.borderSurface200
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: NormalPalette.success
            NormalIcon {
                anchors.centerIn: parent
                kind: "check"
                size: 14
                strokeWidth: 3
                color: NormalPalette.inkOnAccent
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 300)
            wrapMode: Text.Wrap
            text: toast.message
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.Medium
            color: Theme.textPrimary
        }
        Rectangle {
            id: close
            objectName: "normalToastClose"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 6
            color: closeHover.hovered ? Theme.bgSurface100Hover : "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: "Close"
            Accessible.onPressAction: toast.closeRequested()
            NormalIcon {
                anchors.centerIn: parent
                kind: "cross"
                size: 14
                color: Theme.textMuted
            }
            HoverHandler { id: closeHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: toast.closeRequested() }
        }
    }

    HoverHandler { onHoveredChanged: toast.pointerOver(hovered) }
}
