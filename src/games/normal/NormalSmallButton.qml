import QtQuick
import Tavimora.Ui

// Copy and Clear: small outlined buttons. A click leaves the focus where it was
// (in the typing box); Tab can still reach them.
Rectangle {
    id: button
    property string label
    property string icon
    property bool danger: false // red-tinted under the pointer
    property bool wide: true
    signal activated()

    readonly property bool hot: hover.hovered && danger

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10
    radius: 8
    color: hot ? "#fef2f2" : (hover.hovered ? Theme.bgSurface50Hover : Theme.cardBg)
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.brand400 : (hot ? "#fecaca" : Theme.borderSurface200)
    Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    readonly property color ink: hot ? "#ef4444" : Theme.textSurface500

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        NormalIcon {
            anchors.verticalCenter: parent.verticalCenter
            kind: button.icon
            size: 13
            color: button.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            font.family: Theme.uiFont
            font.pixelSize: button.wide ? 12 : 11
            font.weight: Font.Medium
            color: button.ink
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
