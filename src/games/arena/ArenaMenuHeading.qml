import QtQuick
import Tavimora.Ui

// The top of an arena game's menu card: the game's name over one line saying
// what to do.
Column {
    id: heading

    property string title
    property string line
    property color titleColor
    property color lineColor
    property string fontFamily: Theme.karenFont

    spacing: 4

    Text {
        text: heading.title
        color: heading.titleColor
        font.family: heading.fontFamily
        font.pixelSize: Theme.fontSizeStat
        font.weight: Font.ExtraBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        width: parent.width
        wrapMode: Text.WordWrap
        text: heading.line
        color: heading.lineColor
        font.family: heading.fontFamily
        font.pixelSize: Theme.fontSizeBody
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
