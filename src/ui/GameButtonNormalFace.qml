import QtQuick

// The normal game's round button: two shadow layers in its own colour, blue
// or (`success`) green, and a pale ring 3 px outside.
Item {
    id: face
    required property GameButtonBase button
    readonly property bool success: button.variant === GameButtonBase.Success
    readonly property color shadowColor: success ? Theme.successGlow : Theme.buttonGlow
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
                color: face.success ? Theme.successGradientFrom : (face.button.pointed ? Theme.buttonGradientFromHover : Theme.buttonGradientFrom)
            }
            GradientStop {
                position: 1
                color: face.success ? Theme.successGradientTo : (face.button.pointed ? Theme.buttonGradientToHover : Theme.buttonGradientTo)
            }
        }
        GameButtonFocusRing { button: face.button; outside: true; ringColor: face.success ? Theme.successFocusRing : Theme.buttonFocusRing }
    }
    GameButtonLabel { id: row; button: face.button; anchors.centerIn: parent; color: "white" }
}
