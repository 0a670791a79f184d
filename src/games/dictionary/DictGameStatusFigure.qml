import QtQuick
import Tavimora.Ui

// A caption over a figure of the status panel.
Column {
    id: figure
    property string name
    property string label
    property string value
    property color valueColor: Theme.textHeading
    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value
    Text {
        text: figure.label.toUpperCase()
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeMini
        font.bold: true
        font.letterSpacing: 0.6
        color: Theme.textMuted
    }
    Text {
        objectName: figure.name
        text: figure.value
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeTitle
        font.bold: true
        color: figure.valueColor
    }
}
