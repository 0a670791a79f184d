import QtQuick
import Tavimora.Ui

// A result-card button: the primary blue gradient or the secondary grey face.
// Click, Enter or Space.
Item {
    id: button
    property string text
    property bool primary: true
    signal activated()

    implicitHeight: 40
    implicitWidth: label.implicitWidth + 36

    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    transform: Translate { y: button.hovered && !button.pressed ? -1 : 0 }

    // Shadow under the primary button, stronger under the pointer.
    Rectangle {
        visible: button.primary
        anchors { fill: face; topMargin: button.hovered ? 4 : 2; bottomMargin: button.hovered ? -4 : -2 }
        radius: 12
        color: Qt.rgba(66 / 255, 99 / 255, 235 / 255, button.pressed ? 0.12 : (button.hovered ? 0.22 : 0.16))
        Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: !button.primary && Theme.dark ? "#334155" : "transparent"
        color: button.hovered ? Theme.bgSurface100Hover : Theme.bgSurface50
        Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
    }
    // The primary face: a gradient that deepens under the pointer.
    Rectangle {
        anchors.fill: parent
        visible: button.primary
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: button.hovered ? "#3b5bdb" : "#4263eb" }
            GradientStop { position: 1; color: button.hovered ? "#4c6ef5" : "#5c7cfa" }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: button.activeFocus
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: Theme.brand600
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.family: Theme.karenFont
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: button.primary ? "#ffffff" : Theme.textSurface600
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: button.activated() }
}
