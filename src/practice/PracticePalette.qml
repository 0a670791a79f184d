pragma Singleton
import QtQuick

// The practice screens' own fixed colours, the same in both themes (the green
// of a finished word, the blue of the one being typed, the orange retry). What
// follows the theme, and the brand's blues, greens and reds, come from Theme.
QtObject {
    // A finished word or text: the pale green face, its key caps and ink.
    readonly property color doneTile: "#ecfdf5"
    readonly property color doneKeyBorder: "#6ee7b7"
    readonly property color doneKeyText: "#047857"
    readonly property color doneText: "#059669"
    readonly property color doneBadge: "#d1fae5"
    readonly property color doneInk: "#065f46"
    // A typed box's gradient runs from doneBadge to this.
    readonly property color doneBoxTo: "#a7f3d0"

    // The box being typed, and the word-length badge.
    readonly property color currentFrom: "#dbeafe"
    readonly property color currentTo: "#bfdbfe"
    readonly property color currentBorder: "#3b82f6"
    readonly property color currentInk: "#1e40af"
    readonly property color lengthBadge: "#eff6ff"

    // Brand tints: a tinted navigation button, the typed text's mark, the
    // end of the target panel's stripe.
    readonly property color brandTint: "#eff3ff"
    readonly property color brandTintBorder: "#dbe4ff"
    readonly property color stripeEnd: "#748ffc"

    // The word card's face and edge in the light theme.
    readonly property color lightCard: "#ffffff"
    readonly property color lightCardBorder: "#e2e8f0"

    // The weak-keys chips.
    readonly property color chipLight: "#eef2ff"
    readonly property color chipLightBorder: "#c7d2fe"
    readonly property color chipDark: "#1e293b"
    readonly property color chipDarkBorder: "#475569"

    // The retry button.
    readonly property color retry: "#f97316"
    readonly property color retryHover: "#ea580c"
    readonly property color retryBorder: "#7c2d12"

    // Text and marks on a coloured face.
    readonly property color onColor: "white"
}
