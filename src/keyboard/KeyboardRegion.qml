import QtQuick
import Tavimora.Keyboard

// A full-width strip that holds the on-screen keyboard scaled to fit it: the
// strip is ceil(296 × scale) high and the keyboard is scaled about the top
// centre of its box. By default the width decides, between 0.46 and 1.1; a
// screen with a rule of its own sets the bounds and margins, or gives the scale
// its model keeps.
Item {
    id: region

    property alias currentUnit: keyboard.currentUnit
    property alias compositeUnit: keyboard.compositeUnit
    property alias dark: keyboard.dark

    property alias minScale: scaler.minScale
    property alias maxScale: scaler.maxScale
    property alias widthMargin: scaler.widthMargin

    // A screen whose model keeps the scale itself sets this; otherwise the
    // region's own scaler decides.
    property real scaleOverride: -1

    readonly property real keyboardScale: scaleOverride > 0 ? scaleOverride : scaler.scale
    readonly property alias keyboard: keyboard

    implicitWidth: keyboard.width
    implicitHeight: Math.ceil(keyboard.height * keyboardScale)

    // The keyboard inside is the one node a screen reader hears.
    Accessible.ignored: true

    KeyboardScaler {
        id: scaler
        regionWidth: region.width
    }

    OnScreenKeyboard {
        id: keyboard
        x: (region.width - width) / 2
        y: 0
        transformOrigin: Item.Top
        scale: region.keyboardScale
    }
}
