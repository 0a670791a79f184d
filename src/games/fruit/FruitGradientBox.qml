import QtQuick
import QtQuick.Shapes

// A rounded box filled with a gradient from its top-left to its bottom-right
// corner: a Rectangle only draws vertical or horizontal gradients.
Shape {
    id: box
    property color from
    property color to
    property real radius: 14
    readonly property real r: Math.max(0, Math.min(radius, width / 2, height / 2))

    ShapePath {
        strokeColor: "transparent"
        strokeWidth: 0
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: box.width; y2: box.height
            GradientStop { position: 0; color: box.from }
            GradientStop { position: 1; color: box.to }
        }
        startX: box.r; startY: 0
        PathLine { x: box.width - box.r; y: 0 }
        PathArc { x: box.width; y: box.r; radiusX: box.r; radiusY: box.r }
        PathLine { x: box.width; y: box.height - box.r }
        PathArc { x: box.width - box.r; y: box.height; radiusX: box.r; radiusY: box.r }
        PathLine { x: box.r; y: box.height }
        PathArc { x: 0; y: box.height - box.r; radiusX: box.r; radiusY: box.r }
        PathLine { x: 0; y: box.r }
        PathArc { x: box.r; y: 0; radiusX: box.r; radiusY: box.r }
    }
}
