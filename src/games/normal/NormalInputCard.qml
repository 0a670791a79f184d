import QtQuick
import Tavimora.Games.Normal
import Tavimora.Ui

// The card under the keyboard: the input box with its copy and clear buttons,
// and the help line.
SharedCard {
    id: inputCard
    required property NormalGame game
    required property bool from640
    required property bool from768
    required property bool compact

    function focusInput() { inputBox.focusInput() }
    readonly property real pad: inputCard.from640 ? 10 : 8
    implicitHeight: inputColumn.implicitHeight + 2 * pad

    Column {
        id: inputColumn
        x: inputCard.pad
        y: inputCard.pad
        width: inputCard.width - 2 * inputCard.pad
        spacing: 8

        Item {
            width: parent.width
            height: inputCard.from640 ? Math.max(label.height, buttons.height)
                                      : label.height + 6 + buttons.height
            Row {
                id: label
                y: inputCard.from640 ? (parent.height - height) / 2 : 0
                spacing: 6
                NormalIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: "input"
                    size: 16
                    color: Theme.textSurface600
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Type here"
                    font.family: Theme.karenFont
                    font.pixelSize: Theme.fontSizeBody
                    font.weight: Font.DemiBold
                    color: Theme.textSurface600
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                y: inputCard.from640 ? (parent.height - height) / 2 : label.height + 6
                spacing: 6
                // A click leaves the focus in the typing box.
                GameButton {
                    objectName: "copyButton"
                    variant: GameButton.Small
                    look: GameButton.Normal
                    compact: !inputCard.from640
                    text: "Copy"
                    leading: copyIcon
                    onClicked: inputCard.game.copyTyped()
                }
                GameButton {
                    id: clearButton
                    objectName: "clearButton"
                    variant: GameButton.Small
                    look: GameButton.Normal
                    danger: true
                    compact: !inputCard.from640
                    text: "Clear"
                    // Red with its words under the pointer.
                    leading: clearButton.pointed ? hotCross : cross
                    onClicked: inputCard.game.clearTyped()
                }
            }
        }

        NormalInputBox {
            id: inputBox
            width: parent.width
            game: inputCard.game
            from640: inputCard.from640
            from768: inputCard.from768
            compact: inputCard.compact
        }

        Row {
            objectName: "helpLine"
            spacing: 6
            readonly property string message: inputCard.game.textComplete ? "Well done! Exercise complete."
                                                                          : inputCard.game.wrongKey ? "Wrong key - try again" : "Keep typing..."
            Accessible.role: Accessible.StaticText
            Accessible.name: message
            NormalIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: inputCard.game.textComplete
                kind: "check"
                size: 16
                strokeWidth: 2.5
                color: NormalPalette.success
            }
            Text {
                objectName: "helpText"
                anchors.verticalCenter: parent.verticalCenter
                text: parent.message
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeBody
                font.weight: Font.Medium
                color: inputCard.game.textComplete ? NormalPalette.success : NormalPalette.quiet
            }
        }
    }

    // The small buttons' icons, in the colour of their words.
    Component { id: copyIcon; NormalIcon { kind: "copy"; size: 13; color: Theme.textSurface500 } }
    Component { id: cross; NormalIcon { kind: "cross"; size: 13; color: Theme.textSurface500 } }
    Component { id: hotCross; NormalIcon { kind: "cross"; size: 13; color: NormalPalette.danger } }
}
