import QtQuick
import QtQuick.Shapes

// The normal game's line icons, drawn in a 24-unit box and scaled to `size`.
Item {
    id: icon
    property string kind
    property color color: NormalPalette.icon
    property real size: 14
    property real strokeWidth: 2
    property bool filled: false

    readonly property var paths: ({
        "clock": "M12 3a9 9 0 1 0 0.001 0z M12 7v5l3.5 2",
        "checkCircle": "M12 3a9 9 0 1 0 0.001 0z M8.5 12.5l2.5 2.5l4.5-5",
        "alertCircle": "M12 3a9 9 0 1 0 0.001 0z M12 7.5v5.5 M12 16.4v0.2",
        "keyboard": "M4 5.5h16a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2v-9a2 2 0 0 1 2-2z M6 9.5h0.01 M10 9.5h0.01 M14 9.5h0.01 M18 9.5h0.01 M6 12.5h0.01 M18 12.5h0.01 M8 15h8",
        "input": "M5 7h14a2 2 0 0 1 2 2v6a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V9a2 2 0 0 1 2-2z M7 10v4",
        "copy": "M10 9h9a1.5 1.5 0 0 1 1.5 1.5v9a1.5 1.5 0 0 1-1.5 1.5h-9a1.5 1.5 0 0 1-1.5-1.5v-9a1.5 1.5 0 0 1 1.5-1.5z M5 15.5h-0.5a1.5 1.5 0 0 1-1.5-1.5v-9a1.5 1.5 0 0 1 1.5-1.5h9a1.5 1.5 0 0 1 1.5 1.5v0.5",
        "cross": "M6.5 6.5l11 11 M17.5 6.5l-11 11",
        "play": "M8 5.5v13l10.5-6.5z",
        "replay": "M19.5 10.5a7.8 7.8 0 0 0-14.2-3 M4.5 4v4h4 M4.5 13.5a7.8 7.8 0 0 0 14.2 3 M19.5 20v-4h-4",
        "check": "M5 12.5l4.5 4.5l9.5-10"
    })

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Shape {
        width: 24
        height: 24
        scale: icon.size / 24
        transformOrigin: Item.TopLeft
        ShapePath {
            strokeColor: icon.filled ? "transparent" : icon.color
            strokeWidth: icon.strokeWidth
            fillColor: icon.filled ? icon.color : "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: icon.paths[icon.kind] || "" }
        }
    }
}
