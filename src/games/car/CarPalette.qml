pragma Singleton
import QtQuick
import Tavimora.Ui

// The racing game's own artwork colours, the same in both themes: the cars,
// the track, the menu's tinted cards, the prompt's flashes and the buttons;
// and the few text sizes that are not on Theme's type scale. Colours that
// follow the theme are taken from Theme where they are used.
QtObject {
    // The learner's car, its lane label and its bar on the result card.
    readonly property color playerBody: Theme.brand600
    readonly property color playerGlass: Theme.brand500
    readonly property color playerLabel: "#91a7ff"
    readonly property color playerBarFrom: Theme.brand400
    // The computer's car, likewise.
    readonly property color aiBody: "#f59e0b"
    readonly property color aiGlass: "#fbbf24"
    readonly property color aiLabel: "#fde68a"
    readonly property color aiBarFrom: "#fcd34d"
    // Both cars' wheels and drop shadow.
    readonly property color tyre: Theme.surface800
    readonly property color hub: Theme.surface600
    readonly property color carShadowWide: Qt.rgba(0, 0, 0, 0.12)
    readonly property color carShadowNear: Qt.rgba(0, 0, 0, 0.14)

    // The race track: dark tarmac, translucent roads and the finish line.
    readonly property color tarmacTop: Theme.surface800
    readonly property color tarmacBottom: Theme.surface700
    readonly property color tarmacEdge: Theme.surface700
    readonly property color road: Qt.rgba(1, 1, 1, 0.06)
    readonly property color roadEdge: Qt.rgba(1, 1, 1, 0.08)
    readonly property color roadMark: Qt.rgba(1, 1, 1, 0.08)
    readonly property color finishLight: "#ffffff"
    readonly property color finishDark: Theme.surface800

    // The menu's race preview: a blue night road with two faint lights.
    readonly property color previewTop: "#1e3a8a"
    readonly property color previewMiddle: "#1d4ed8"
    readonly property color previewBottom: "#2563eb"
    readonly property color previewEdge: Qt.rgba(56 / 255, 189 / 255, 248 / 255, 0.35)
    readonly property color previewLightWhite: Qt.rgba(1, 1, 1, 0.06)
    readonly property color previewLightBlue: Qt.rgba(147 / 255, 197 / 255, 253 / 255, 0.08)
    readonly property color previewRoad: Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.22)
    readonly property color previewRoadEdge: Qt.rgba(1, 1, 1, 0.18)

    // The menu's three cards: face gradient, border and corner disc.
    readonly property var difficultyCard: ({ from: "#fff9f0", to: "#fff3d9", border: "#ffd8a8",
                                             discFrom: "#ffd43b", discTo: "#fab005" })
    readonly property var previewCard: ({ from: "#f0f9ff", to: "#e0f2fe", border: "#bae6fd",
                                          discFrom: "#38bdf8", discTo: "#0ea5e9" })
    readonly property var howToCard: ({ from: "#f0fdf4", to: "#dcfce7", border: "#bbf7d0",
                                        discFrom: "#34d399", discTo: "#10b981" })
    readonly property color menuCardShadowWide: Qt.rgba(66 / 255, 99 / 255, 235 / 255, 0.04)
    readonly property color menuCardShadowNear: Qt.rgba(66 / 255, 99 / 255, 235 / 255, 0.06)
    readonly property color menuCardIconDisc: "#ffffff"
    // The numbered steps of "How to Play".
    readonly property color stepEdge: Qt.rgba(95 / 255, 61 / 255, 196 / 255, 0.18)
    readonly property color stepFrom: "#ffec99"
    readonly property color stepTo: "#ffd43b"
    readonly property color stepNumber: "#5f3dc4"

    // The play mark on the start button.
    readonly property color startInk: "#4f3200"

    // A chosen difficulty wears the gradient of its hue, named by the model
    // (blue for a name it does not know).
    function difficultyHue(name: string): int {
        switch (name) {
        case "emerald": return ChoiceButton.Emerald;
        case "amber": return ChoiceButton.Amber;
        case "rose": return ChoiceButton.Rose;
        default: return ChoiceButton.Blue;
        }
    }

    // The time bar by level and the hot streak figure.
    readonly property color timeNormal: Theme.brand500
    readonly property color timeLow: "#fbbf24"
    readonly property color timeCritical: Theme.red
    readonly property color streakHot: "#f59e0b"

    // The prompt after a key: pale faces in either theme, with dark ink on them.
    readonly property color correctGlow: Qt.rgba(16 / 255, 185 / 255, 129 / 255, 0.08)
    readonly property color wrongGlow: Qt.rgba(239 / 255, 68 / 255, 68 / 255, 0.08)
    readonly property color correctFace: "#ecfdf5"
    readonly property color wrongFace: "#fef2f2"
    readonly property color flashInk: Theme.surface900
    readonly property color flashCaption: Theme.surface500
    readonly property color hintPill: Qt.rgba(76 / 255, 110 / 255, 245 / 255, 0.12)
    readonly property color hintPillEdge: Qt.rgba(76 / 255, 110 / 255, 245 / 255, 0.25)

    // The result card's picture: a green star or an amber sad face.
    readonly property color victoryDisc: "#ecfdf5"
    readonly property color victoryStroke: "#059669"
    readonly property color defeatDisc: "#fff7ed"
    readonly property color defeatStroke: "#d97706"

    // Sizes above the theme's type scale, or between its steps: the letter
    // the prompt asks for, the countdown's figure (each smaller on a narrow
    // window) and the start button's marks beside its 19 px words.
    readonly property int promptTargetSize: 56
    readonly property int promptTargetSizeNarrow: 42
    readonly property int countdownSize: 96
    readonly property int countdownSizeNarrow: 72
    readonly property int startMarkSize: 19
}
