import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// A tinted card of the racing game's menu: gradient face, 2 px border, a soft
// blue-tinted shadow, a decorative disc in the top right corner and a header
// with an outline icon in a white circle.
Item {
    id: card
    property color from
    property color to
    property color borderColor
    property color discFrom
    property color discTo
    property string title
    // "star", "car" or "circle"
    property string icon
    property real verticalPadding: 14
    default property alias content: body.data

    implicitHeight: header.height + 10 + body.childrenRect.height + 2 * verticalPadding

    // Soft blue-tinted shadow as translucent layers.
    Rectangle {
        anchors { fill: face; topMargin: 2; bottomMargin: -6; leftMargin: -3; rightMargin: -3 }
        radius: 19
        color: CarPalette.menuCardShadowWide
    }
    Rectangle {
        anchors { fill: face; topMargin: 1; bottomMargin: -3; leftMargin: -1; rightMargin: -1 }
        radius: 17
        color: CarPalette.menuCardShadowNear
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: card.from }
            GradientStop { position: 1; color: card.to }
        }
    }

    // The disc: 160 px across, centred 8 px in from the top and right edges,
    // cut to the card's outline (its rounded corner included).
    Shape {
        id: disc
        anchors.fill: parent
        opacity: 0.45
        readonly property real r: 80
        readonly property real cx: width - 8
        readonly property real cy: 8
        readonly property real topX: cx - Math.sqrt(r * r - cy * cy)
        // Where the circle leaves the right edge. On a card too short for the
        // disc to end above its bottom right corner, the disc follows that
        // corner and the bottom edge instead.
        readonly property real edgeY: cy + Math.sqrt(r * r - 64)
        readonly property bool roundCorner: edgeY > height - 16
        readonly property real bottomX: height < edgeY
                                        ? Math.min(width - 16, cx - Math.sqrt(Math.max(0, r * r - (height - cy) * (height - cy))))
                                        : width - 16
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: disc.cx - disc.r; y1: disc.cy - disc.r
                x2: disc.cx + disc.r; y2: disc.cy + disc.r
                GradientStop { position: 0; color: card.discFrom }
                GradientStop { position: 1; color: card.discTo }
            }
            startX: disc.topX; startY: 0
            PathLine { x: disc.width - 16; y: 0 }
            PathArc { x: disc.width; y: 16; radiusX: 16; radiusY: 16 }
            PathLine { x: disc.width; y: disc.roundCorner ? disc.height - 16 : disc.edgeY }
            PathArc {
                x: disc.roundCorner ? disc.width - 16 : disc.width
                y: disc.roundCorner ? disc.height : disc.edgeY
                radiusX: 16; radiusY: 16
            }
            PathLine {
                x: disc.roundCorner ? disc.bottomX : disc.width
                y: disc.roundCorner ? disc.height : disc.edgeY
            }
            PathArc { x: disc.topX; y: 0; radiusX: disc.r; radiusY: disc.r }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.width: 2
        border.color: card.borderColor
    }

    Row {
        id: header
        x: 14
        y: card.verticalPadding
        spacing: 8
        Rectangle {
            width: 28
            height: 28
            radius: 14
            color: CarPalette.menuCardIconDisc
            Shape {
                anchors.centerIn: parent
                width: 20
                height: 20
                ShapePath {
                    strokeColor: Theme.surface500
                    strokeWidth: 1.6
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg {
                        path: card.icon === "star"
                              ? "M10 2.5 L12.2 7.2 L17.3 7.8 L13.5 11.3 L14.5 16.4 L10 13.9 L5.5 16.4 L6.5 11.3 L2.7 7.8 L7.8 7.2 Z"
                              : card.icon === "car"
                                ? "M3 13 L3 10 L5 6.5 L15 6.5 L17 10 L17 13 Z M6 13 A1.6 1.6 0 1 0 6 13.01 M14 13 A1.6 1.6 0 1 0 14 13.01 M5.5 10 L14.5 10"
                                : "M10 3 A7 7 0 1 1 9.99 3 Z M10 9 L10 13.5 M10 6.5 L10 6.6"
                    }
                }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: card.title.toUpperCase()
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeNote
            font.bold: true
            font.letterSpacing: 0.78
            color: Theme.surface500
            Accessible.role: Accessible.Heading
            Accessible.name: card.title
        }
    }

    Item {
        id: body
        x: 14
        y: header.y + header.height + 10
        width: card.width - 28
        height: childrenRect.height
    }
}
