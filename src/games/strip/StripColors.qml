pragma Singleton
import QtQuick

// Every colour of the keyboard strip: one StripPalette per game that shows it,
// and what all of them share (the flash of a pressed key, the small marks).
QtObject {
    readonly property StripPalette bird: StripPalette {
        title: "Tavimora Keyboard"
        panel: "#47BCE9"
        panelBorder: "#7DD3FC"
        titleColor: "#E0F2FE"
        keyBorder: "#BAE6FD"
        keyFace: Qt.rgba(1, 1, 1, 0.85)
        blankFace: Qt.rgba(1, 1, 1, 0.80)
        spaceFace: Qt.rgba(1, 1, 1, 0.90)
        spaceLabel: "#94A3B8"
        targetBorder: "#0EA5E9"
        targetFace: "#7DD3FC"
        targetText: "#0F172A"
        targetRing: Qt.rgba(14 / 255, 165 / 255, 233 / 255, 0.2)
    }
    readonly property StripPalette underwater: StripPalette {
        title: "Tavimora Keyboard \u2022 Esc = Skip"
        panel: "#43C0EE"
        panelBorder: "#67E8F9"
        titleColor: "#CFFAFE"
        keyBorder: "#A5F3FC"
        keyFace: Qt.rgba(1, 1, 1, 0.90)
        blankFace: Qt.rgba(1, 1, 1, 0.85)
        spaceFace: Qt.rgba(1, 1, 1, 0.95)
        spaceLabel: "#64748B"
        targetBorder: "#0891B2"
        targetFace: "#67E8F9"
        targetText: "#083344"
        targetRing: Qt.rgba(8 / 255, 145 / 255, 178 / 255, 0.24)
    }

    // The pressed key's flash: green when it was the right one, red when not.
    readonly property color hitBorder: "#059669"
    readonly property color hitFace: "#6EE7B7"
    readonly property color hitText: "#022C22"
    readonly property color missBorder: "#E11D48"
    readonly property color missFace: "#FDA4AF"
    readonly property color missText: "#4C0519"

    // A key's legend at rest, its Shift sign in the corner, the faint shadow
    // under its face and the highlight along the panel's top edge.
    readonly property color legend: "#64748B"
    readonly property color cornerSign: "#94A3B8"
    readonly property color keyShadow: Qt.rgba(0, 0, 0, 0.05)
    readonly property color panelHighlight: Qt.rgba(1, 1, 1, 0.30)
}
