pragma ComponentBehavior: Bound

import QtQuick
import Tavimora.Keyboard

// The drawn US keyboard with the Karen legends, lighting the key (and the Shift)
// for the next unit. It only displays: it never reads the physical keyboard.
// It always lays itself out in its 688 × 296 box; screens scale it as a whole
// (see KeyboardRegion).
Item {
    id: root

    // Empty means none. The normal game passes the whole composite it expects;
    // the practice screens leave compositeUnit empty.
    property string currentUnit
    property string compositeUnit
    property bool dark: false
    property string karenFontFamily: "Padauk"

    readonly property OnScreenKeyboardModel keys: keyModel

    width: keyModel.boxWidth
    height: keyModel.boxHeight

    // One node for a screen reader: sixty key labels read one by one say
    // nothing about which key to press; the model puts that in words.
    Accessible.role: Accessible.Graphic
    Accessible.name: "On-screen keyboard"
    Accessible.description: keyModel.nextKeyDescription

    OnScreenKeyboardModel {
        id: keyModel
        currentUnit: root.currentUnit
        compositeUnit: root.compositeUnit
    }

    Rectangle {
        objectName: "keyboardBox"
        anchors.fill: parent
        radius: 16
        border.width: 1
        border.color: root.dark ? KeyboardPalette.boxBorderDark : KeyboardPalette.boxBorder
        color: root.dark ? KeyboardPalette.boxBgDark : KeyboardPalette.boxBg
    }

    Repeater {
        model: keyModel
        delegate: OnScreenKey {
            Accessible.ignored: true
            dark: root.dark
            fontFamily: root.karenFontFamily
        }
    }
}
