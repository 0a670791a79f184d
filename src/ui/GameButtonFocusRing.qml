import QtQuick

// A GameButton's focus ring: on the face's edge, or 3 px outside it.
Rectangle {
    required property GameButtonBase button
    property bool outside: false
    property color ringColor
    anchors.fill: parent
    anchors.margins: outside ? -3 : 0
    radius: outside ? 13 : 10
    color: "transparent"
    border.width: 2
    border.color: ringColor
    visible: button.activeFocus
}
