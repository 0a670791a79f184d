import QtQuick
import Tavimora.Ui

// The line under a row of choices that describes the selected one.
Text {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    font.family: Theme.karenFont
    font.pixelSize: Theme.fontSizeBody
    color: Theme.textMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
