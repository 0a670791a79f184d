import QtQuick
import Tavimora.Ui

// A figure of the result card: caption over value.
Rectangle {
    id: stat
    property string label
    property string value
    property color valueColor: Theme.textHeading

    implicitHeight: column.implicitHeight + 28
    radius: 12
    border.width: 1
    border.color: Theme.borderSoft
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: Theme.statCardFrom }
        GradientStop { position: 1; color: Theme.statCardTo }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: stat.label.toUpperCase()
            font.family: Theme.karenFont
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.66
            color: Theme.textMuted
        }
        Text {
            objectName: stat.objectName + "Value"
            anchors.horizontalCenter: parent.horizontalCenter
            text: stat.value
            font.family: Theme.karenFont
            font.pixelSize: 24
            font.bold: true
            font.letterSpacing: -0.48
            color: stat.valueColor
        }
    }
}
