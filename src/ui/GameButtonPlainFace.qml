import QtQuick

// The shared blue button: a soft shadow, a 1 px lift under the pointer and
// a ring 3 px outside when focused.
Item {
    id: face
    required property GameButtonBase button
    implicitWidth: row.implicitWidth + 36
    implicitHeight: 40
    Item {
        width: parent.width
        height: parent.height
        y: face.button.pressed ? 0 : (face.button.pointed ? -1 : 0)
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }
        // 0 2px 8px at 25 % at rest, 0 4px 12px at 35 % under the
        // pointer, 0 1px 4px at 20 % pressed.
        SoftShadow {
            anchors.fill: parent
            radius: 10
            color: Theme.buttonFill
            offsetY: face.button.pressed ? 1 : (face.button.pointed ? 4 : 2)
            blur: face.button.pressed ? 4 : (face.button.pointed ? 12 : 8)
            strength: face.button.pressed ? 0.20 : (face.button.pointed ? 0.35 : 0.25)
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            border.width: 1
            border.color: "transparent"
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: face.button.pointed ? Theme.buttonGradientFromHover : Theme.buttonGradientFrom
                    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                }
                GradientStop {
                    position: 1
                    color: face.button.pointed ? Theme.buttonGradientToHover : Theme.buttonGradientTo
                    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                }
            }
        }
        GameButtonFocusRing { button: face.button; outside: true; ringColor: Theme.brand600 }
        GameButtonLabel { id: row; button: face.button; anchors.centerIn: parent }
    }
}
