import QtQuick

// A button of an arena game's body, in the game's own colours.
Rectangle {
    id: face
    required property GameButtonBase button
    implicitWidth: label.implicitWidth + 36
    implicitHeight: 44
    radius: 12
    color: button.fill
    border.width: button.activeFocus ? 2 : 1
    border.color: button.activeFocus ? button.focusBorderColor : button.borderColor
    Behavior on color { ColorAnimation { duration: 150 } }
    opacity: button.pointed ? 0.92 : 1
    Text {
        id: label
        anchors.centerIn: parent
        text: face.button.text
        color: face.button.textColor
        font.family: face.button.fontFamily
        font.pixelSize: face.button.textSize
        font.weight: Font.Bold
        Accessible.ignored: true
    }
}
