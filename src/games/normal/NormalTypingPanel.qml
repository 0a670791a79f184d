import QtQuick
import QtQuick.Layouts
import Tavimora.Keyboard
import Tavimora.Games.Normal
import Tavimora.Ui

// The typing panel of a running round: the target card, the on-screen
// keyboard in the room left between the cards, and the input card.
Item {
    id: panelArea
    required property NormalGame game
    required property bool from640
    required property bool from768
    required property bool compact

    // A new text: the focus goes to the input box, and the keyboard is sized
    // to its area anew.
    function panelAppeared() {
        inputCard.focusInput();
        panelArea.game.setKeyboardArea(keyboardArea.width, keyboardArea.height);
    }

    ColumnLayout {
        id: panel
        width: Math.min(1024, parent.width)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: panelArea.from640 ? 8 : 6

        NormalTargetCard {
            objectName: "targetCard"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            game: panelArea.game
            from640: panelArea.from640
            from768: panelArea.from768
            compact: panelArea.compact
        }

        // ---- keyboard area: the keyboard centred, scaled, clipped ----
        Item {
            id: keyboardArea
            objectName: "keyboardArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            onWidthChanged: panelArea.game.setKeyboardArea(width, height)
            onHeightChanged: panelArea.game.setKeyboardArea(width, height)

            OnScreenKeyboard {
                objectName: "normalKeyboard"
                x: (keyboardArea.width - width) / 2
                // Scaled about the middle of its top edge; the scaled
                // box is centred in the area while it fits.
                y: Math.max(0, (keyboardArea.height - height * scale) / 2)
                transformOrigin: Item.Top
                scale: panelArea.game.keyboardScale
                currentUnit: panelArea.game.keyboardCurrentUnit
                compositeUnit: panelArea.game.keyboardCompositeUnit
                dark: Theme.dark
                karenFontFamily: Theme.karenFont
            }
        }

        NormalInputCard {
            id: inputCard
            objectName: "inputCard"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            game: panelArea.game
            from640: panelArea.from640
            from768: panelArea.from768
            compact: panelArea.compact
        }
    }
}
