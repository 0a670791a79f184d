import QtQuick

// The normal game's round button: two shadow layers in its own colour, blue
// or (`success`) green, and a pale ring 3 px outside.
Item {
    id: face
    required property GameButtonBase button
    property bool success: false
    readonly property color shadowColor: success ? "#10b981" : "#4263eb"
    readonly property real shadowStrength: button.pressed ? 0.6 : button.pointed ? 1.4 : 1
    implicitWidth: Math.max(132, row.implicitWidth + 36)
    implicitHeight: 40
    transform: Translate {
        y: face.button.raised ? -1 : 0
        Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
    }
    Rectangle {
        anchors { fill: faceRect; topMargin: 3; bottomMargin: -6; leftMargin: -2; rightMargin: -2 }
        radius: 13
        color: Qt.rgba(face.shadowColor.r, face.shadowColor.g, face.shadowColor.b, 0.08 * face.shadowStrength)
    }
    Rectangle {
        anchors { fill: faceRect; topMargin: 1; bottomMargin: -3; leftMargin: -1; rightMargin: -1 }
        radius: 11
        color: Qt.rgba(face.shadowColor.r, face.shadowColor.g, face.shadowColor.b, 0.14 * face.shadowStrength)
    }
    Rectangle {
        id: faceRect
        anchors.fill: parent
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: face.success ? "#10b981" : (face.button.pointed ? "#3b5bdb" : "#4263eb")
            }
            GradientStop {
                position: 1
                color: face.success ? "#059669" : (face.button.pointed ? "#4c6ef5" : "#5c7cfa")
            }
        }
        GameButtonFocusRing { button: face.button; outside: true; ringColor: face.success ? "#6ee7b7" : "#bac8ff" }
    }
    GameButtonLabel { id: row; button: face.button; anchors.centerIn: parent; color: "white" }
}
