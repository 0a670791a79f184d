import QtQuick

// An arena menu's start under its card, 56 px high, rising 2 px under the
// pointer.
Item {
    id: face
    required property GameButtonBase button
    implicitWidth: label.implicitWidth + 36
    implicitHeight: 56
    Rectangle {
        width: parent.width
        height: parent.height
        y: face.button.pointed ? -2 : 0
        Behavior on y { NumberAnimation { duration: 150 } }
        radius: 16
        border.width: face.button.activeFocus ? 3 : 2
        border.color: face.button.activeFocus ? face.button.focusBorderColor : face.button.borderColor
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: face.button.fill }
            GradientStop { position: 0.5; color: face.button.fillMiddle }
            GradientStop { position: 1; color: face.button.fillEnd }
        }
        Text {
            id: label
            anchors.centerIn: parent
            text: face.button.text
            color: face.button.textColor
            font.family: face.button.fontFamily
            font.pixelSize: face.button.textSize
            font.weight: Font.Black
            Accessible.ignored: true
        }
    }
}
