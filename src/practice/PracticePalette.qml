pragma Singleton
import QtQuick
import Tavimora.Ui

// The practice screens' own colours: first those that are the same in both
// themes (the green of a finished word, the blue of the one being typed, the
// orange retry), then the few of their own that follow the theme (the heat
// map, the notice); last the few text sizes not on Theme's type scale. The
// theme's text and surfaces, and the brand's blues, greens and reds, come
// from Theme.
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

    // The lesson's progress box: amber while under way, green once complete.
    readonly property color progressFace: Qt.rgba(1, 1, 1, 0.9)
    readonly property color progressBorder: "#fde68a"
    readonly property color progressInk: "#b45309"
    readonly property color progressBadge: "#fffbeb"
    readonly property color progressDoneBadge: "#d1fae5"
    readonly property color progressDoneInk: "#047857"
    readonly property color progressTrack: "#fef3c7"
    readonly property color progressFillFrom: "#f59e0b"
    readonly property color progressFillTo: "#fb923c"
    readonly property color progressDoneFillFrom: "#10b981"
    readonly property color progressDoneFillTo: "#34d399"

    // From here on the colours follow the theme.

    // The heat map's levels 0 (few misses, quick) to 4, cool to hot: pale in
    // the light theme and deep in the dark one so the legends read on them;
    // and the face of a key with too little data.
    readonly property var heatLevels: Theme.dark
        ? ["#065f46", "#3f6212", "#854d0e", "#9a3412", "#991b1b"]
        : ["#bbf7d0", "#d9f99d", "#fde68a", "#fdba74", "#fca5a5"]
    readonly property color heatPlain: Theme.dark ? Theme.surface900 : "#ffffff"
    // The tray the heat map's keys sit in.
    readonly property color heatTray: Theme.dark ? "#111827" : Theme.surface100

    // The progress screen's notice (nothing is kept, or where a bad file went).
    readonly property color noticeFace: Theme.dark ? "#3b2a0a" : "#fffbeb"
    readonly property color noticeBorder: Theme.dark ? "#92400e" : "#fcd34d"
    readonly property color noticeText: Theme.dark ? "#fde68a" : "#92400e"

    // A completed lesson's tile on the progress screen.
    readonly property color lessonDoneFace: Theme.dark ? "#064e3b" : "#ecfdf5"
    readonly property color lessonDoneBorder: Theme.dark ? "#047857" : "#a7f3d0"

    // Text sizes between the steps of Theme's type scale: the lesson's text
    // to type (18 px on a narrow window), the weak-keys chips and the tiny
    // pill over the dictionary word to type.
    readonly property int lessonTargetSize: 21
    readonly property int weakKeyChipSize: 17
    readonly property int pillCaptionSize: 8
}
