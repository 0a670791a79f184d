pragma Singleton
import QtQuick

// The drawn keyboard's colours and legend sizes. The keyboard does not follow
// the program's theme by itself: its screen tells it `dark`, so each colour
// that changes with the theme is named twice, light and dark.
QtObject {
    // The box the keys sit in.
    readonly property color boxBorder: "#e2e8f0"
    readonly property color boxBorderDark: "#334155"
    readonly property color boxBg: "#f1f5f9"
    readonly property color boxBgDark: "#111827"

    // A key's shadow: a hard rim and three faint layers of the soft drop.
    readonly property color keyRim: Qt.rgba(0, 0, 0, 0.08)
    readonly property color keyDropLayer: Qt.rgba(0, 0, 0, 0.02)

    // A key at rest, and lit as the next one to press.
    readonly property color keyFace: "#ffffff"
    readonly property color keyFaceDark: "#0f172a"
    readonly property color keyBorder: "#e2e8f0"
    readonly property color keyBorderDark: "#334155"
    readonly property color litFace: "#dbe4ff"
    readonly property color litBorder: "#748ffc"
    readonly property color litGlowLayer: Qt.rgba(0x4c / 255, 0x6e / 255, 0xf5 / 255, 0.04)
    readonly property color litRing: "#bac8ff"

    // Legends: the Latin letters, the Karen signs (shifted above, plain below)
    // and the captions of Shift, Tab, Space and the rest.
    readonly property color latin: "#94a3b8"
    readonly property color upperLegend: "#475569"
    readonly property color upperLegendDark: "#cbd5e1"
    readonly property color lowerLegend: "#1e293b"
    readonly property color lowerLegendDark: "#e2e8f0"
    readonly property color caption: "#64748b"
    readonly property color captionDark: "#94a3b8"
    readonly property color captionLit: "#4263eb"

    readonly property int latinSize: 9
    readonly property int legendSize: 11
    readonly property int captionSize: 11
}
