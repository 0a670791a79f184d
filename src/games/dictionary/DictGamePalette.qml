pragma Singleton
import QtQuick

// The dictionary game's own artwork colours, the same in both themes, and the
// sizes off Theme's type scale. What follows the theme, and the brand's blues,
// greens and reds, come from Theme.
QtObject {
    // The word to type, a size of its own; smaller in a narrow window.
    readonly property int wordSize: 48
    readonly property int wordSizeNarrow: 36

    // The selected difficulty button's fill.
    readonly property color easy: "#10b981"
    readonly property color medium: "#f59e0b"
    readonly property color hard: "#f43f5e"
    function difficultyColor(key: string): color {
        return key === "hard" ? hard : (key === "medium" ? medium : easy);
    }

    // Text and marks on a coloured face.
    readonly property color onColor: "white"

    // The hot streak figure, in the streak badge's amber.
    readonly property color streakFrom: "#f59e0b"

    // The word card's face during the flash, and the result card's star tile.
    readonly property color successTile: "#ecfdf5"
    readonly property color successIcon: "#059669"

    // The English hint's box.
    readonly property color hintBorder: "#dbe4ff"
    readonly property color hintFrom: "#eff3ff"
    readonly property color hintTo: "#f0f4ff"
    readonly property color hintText: "#475569"
    // The current cell's tint in the word.
    readonly property color currentCell: "#eff3ff"

    // The numbered steps of "How to Play".
    readonly property color stepFrom: "#ffec99"
    readonly property color stepTo: "#ffd43b"
    readonly property color stepBorder: Qt.rgba(95 / 255, 61 / 255, 196 / 255, 0.18)
    readonly property color stepNumber: "#5f3dc4"
}
