import QtQuick
import QtQuick.Shapes

// A line icon drawn from SVG path data in a square box of `box` units, scaled to
// the item's size: the menu cards' 28 x 28 icons and the theme toggle's moon and
// sun. Strokes are `strokeWidth` pixels as shown, with round ends.
Item {
    id: icon
    property string name
    property color color: Theme.textSoft
    property real strokeWidth: 1.8
    property real box: 28

    implicitWidth: 28
    implicitHeight: 28
    Accessible.ignored: true
    // Shapes are drawn without antialiasing unless multisampled; the layer is
    // the icon's own size, so the scaled drawing lands on whole pixels.
    layer.enabled: true
    layer.samples: 4
    layer.smooth: true

    // Drawn by us for this program. Each is one path of sub-paths; circles are
    // two arcs.
    readonly property var paths: ({
        // A rounded page with three lines of text, shortest last.
        page: "M8.5 4.5 H19.5 A3 3 0 0 1 22.5 7.5 V20.5 A3 3 0 0 1 19.5 23.5 H8.5 A3 3 0 0 1 5.5 20.5 V7.5 A3 3 0 0 1 8.5 4.5 Z"
              + " M9.5 10 H18.5 M9.5 14 H16.5 M9.5 18 H13.5",
        // A rounded square with a check mark.
        check: "M8 4.5 H20 A3.5 3.5 0 0 1 23.5 8 V20 A3.5 3.5 0 0 1 20 23.5 H8 A3.5 3.5 0 0 1 4.5 20 V8 A3.5 3.5 0 0 1 8 4.5 Z"
               + " M9.5 14.5 L12.7 17.7 L18.8 10.5",
        // An open book, two lines of text on its left page.
        openBook: "M14 8 C11.5 6.2 8 5.6 4 6 V21 C8 20.6 11.5 21.2 14 23 C16.5 21.2 20 20.6 24 21 V6 C20 5.6 16.5 6.2 14 8 Z"
                  + " M14 8 V23 M7 10.5 C8.6 10.3 10.2 10.6 11.5 11.3 M7 14.5 C8.6 14.3 10.2 14.6 11.5 15.3",
        // A clock face with an hour and a minute hand.
        clock: "M23.5 14 A9.5 9.5 0 1 1 4.5 14 A9.5 9.5 0 1 1 23.5 14 Z M14 8.5 V14 L17.8 16.4",
        // A blade stroke, a halved fruit cut along it and a small round fruit
        // cut by a short slash.
        fruit: "M4 24 L11.5 16.5 M12 24.5 A11 11 0 0 0 24.5 12 Z M15.5 21 A6.5 6.5 0 0 0 21 15.5"
               + " M12.5 8.5 A4 4 0 1 1 4.5 8.5 A4 4 0 1 1 12.5 8.5 Z M5 12 L12 5",
        // A closed book with a star on its cover.
        bookStar: "M8 4.5 H22.5 V20 H8 A2.5 2.5 0 0 0 8 25 H22.5 V20 M5.5 22.5 V7 A2.5 2.5 0 0 1 8 4.5"
                  + " M14.5 7.8 L15.6 10.3 L18.3 10.5 L16.2 12.3 L16.9 15 L14.5 13.5 L12.1 15 L12.8 12.3 L10.7 10.5 L13.4 10.3 Z",
        // A car from the side with two wheels, a small plus sign above it.
        car: "M6.6 20 H4.5 V16.5 L7.2 12 H16.5 L20.5 16 H22.8 A2 2 0 0 1 24.8 18 V20 H22.4 M16.6 20 H12.4"
             + " M11.8 20 A2.3 2.3 0 1 1 7.2 20 A2.3 2.3 0 1 1 11.8 20 Z M21.8 20 A2.3 2.3 0 1 1 17.2 20 A2.3 2.3 0 1 1 21.8 20 Z"
             + " M8.5 16 H18.2 M14 3.5 V8.5 M11.5 6 H16.5",
        // A balloon on a string and a small bird beside it.
        bird: "M9.5 3.5 C13 3.5 15 6.3 15 9.5 C15 13 12.3 15.5 9.5 15.5 C6.7 15.5 4 13 4 9.5 C4 6.3 6 3.5 9.5 3.5 Z"
              + " M8.4 17 H10.6 L9.5 15.5 Z M9.5 17 C8.3 19 10.7 21 9.5 24.5"
              + " M15.5 14 Q18.3 10.8 20.5 14 Q22.7 10.8 25.5 14",
        // A fish with an eye, a plus-shaped sparkle and two bubble arcs.
        fish: "M4 16 C7 11 14 10 19 16 C14 22 7 21 4 16 Z M19 16 L24 12 V20 Z"
              + " M9.4 15.2 A0.6 0.6 0 1 1 8.2 15.2 A0.6 0.6 0 1 1 9.4 15.2 Z"
              + " M22.5 3.5 V8.5 M20 6 H25 M13 8.6 A1.6 1.6 0 1 1 14.6 7 M16.5 4.8 A1.2 1.2 0 1 1 17.7 3.6",
        // The theme toggle's icons, in a 24-unit box: a crescent moon, and a sun
        // of radius 4 with eight short rays.
        moon: "M20.5 14.2 A8.6 8.6 0 1 1 9.8 3.5 A6.8 6.8 0 0 0 20.5 14.2 Z",
        sun: "M16 12 A4 4 0 1 1 8 12 A4 4 0 1 1 16 12 Z"
             + " M12 2.5 V4.8 M12 19.2 V21.5 M2.5 12 H4.8 M19.2 12 H21.5"
             + " M5.3 5.3 L6.9 6.9 M17.1 17.1 L18.7 18.7 M5.3 18.7 L6.9 17.1 M17.1 6.9 L18.7 5.3"
    })

    Shape {
        width: icon.box
        height: icon.box
        scale: icon.width / icon.box
        transformOrigin: Item.TopLeft
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.strokeWidth * icon.box / Math.max(1, icon.width)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: icon.paths[icon.name] || "" }
        }
    }
}
