import QtQuick

// White card with a thin border, 16 px corners and a soft two-layer shadow drawn
// as translucent rectangles (no shader effects, so every renderer draws it).
Item {
    id: card
    property alias color: face.color
    property alias border: face.border
    property real radius: 16
    default property alias content: face.data

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 4
        anchors.bottomMargin: -8
        anchors.leftMargin: -4
        anchors.rightMargin: -4
        radius: card.radius + 4
        color: Qt.rgba(0, 0, 0, 0.02)
    }
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 1
        anchors.bottomMargin: -3
        anchors.leftMargin: -1
        anchors.rightMargin: -1
        radius: card.radius + 1
        color: Qt.rgba(0, 0, 0, 0.04)
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: card.radius
        color: Theme.sharedCardBg
        border.width: 1
        border.color: Theme.borderSurface200
    }
}
