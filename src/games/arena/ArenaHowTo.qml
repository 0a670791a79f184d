pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Ui

// The frosted box of numbered how-to-play lines on an arena game's menu card.
Rectangle {
    id: box

    property var lines: []
    property color textColor
    property string fontFamily: Theme.karenFont

    height: howTo.height + 32
    radius: 16
    border.width: 1

    Column {
        id: howTo
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 4
        Repeater {
            model: box.lines
            delegate: Text {
                required property string modelData
                width: howTo.width
                wrapMode: Text.WordWrap
                text: modelData
                color: box.textColor
                font.family: box.fontFamily
                font.pixelSize: Theme.fontSizeBody
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
