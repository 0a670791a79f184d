import QtQuick

// A small box with a label in capitals over a figure, both centred.
//
//   StatCard { label: "Score"; value: game.score }
//   StatCard { label: "Time"; value: game.timeLeft + "s"; valueColor: "#ef4444" }
Rectangle {
    id: card
    property string label
    property string value
    // A screen may give the figure its own colour.
    property color valueColor: Theme.textHeading

    implicitWidth: Math.max(labelText.implicitWidth, valueText.implicitWidth) + 32
    implicitHeight: labelText.implicitHeight + 4 + valueText.implicitHeight + 28
    radius: 12
    border.width: 1
    border.color: Theme.borderSoft
    // Light in the light theme; two slate shades in the dark one, so that the
    // near-white figure stays readable.
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.statCardFrom }
        GradientStop { position: 1; color: Theme.statCardTo }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Column {
        anchors.centerIn: parent
        spacing: 4
        Text {
            id: labelText
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.label.toUpperCase()
            font.family: Theme.uiFont
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.66
            color: Theme.textMuted
            Accessible.ignored: true
        }
        Text {
            id: valueText
            objectName: "statValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.value
            font.family: Theme.uiFont
            font.pixelSize: 24
            font.weight: Font.Bold
            font.letterSpacing: -0.48
            lineHeightMode: Text.FixedHeight
            lineHeight: 24
            color: card.valueColor
            Accessible.ignored: true
        }
    }
}
