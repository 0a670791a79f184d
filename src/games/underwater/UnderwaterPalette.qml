pragma Singleton
import QtQuick

// The underwater game's artwork colours, the same in both themes: the sea's
// cyans, the start and the status strip (the chips' hit, miss, combo and
// hearts colours are ArenaPalette's, shared with the sky). The animals' own
// colours sit in UnderwaterPictures.js with their drawings.
QtObject {
    readonly property color waterTop: "#77DDFF"
    readonly property color waterMiddle: "#2EB9EC"
    readonly property color waterBottom: "#168CC9"
    readonly property color seaEdge: "#67E8F9"      // arena, menu card and result card outlines
    readonly property color heading: "#164E63"      // menu heading and how-to lines
    readonly property color deep: "#155E75"         // result title, tile values, chip ink, menu text
    readonly property color text: "#0E7490"         // result lines, focus borders, loading line
    readonly property color caption: "#0891B2"      // tile captions
    readonly property color outline: "#A5F3FC"      // buttons, boxes, the status strip
    readonly property color chosen: "#06B6D4"       // the chosen difficulty, Play Again, the time bar
    readonly property color pale: "#ECFEFF"         // tiles, chips
    readonly property color paleEdge: "#CFFAFE"     // tile borders, the time bar's track
    readonly property color wordText: "#0F172A"
    readonly property color targetEdge: "#FDE047"
    readonly property color targetFill: "#FEF9C3"
    // A word bubble that is not the target.
    readonly property color bubbleEdge: Qt.rgba(1, 1, 1, 0.6)
    readonly property color bubbleFill: Qt.rgba(1, 1, 1, 0.88)

    // The menu card's two lower gradient stops (it starts at pale), its
    // frosted how-to box and the box naming the words' source.
    readonly property color menuCardMiddle: "#F0F9FF"
    readonly property color menuCardBottom: "#DBEAFE"
    readonly property color howToFace: Qt.rgba(1, 1, 1, 0.8)
    readonly property color sourceFace: Qt.rgba(0xCF / 255, 0xFA / 255, 0xFE / 255, 0.7)

    // The frosted status strip and its small shadow.
    readonly property color statusFace: Qt.rgba(1, 1, 1, 0.92)
    readonly property color statusShadow: "#0F172A"

    // The arena's water: the shade under its top edge, the light band along
    // the top (fading to clear white), the shade along the bottom, and the
    // green and violet plants standing on the floor.
    readonly property color arenaTopShade: Qt.rgba(8 / 255, 51 / 255, 68 / 255, 0.10)
    readonly property color lightBand: Qt.rgba(1, 1, 1, 0.30)
    readonly property color lightBandEnd: Qt.rgba(1, 1, 1, 0)
    readonly property color floorShadeTop: Qt.rgba(0x0D / 255, 0x79 / 255, 0xAD / 255, 0)
    readonly property color floorShadeBottom: Qt.rgba(0x0D / 255, 0x79 / 255, 0xAD / 255, 0.40)
    readonly property color plantGreenLow: Qt.rgba(0x6E / 255, 0xE7 / 255, 0xB7 / 255, 0.40)
    readonly property color plantGreenTall: Qt.rgba(0x6E / 255, 0xE7 / 255, 0xB7 / 255, 0.60)
    readonly property color plantVioletLow: Qt.rgba(0xDD / 255, 0xD6 / 255, 0xFE / 255, 0.40)
    readonly property color plantVioletTall: Qt.rgba(0xDD / 255, 0xD6 / 255, 0xFE / 255, 0.55)

    readonly property color startFrom: "#22D3EE"
    readonly property color startMiddle: "#38BDF8"
    readonly property color startTo: "#60A5FA"
    readonly property color startEdge: "#06B6D4"
    readonly property color startFocus: "#0E7490"
    readonly property color startText: "#083344"

    readonly property color errorFill: "#FFF1F2"
    readonly property color errorEdge: "#FECDD3"
    readonly property color errorText: "#BE123C"
}
