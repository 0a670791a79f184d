pragma Singleton
import QtQuick
import Tavimora.Ui

// The fruit game's colours. The arena is dark in both themes; the brand blue,
// green and red come from Theme, the fruits' and the badges' colours are the
// game's own. Levels the game reports (time left, combo, a fruit's colour
// index) are mapped to colours here.
QtObject {
    readonly property color accent: Theme.brand600
    readonly property color accentSoft: Theme.brand500
    readonly property color accentWash: Theme.brand50
    readonly property color success: Theme.green
    readonly property color danger: Theme.red
    readonly property color warning: "#FBBF24"
    readonly property color comboHot: "#F59E0B"
    readonly property color heart: Theme.red
    readonly property color inkOnColour: "white"

    readonly property var difficultyColors: ({ "easy": "#10B981", "medium": "#F59E0B", "hard": "#F43F5E" })
    readonly property color speedColor: Theme.brand500

    // The arena: a night sky from top to bottom, with faint stars.
    readonly property color arenaTop: Theme.surface900
    readonly property color arenaMiddle: Theme.surface800
    readonly property color arenaBottom: Theme.surface700
    readonly property color arenaBorder: Theme.surface700
    readonly property color star: "white"

    // A fruit's tile: one of eight gradients, picked by the game; a blue glow.
    readonly property var tileGradients: [
        ["#FB7185", "#E11D48"],
        ["#FBBF24", "#D97706"],
        ["#34D399", "#059669"],
        ["#22D3EE", "#0891B2"],
        ["#A78BFA", "#7C3AED"],
        ["#F472B6", "#DB2777"],
        ["#60A5FA", "#2563EB"],
        ["#FB923C", "#EA580C"]
    ]
    readonly property color tileOutline: Qt.rgba(1, 1, 1, 0.3)
    function tileGlow(wide: bool): color {
        return Qt.rgba(76 / 255, 110 / 255, 245 / 255, wide ? 0.035 : 0.05);
    }

    // The slice: a dark flash under a yellow streak.
    readonly property color sliceShade: Qt.rgba(0, 0, 0, 0.35)
    readonly property color sliceStreak: "#FDE047"

    // The combo badge: amber, on two soft shadows.
    readonly property color comboBadge: Qt.rgba(245 / 255, 158 / 255, 11 / 255, 0.9)
    readonly property color comboShadowWide: Qt.rgba(0, 0, 0, 0.08)
    readonly property color comboShadowTight: Qt.rgba(0, 0, 0, 0.10)

    // The primary button's blue shadow and light edge; the secondary's edge
    // in the dark theme.
    function buttonShadow(alpha: real): color {
        return Qt.rgba(66 / 255, 99 / 255, 235 / 255, alpha);
    }
    readonly property color buttonEdge: Qt.rgba(1, 1, 1, 0.7)
    readonly property color secondaryDarkBorder: Theme.surface700

    // Indexed by TimeLevel: Normal, Low, Critical.
    readonly property var timeBarColors: [accentSoft, warning, danger]
}
