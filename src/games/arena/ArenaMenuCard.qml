import QtQuick

// An arena game's menu card: the game's picture of it (a gradient in a rounded
// border, drawn to the card's size) under a column of its parts, 24 px in.
Item {
    id: card

    // The picture's source, for the card's width and height.
    property alias picture: face.source
    default property alias content: cardColumn.data

    height: cardColumn.height + 48

    Image {
        id: face
        anchors.fill: parent
        sourceSize { width: width; height: height }
    }

    Column {
        id: cardColumn
        x: 24
        y: 24
        width: card.width - 48
        spacing: 16
    }
}
