import QtQuick

// A ChoiceButton filled in its colour when selected, a light outlined face
// otherwise.
Rectangle {
    id: face
    required property ChoiceButtonBase button
    implicitWidth: label.implicitWidth + 32
    implicitHeight: 44
    radius: 12
    color: button.selected ? button.selectedColor : (button.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50)
    border.width: button.activeFocus ? 2 : 1
    border.color: button.activeFocus ? Theme.brand600 : (button.selected ? button.selectedColor : Theme.borderSurface200)
    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: face.button.text
        color: face.button.selected ? "white" : Theme.textSurface500
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeBody
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
}
