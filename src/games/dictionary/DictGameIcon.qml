import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// The game's line icons, drawn on a 24-unit grid and scaled to `size`.
Item {
    id: icon
    property string kind: "star"   // "star", "help", "info", "play"
    property color color: Theme.brand700
    property real size: 20
    property real strokeWidth: 2

    implicitWidth: size
    implicitHeight: size

    readonly property string outline: {
        switch (kind) {
        case "star":
            return "M 12 3.1 L 14.41 9.28 L 21.04 9.66 L 15.9 13.87 L 17.58 20.29 L 12 16.7 L 6.42 20.29 L 8.1 13.87 L 2.96 9.66 L 9.59 9.28 Z";
        case "help":
            return "M 12 2.5 A 9.5 9.5 0 1 1 11.99 2.5 Z M 9.2 9.3 A 2.9 2.9 0 0 1 14.8 10.2 C 14.8 12.1 12 12.6 12 14.2 M 12 17.4 L 12 17.5";
        case "info":
            return "M 12 2.5 A 9.5 9.5 0 1 1 11.99 2.5 Z M 12 11 L 12 16.5 M 12 7.6 L 12 7.7";
        default:
            return "";
        }
    }

    Shape {
        width: 24
        height: 24
        scale: icon.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            strokeColor: icon.kind === "play" ? "transparent" : icon.color
            strokeWidth: icon.strokeWidth
            fillColor: icon.kind === "play" ? icon.color : "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg {
                path: icon.kind === "play" ? "M 7 4.5 L 19.5 12 L 7 19.5 Z" : icon.outline
            }
        }
    }
}
