import QtQuick

// The fruit game's button: two shadow layers that follow the face; the
// focus shows as a white border on the face.
Item {
    id: face
    required property GameButtonBase button
    implicitWidth: row.implicitWidth + 36
    implicitHeight: 40
    Rectangle {
        x: -2
        y: faceRect.y + (face.button.pressed ? 1 : (face.button.raised ? 4 : 2))
        width: parent.width + 4
        height: parent.height
        radius: 12
        color: Theme.withAlpha(Theme.buttonGlow, face.button.pressed ? 0.10 : (face.button.raised ? 0.16 : 0.12))
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }
    }
    Rectangle {
        x: 0
        y: faceRect.y + (face.button.pressed ? 0.5 : (face.button.raised ? 2 : 1))
        width: parent.width
        height: parent.height
        radius: 11
        color: Theme.withAlpha(Theme.buttonGlow, face.button.pressed ? 0.10 : (face.button.raised ? 0.19 : 0.13))
    }
    Rectangle {
        id: faceRect
        width: parent.width
        height: parent.height
        y: face.button.raised ? -1 : 0
        radius: 10
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: face.button.raised ? Theme.brandDeep : Theme.brand700 }
            GradientStop { position: 1; color: face.button.raised ? Theme.brand600 : Theme.brand500 }
        }
        border.width: face.button.activeFocus ? 2 : 0
        border.color: Theme.fruitButtonFocusRim
        GameButtonLabel { id: row; button: face.button; anchors.centerIn: parent; color: "white" }
    }
}
