import QtQuick
import Tavimora.Ui

// A caption in capitals over a value. With `hearts` set (0 to 5) the value is
// five hearts, as many of them full as there are lives.
Rectangle {
    id: card
    property string label
    property string value
    property color valueColor: Theme.textHeading
    property int hearts: -1

    implicitHeight: column.implicitHeight + 28
    radius: 12
    border.width: 1
    border.color: Theme.borderSoft
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.statCardFrom }
        GradientStop { position: 1; color: Theme.statCardTo }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + (hearts >= 0 ? hearts + " of 5 lives" : value)

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 4
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.label.toUpperCase()
            elide: Text.ElideRight
            font.family: Theme.karenFont
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.66
            color: Theme.textMuted
        }
        Text {
            objectName: card.objectName + "Value"
            visible: card.hearts < 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.value
            elide: Text.ElideRight
            font.family: Theme.karenFont
            font.pixelSize: 24
            font.bold: true
            font.letterSpacing: -0.48
            lineHeightMode: Text.FixedHeight
            lineHeight: 30
            verticalAlignment: Text.AlignVCenter
            color: card.valueColor
        }
        Row {
            visible: card.hearts >= 0
            anchors.horizontalCenter: parent.horizontalCenter
            height: 30
            spacing: 2
            Repeater {
                model: 5
                Text {
                    required property int index
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2665"
                    font.pixelSize: 14
                    color: "#EF4444"
                    opacity: index < card.hearts ? 1 : 0.2
                }
            }
        }
    }
}
