pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Strip

// The game keyboard strip: the US keyboard's four character rows and a space
// row, each key showing the Karen text it types without Shift. Shown under the
// arena of the bird and underwater games; display only (no clicks, no focus).
//
//     GameKeyboardStrip {
//         width: parent.width                    // height is implicit
//         paletteName: "bird"                    // or "underwater"
//         targetUnit: game.nextTargetChar        // the key that types it is lit
//         feedback: game.typedFeedback           // {keyToken, matched} or {}: the
//                                                // pressed key flashes green or red
//         windowWidth: Window.width              // picks the size class
//     }
//
// Which key lights, and how, is decided by GameKeyboardStripModel in C++.
Item {
    id: strip

    property string paletteName: "bird"
    property string targetUnit: ""
    property var feedback: ({})
    property real windowWidth: 1280

    // 0 below 1280 px, 1 up to 1535 px, 2 from 1536 px.
    readonly property int sizeClass: windowWidth >= 1536 ? 2 : (windowWidth >= 1280 ? 1 : 0)
    readonly property var metrics: [
        { keyHeight: 40, keyGap: 4, rowGap: 6, areaWidth: 920, legend: 21, wide: 12, corner: 9,
          space: 14, title: 11, titleGap: 4, margin: 8, radius: 16 },
        { keyHeight: 44, keyGap: 6, rowGap: 8, areaWidth: 1140, legend: 23, wide: 14, corner: 10,
          space: 16, title: 12, titleGap: 8, margin: 12, radius: 24 },
        { keyHeight: 48, keyGap: 6, rowGap: 8, areaWidth: 1140, legend: 25, wide: 14, corner: 10,
          space: 16, title: 12, titleGap: 8, margin: 12, radius: 24 }
    ][sizeClass]
    readonly property StripPalette colors: paletteName === "underwater" ? StripColors.underwater : StripColors.bird
    readonly property string fontFamily: "Padauk"

    readonly property alias model: stripModel

    // 2 px border + margin on each side; the space row sits 2 px lower.
    implicitHeight: 2 * (2 + metrics.margin) + title.implicitHeight + metrics.titleGap
                    + 5 * metrics.keyHeight + 4 * metrics.rowGap + 2

    Accessible.role: Accessible.Graphic
    Accessible.name: strip.colors.title
    // One node: the keys stay out of the tree, the model says the next one.
    Accessible.description: stripModel.nextKeyDescription

    GameKeyboardStripModel {
        id: stripModel
        targetUnit: strip.targetUnit
        feedback: strip.feedback ? strip.feedback : ({})
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: strip.metrics.radius
        color: strip.colors.panel
        border.width: 2
        border.color: strip.colors.panelBorder

        // Inner highlight along the top edge.
        Rectangle {
            x: strip.metrics.radius / 2
            y: 2
            width: parent.width - strip.metrics.radius
            height: 2
            radius: 1
            color: StripColors.panelHighlight
        }

        Text {
            id: title
            x: 2 + strip.metrics.margin
            y: 2 + strip.metrics.margin
            width: parent.width - 2 * x
            horizontalAlignment: Text.AlignHCenter
            text: strip.colors.title.toUpperCase()
            color: strip.colors.titleColor
            font.family: strip.fontFamily
            font.pixelSize: strip.metrics.title
            font.bold: true
            font.letterSpacing: 0.05 * strip.metrics.title
            Accessible.ignored: true
        }

        Item {
            id: keyArea
            readonly property real maxWidth: parent.width - 2 * (2 + strip.metrics.margin)
            width: Math.min(strip.metrics.areaWidth, maxWidth)
            height: 5 * strip.metrics.keyHeight + 4 * strip.metrics.rowGap + 2
            x: (parent.width - width) / 2
            y: title.y + title.implicitHeight + strip.metrics.titleGap

            Repeater {
                model: stripModel
                delegate: GameKeyboardStripKey {
                    areaWidth: keyArea.width
                    metrics: strip.metrics
                    colors: strip.colors
                    fontFamily: strip.fontFamily
                }
            }
        }
    }
}
