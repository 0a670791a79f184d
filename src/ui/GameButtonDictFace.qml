pragma ComponentBehavior: Bound
import QtQuick

// The dictionary game's buttons: three stacked shadow layers, the face rises
// under the pointer while the shadow stays; `start` is the menu's large one.
Item {
    id: face
    required property GameButtonBase button
    readonly property bool start: button.variant === GameButtonBase.Start
    readonly property bool primary: button.variant !== GameButtonBase.Secondary
    readonly property real lift: !button.pointed ? 0 : (start ? 2 : 1)
    implicitWidth: row.implicitWidth + 36
    implicitHeight: start ? Math.max(54, row.implicitHeight + 28) : Math.max(40, row.implicitHeight + 16)
    Repeater {
        model: face.primary ? 3 : 0
        Rectangle {
            required property int index
            x: -index - 1
            y: face.lift === 0 ? 2 + index : 3 + 2 * index
            width: face.width + 2 * (index + 1)
            height: face.height
            radius: faceRect.radius + index + 1
            color: Theme.withAlpha(Theme.buttonGlow, face.button.pointed ? 0.10 : 0.07)
        }
    }
    Rectangle {
        id: faceRect
        width: parent.width
        height: parent.height
        y: -face.lift
        radius: face.start ? 16 : 10
        border.width: face.button.activeFocus ? 2 : (face.primary ? 0 : 1)
        border.color: face.button.activeFocus ? Theme.brand700 : (Theme.dark ? Theme.borderSoft : "transparent")
        color: face.button.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
        gradient: face.primary ? blue : null
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }
        Gradient {
            id: blue
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: face.button.pointed && !face.start ? Theme.buttonGradientFromHover : Theme.buttonGradientFrom }
            GradientStop { position: 1; color: face.button.pointed && !face.start ? Theme.buttonGradientToHover : Theme.buttonGradientTo }
        }
        GameButtonLabel {
            id: row
            button: face.button
            anchors.centerIn: parent
            weight: face.start ? Font.Bold : Font.DemiBold
            color: face.primary ? "white" : Theme.textSurface600
        }
    }
}
