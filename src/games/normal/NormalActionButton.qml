import QtQuick
import Tavimora.Ui

// The round's button: "Start Game", "Running..." or "Play Again". Any click
// starts a round. It takes the focus only from the Tab key, so a click leaves
// the focus in the typing box.
Item {
    id: button
    // "idle", "running" or "finished"
    property string look: "idle"
    signal activated()

    readonly property bool finished: look === "finished"
    readonly property string label: look === "running" ? "Running..." : finished ? "Play Again" : "Start Game"
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed

    implicitWidth: Math.max(132, content.implicitWidth + 36)
    implicitHeight: 40
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    transform: Translate { y: button.hovered && !button.pressed ? -1 : 0; Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } } }

    // Shadow: two soft layers in the button's own colour.
    readonly property color shadowColor: finished ? "#10b981" : "#4263eb"
    readonly property real shadowStrength: pressed ? 0.6 : hovered ? 1.4 : 1
    Rectangle {
        anchors { fill: face; topMargin: 3; bottomMargin: -6; leftMargin: -2; rightMargin: -2 }
        radius: 13
        color: Qt.rgba(button.shadowColor.r, button.shadowColor.g, button.shadowColor.b, 0.08 * button.shadowStrength)
    }
    Rectangle {
        anchors { fill: face; topMargin: 1; bottomMargin: -3; leftMargin: -1; rightMargin: -1 }
        radius: 11
        color: Qt.rgba(button.shadowColor.r, button.shadowColor.g, button.shadowColor.b, 0.14 * button.shadowStrength)
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: button.finished ? "#10b981" : (button.hovered ? "#3b5bdb" : "#4263eb")
            }
            GradientStop {
                position: 1
                color: button.finished ? "#059669" : (button.hovered ? "#4c6ef5" : "#5c7cfa")
            }
        }
        // Keyboard focus ring.
        Rectangle {
            anchors { fill: parent; margins: -3 }
            radius: 13
            color: "transparent"
            border.width: 2
            border.color: button.finished ? "#6ee7b7" : "#bac8ff"
            visible: button.activeFocus
        }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            NormalIcon {
                anchors.centerIn: parent
                visible: button.look === "idle"
                kind: "play"
                filled: true
                size: 16
                color: "white"
            }
            Rectangle {
                id: runningDot
                anchors.centerIn: parent
                visible: button.look === "running"
                width: 8
                height: 8
                radius: 4
                color: "white"
            }
            NormalPulse { target: runningDot }
            NormalIcon {
                anchors.centerIn: parent
                visible: button.finished
                kind: "replay"
                size: 16
                color: "white"
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            font.family: Theme.uiFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: "white"
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: button.activated() }
}
