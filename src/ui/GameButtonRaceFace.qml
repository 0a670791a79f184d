import QtQuick

// The race's result buttons: one shadow layer under the primary face, the
// ring drawn on the face.
Item {
    id: face
    required property GameButtonBase button
    readonly property bool primary: button.variant !== GameButtonBase.Secondary
    implicitWidth: row.implicitWidth + 36
    implicitHeight: 40
    transform: Translate { y: face.button.raised ? -1 : 0 }
    Rectangle {
        visible: face.primary
        anchors { fill: faceRect; topMargin: face.button.pointed ? 4 : 2; bottomMargin: face.button.pointed ? -4 : -2 }
        radius: 12
        color: Theme.withAlpha(Theme.buttonGlow, face.button.pressed ? 0.12 : (face.button.pointed ? 0.22 : 0.16))
        Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
    }
    Rectangle {
        id: faceRect
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: face.primary ? "transparent" : Theme.secondaryButtonBorder
        color: face.button.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
        Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
    }
    Rectangle {
        anchors.fill: parent
        visible: face.primary
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: face.button.pointed ? Theme.buttonGradientFromHover : Theme.buttonGradientFrom }
            GradientStop { position: 1; color: face.button.pointed ? Theme.buttonGradientToHover : Theme.buttonGradientTo }
        }
    }
    GameButtonFocusRing { button: face.button; ringColor: Theme.brand600 }
    GameButtonLabel {
        id: row
        button: face.button
        anchors.centerIn: parent
        color: face.primary ? Theme.textOnAccent : Theme.textSurface600
    }
}
