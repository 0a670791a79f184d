import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// The card shown before a round and after one: a keyboard picture and a line.
Item {
    id: card
    property string message
    // After a round: its best from the progress store; left out while empty.
    property string bestLine

    implicitHeight: column.implicitHeight + 80

    Accessible.role: Accessible.StaticText
    Accessible.name: message

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.halfWhiteBg
    }
    // A 2 px dashed outline with rounded corners.
    Shape {
        anchors.fill: parent
        ShapePath {
            id: outline
            readonly property real r: 16
            readonly property real w: card.width - 2
            readonly property real h: card.height - 2
            strokeColor: Theme.borderSurface300
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            dashPattern: [3, 2]
            fillColor: "transparent"
            startX: 1 + r; startY: 1
            PathLine { x: 1 + outline.w - outline.r; y: 1 }
            PathArc { x: 1 + outline.w; y: 1 + outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: 1 + outline.w; y: 1 + outline.h - outline.r }
            PathArc { x: 1 + outline.w - outline.r; y: 1 + outline.h; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: 1 + outline.r; y: 1 + outline.h }
            PathArc { x: 1; y: 1 + outline.h - outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: 1; y: 1 + outline.r }
            PathArc { x: 1 + outline.r; y: 1; radiusX: outline.r; radiusY: outline.r }
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: card.width - 80
        spacing: 16
        Rectangle {
            objectName: "placeholderIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 16
            color: Theme.bgSurface100
            NormalIcon {
                anchors.centerIn: parent
                kind: "keyboard"
                size: 32
                strokeWidth: 1.6
                color: Theme.textSurface400
            }
        }
        Text {
            objectName: "placeholderLine"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.message
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBodyLarge
            font.weight: Font.Medium
            color: NormalPalette.quiet
        }
        Text {
            objectName: "bestLine"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: card.bestLine
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBodyLarge
            font.weight: Font.Medium
            color: NormalPalette.quiet
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
