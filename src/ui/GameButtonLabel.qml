import QtQuick

// A GameButton's leading item, text and trailing item in a row.
Row {
    id: label
    required property GameButtonBase button
    property color color: Theme.textOnAccent
    property int weight: Font.DemiBold
    spacing: 8
    Loader {
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: label.button.leading
        active: label.button.leading !== null
        visible: active
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: label.button.text
        font.family: label.button.fontFamily
        font.pixelSize: label.button.textSize
        font.weight: label.weight
        color: label.color
        Accessible.ignored: true
    }
    Loader {
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: label.button.trailing
        active: label.button.trailing !== null
        visible: active
    }
}
