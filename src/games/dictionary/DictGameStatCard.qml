import QtQuick
import Tavimora.Ui

// A caption over a figure, on the light stat-card gradient.
Rectangle {
    id: card
    property string label
    property string value
    property color valueColor: Theme.textHeading

    implicitHeight: column.implicitHeight + 28
    radius: 12
    border.width: 1
    border.color: Theme.borderSoft
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.statCardFrom }
        GradientStop { position: 1; color: Theme.statCardTo }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 4
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.label.toUpperCase()
            font.family: Theme.karenFont
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.66
            color: Theme.textMuted
        }
        Text {
            objectName: card.objectName + "Value"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.value
            font.family: Theme.karenFont
            font.pixelSize: 24
            font.bold: true
            font.letterSpacing: -0.48
            color: card.valueColor
        }
    }
}
