pragma Singleton
import QtQuick

// The colours both arena games give their status chips and time bars, the same
// in both themes: a hit green, a miss red, the combo's amber and the hearts'
// rose. Everything else of a game's look is in its own palette.
QtObject {
    readonly property color hitInk: "#047857"
    readonly property color hitFill: "#ECFDF5"
    readonly property color missInk: "#BE123C"
    readonly property color missFill: "#FFF1F2"
    readonly property color comboInk: "#B45309"
    readonly property color comboCaption: "#D97706"
    readonly property color heartsInk: "#E11D48"
    readonly property color heartsCaption: "#F43F5E"
    readonly property color timeLow: "#FBBF24"
    readonly property color timeCritical: "#F43F5E"
}
