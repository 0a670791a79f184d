import QtQuick
import Tavimora.Keyboard

// A full-width strip that holds the on-screen keyboard scaled to fit it: the
// strip is ceil(296 × scale) high and the keyboard is scaled about the top
// centre of its box. The default rule is the lesson screen's (width-based,
// 0.46 to 1.1, or 1.35 on a window taller than 1050 px for a text of at most
// 180 code points); a screen with another rule sets the bounds and margins.
Item {
    id: region

    property alias currentUnit: keyboard.currentUnit
    property alias compositeUnit: keyboard.compositeUnit
    property alias dark: keyboard.dark

    // Inputs of the lesson rule's upper bound.
    property real windowInnerHeight: Window.height
    property int targetLength: 0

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
        maxScale: scaler.lessonMaxScale(region.windowInnerHeight, region.targetLength)
    }

    OnScreenKeyboard {
        id: keyboard
        x: (region.width - width) / 2
        y: 0
        transformOrigin: Item.Top
        scale: region.keyboardScale
    }
}
