import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// No word to show: the dictionary is empty or could not be read.
Item {
    id: emptyBox
    objectName: "emptyState"
    height: emptyText.implicitHeight + 96
    Accessible.role: Accessible.StaticText
    Accessible.name: emptyText.text

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            id: dash
            // The 2 px line runs 1 px inside the box's edge.
            readonly property real l: 1
            readonly property real t: 1
            readonly property real r: emptyBox.width - 1
            readonly property real b: emptyBox.height - 1
            strokeColor: Theme.borderSurface300
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            dashPattern: [3, 2]
            fillColor: "transparent"
            startX: dash.l + 15; startY: dash.t
            PathLine { x: dash.r - 15; y: dash.t }
            PathArc { x: dash.r; y: dash.t + 15; radiusX: 15; radiusY: 15 }
            PathLine { x: dash.r; y: dash.b - 15 }
            PathArc { x: dash.r - 15; y: dash.b; radiusX: 15; radiusY: 15 }
            PathLine { x: dash.l + 15; y: dash.b }
            PathArc { x: dash.l; y: dash.b - 15; radiusX: 15; radiusY: 15 }
            PathLine { x: dash.l; y: dash.t + 15 }
            PathArc { x: dash.l + 15; y: dash.t; radiusX: 15; radiusY: 15 }
        }
    }
    Text {
        id: emptyText
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "No words found. Try a different search."
        font.family: Theme.uiFont
        font.pixelSize: Theme.fontSizeBody
        color: Theme.textMuted
    }
}
