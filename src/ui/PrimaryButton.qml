import QtQuick

// The blue action button: white text on a blue gradient with a blue shadow.
// Under the pointer it deepens, casts more shadow and rises 1 px; pressed, it
// sits back in place with a tight shadow. Its text, icon, keys and focus ring
// are ActionButtonBase's.
//
//   PrimaryButton { text: "Start Game"; onClicked: game.start() }
ActionButtonBase {
    id: button
    textColor: Theme.textOnAccent
    lift: pressed ? 0 : (hovered ? -1 : 0)

    // 0 2px 8px at 25 % at rest, 0 4px 12px at 35 % under the pointer,
    // 0 1px 4px at 20 % pressed.
    SoftShadow {
        anchors.fill: parent
        radius: 10
        color: Theme.buttonFill
        offsetY: button.pressed ? 1 : (button.hovered ? 4 : 2)
        blur: button.pressed ? 4 : (button.hovered ? 12 : 8)
        strength: button.pressed ? 0.20 : (button.hovered ? 0.35 : 0.25)
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: "transparent"
        // The diagonal gradient runs mostly along a wide button; a
        // horizontal one draws the same colours without a shader.
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: button.hovered ? Theme.buttonGradientFromHover : Theme.buttonGradientFrom
                Behavior on color { ColorAnimation { duration: Theme.fastChange } }
            }
            GradientStop {
                position: 1
                color: button.hovered ? Theme.buttonGradientToHover : Theme.buttonGradientTo
                Behavior on color { ColorAnimation { duration: Theme.fastChange } }
            }
        }
    }
}
