pragma Singleton
import QtQuick

// The bird game's artwork colours, the same in both themes: the sky's blues,
// the yellow start and the status strip (the chips' hit, miss, combo and
// hearts colours are ArenaPalette's, shared with the sea). The sprites' own
// colours sit in BirdPictures.js with their drawings.
QtObject {
    readonly property color sky: "#46B9E8"
    readonly property color skyEdge: "#7DD3FC"      // arena, menu card and result card outlines
    readonly property color heading: "#075985"
    readonly property color text: "#0369A1"
    readonly property color accent: "#0284C7"       // focus borders, captions
    readonly property color outline: "#BAE6FD"      // buttons, the how-to box, the status strip
    readonly property color chosen: "#0EA5E9"       // the chosen difficulty, Play Again, the time bar
    readonly property color pale: "#F0F9FF"         // tiles, chips, the menu card's lower end
    readonly property color paleEdge: "#E0F2FE"     // tile borders, the time bar's track
    readonly property color balloonText: "#0F172A"

    // The menu card's upper end, the frosted how-to box and status strip, and
    // the shade under the arena's top edge.
    readonly property color menuCardTop: "#FFFFFF"
    readonly property color howToFace: Qt.rgba(1, 1, 1, 0.8)
    readonly property color statusFace: Qt.rgba(1, 1, 1, 0.9)
    readonly property color arenaTopShade: Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.08)

    readonly property color startFrom: "#FDE047"
    readonly property color startMiddle: "#FACC15"
    readonly property color startTo: "#FBBF24"
    readonly property color startEdge: "#FACC15"
    readonly property color startFocus: "#D97706"
    readonly property color startText: "#451A03"
}
