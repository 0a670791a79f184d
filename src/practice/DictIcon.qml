import QtQuick
import QtQuick.Shapes

// The small line icons of the dictionary practice screen, drawn in a 16-unit box
// and scaled to `size`.
Item {
    id: icon
    property string name
    property color color: "black"
    property real size: 14
    property real strokeWidth: 1.8

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    // Each stroke is drawn in the icon's colour when it belongs to its name.
    // (Inline components see no ids of this file: each use sets its width.)
    component Stroke: ShapePath {
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
    }

    Shape {
        width: 16
        height: 16
        scale: icon.size / 16
        transformOrigin: Item.TopLeft
        antialiasing: true

        // Left chevron.
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "chevronLeft" ? icon.color : "transparent"
            startX: 10; startY: 3.5
            PathLine { x: 5.5; y: 8 }
            PathLine { x: 10; y: 12.5 }
        }
        // Right chevron.
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "chevronRight" ? icon.color : "transparent"
            startX: 6; startY: 3.5
            PathLine { x: 10.5; y: 8 }
            PathLine { x: 6; y: 12.5 }
        }
        // Crossing arrows: two paths that swap sides, each ending in a head.
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "shuffle" ? icon.color : "transparent"
            startX: 2; startY: 4.5
            PathLine { x: 5; y: 4.5 }
            PathLine { x: 10; y: 11.5 }
            PathLine { x: 14; y: 11.5 }
        }
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "shuffle" ? icon.color : "transparent"
            startX: 2; startY: 11.5
            PathLine { x: 5; y: 11.5 }
            PathLine { x: 10; y: 4.5 }
            PathLine { x: 14; y: 4.5 }
        }
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "shuffle" ? icon.color : "transparent"
            startX: 12; startY: 2.5
            PathLine { x: 14; y: 4.5 }
            PathLine { x: 12; y: 6.5 }
        }
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "shuffle" ? icon.color : "transparent"
            startX: 12; startY: 9.5
            PathLine { x: 14; y: 11.5 }
            PathLine { x: 12; y: 13.5 }
        }
        // Circular arrows.
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "retry" ? icon.color : "transparent"
            startX: 13.5; startY: 6
            PathArc { x: 3; y: 6.5; radiusX: 6; radiusY: 6; direction: PathArc.Counterclockwise }
        }
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "retry" ? icon.color : "transparent"
            startX: 13.8; startY: 2
            PathLine { x: 13.8; y: 6.2 }
            PathLine { x: 9.6; y: 6.2 }
        }
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "retry" ? icon.color : "transparent"
            startX: 2.5; startY: 10
            PathArc { x: 13; y: 9.5; radiusX: 6; radiusY: 6; direction: PathArc.Counterclockwise }
        }
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "retry" ? icon.color : "transparent"
            startX: 2.2; startY: 14
            PathLine { x: 2.2; y: 9.8 }
            PathLine { x: 6.4; y: 9.8 }
        }
        // Clock: a circle and two hands.
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "clock" ? icon.color : "transparent"
            startX: 8; startY: 2
            PathArc { x: 8; y: 14; radiusX: 6; radiusY: 6 }
            PathArc { x: 8; y: 2; radiusX: 6; radiusY: 6 }
        }
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "clock" ? icon.color : "transparent"
            startX: 8; startY: 4.8
            PathLine { x: 8; y: 8 }
            PathLine { x: 10.5; y: 9.5 }
        }
        // Check mark.
        Stroke {
            strokeWidth: icon.strokeWidth
            strokeColor: icon.name === "check" ? icon.color : "transparent"
            startX: 3; startY: 8.5
            PathLine { x: 6.5; y: 12 }
            PathLine { x: 13; y: 4.5 }
        }
    }
}
