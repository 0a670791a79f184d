pragma Singleton
import QtQuick
import Tavimora.Ui

// The normal game's colours, the same in both themes: the brand blues and the
// green and red come from Theme, the rest are the game's own. Levels the game
// reports (time left, target-line styles) are mapped to colours here.
QtObject {
    readonly property color accent: Theme.brand600
    readonly property color accentSoft: Theme.brand500
    readonly property color success: Theme.green
    readonly property color successDeep: "#059669"
    readonly property color successLight: "#34d399"
    readonly property color successRing: "#6ee7b7"
    readonly property color danger: Theme.red
    readonly property color dangerWash: "#fef2f2"
    readonly property color dangerRing: "#fee2e2"
    readonly property color dangerBorder: "#fecaca"
    readonly property color warning: "#fbbf24"
    readonly property color quiet: Theme.surface400
    readonly property color icon: Theme.surface500
    readonly property color inkOnAccent: "white"

    // The focus ring and border of the input box, the highlighted unit's box.
    readonly property color focusRing: Theme.brand100
    readonly property color focusBorder: Theme.brand400
    readonly property color selection: Theme.brand200
    readonly property color selectedText: Theme.surface900
    readonly property color highlightBox: Theme.brand100
    readonly property color highlightLine: Theme.brand400

    // The text's progress bar, blue while typing and green once complete.
    readonly property color progressFrom: Theme.brand400
    readonly property color progressTo: Theme.brand600

    // The round's button: blue, darker under the pointer; green to play again.
    readonly property color buttonFrom: Theme.brand700
    readonly property color buttonTo: Theme.brand500
    readonly property color buttonHoverFrom: Theme.brandDeep
    readonly property color buttonHoverTo: Theme.brand600
    readonly property color buttonRing: Theme.brand200

    // The toast's shadow layers.
    readonly property color toastShadowWide: Qt.rgba(0, 0, 0, 0.04)
    readonly property color toastShadowTight: Qt.rgba(0, 0, 0, 0.06)

    // The time bar by level.
    readonly property color timeNormal: accentSoft
    readonly property color timeLow: warning
    readonly property color timeCritical: danger

    // Rich-text rules for the target line's styles (NormalGame's target HTML
    // marks each run with the style's class).
    readonly property string targetLineCss: ".correct { color: " + success + " }"
        + " .wrong { color: " + danger + "; background-color: " + dangerWash + " }"
        + " .highlight { color: " + buttonFrom + "; font-weight: 600 }"
        + " .pending { color: " + quiet + " }"
}
