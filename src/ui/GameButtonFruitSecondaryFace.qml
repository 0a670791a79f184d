import QtQuick

// The fruit game's pale button, its focus a blue border.
Rectangle {
    id: face
    required property GameButtonBase button
    implicitWidth: row.implicitWidth + 36
    implicitHeight: 40
    radius: 10
    color: button.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
    border.width: button.activeFocus ? 2 : 1
    border.color: button.activeFocus ? Theme.brand600 : Theme.secondaryButtonBorder
    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    GameButtonLabel { id: row; button: face.button; anchors.centerIn: parent; color: Theme.textSurface600 }
}
