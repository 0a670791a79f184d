pragma ComponentBehavior: Bound
import QtQuick

// The dictionary game's choice: a face filled in its colour when selected,
// with a soft glow of that colour under it; a light outlined face otherwise.
Item {
    id: face
    required property ChoiceButtonBase button
    implicitWidth: label.implicitWidth + 32
    implicitHeight: label.implicitHeight + 24
    Repeater {
        model: face.button.selected ? 3 : 0
        Rectangle {
            required property int index
            x: -index - 1
            y: 2 + index
            width: face.width + 2 * (index + 1)
            height: face.height
            radius: 12 + index + 1
            color: Qt.rgba(face.button.selectedColor.r, face.button.selectedColor.g, face.button.selectedColor.b, 0.10)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: face.button.selected ? face.button.selectedColor
                                    : (face.button.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50)
        border.width: face.button.activeFocus ? 2 : (face.button.selected ? 0 : 1)
        border.color: face.button.activeFocus ? Theme.brand700 : Theme.borderSurface200
        Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: face.button.text
        color: face.button.selected ? "white" : Theme.textSurface500
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeBody
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
}
