import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// The menu: difficulty, the hint switch, how to play, and the start button.
Column {
    id: menu
    required property DictionaryGame game
    required property real windowWidth
    signal startRequested()

    objectName: "gameMenu"
    spacing: 20

    DictGameMenuCard {
        width: parent.width
        title: "Select Difficulty"
        icon: "star"

        DictGameDifficultyPicker {
            width: parent.width
            game: menu.game
        }
    }

    DictGameMenuCard {
        width: parent.width

        Item {
            width: parent.width
            height: Math.max(meaningText.implicitHeight, meaningSwitch.height)
            Column {
                id: meaningText
                anchors { left: parent.left; right: meaningSwitch.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "Show English meaning"
                    font.family: Theme.karenFont
                    font.pixelSize: Theme.fontSizeBody
                    font.weight: Font.DemiBold
                    color: Theme.textSurface700
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "Display the English translation as a hint while typing"
                    font.family: Theme.karenFont
                    font.pixelSize: Theme.fontSizeSmall
                    color: Theme.textSurface400
                }
            }
            Rectangle {
                id: meaningSwitch
                objectName: "meaningSwitch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 48
                height: 28
                radius: 14
                color: menu.game.showMeaning ? Theme.brand500 : Theme.surface300
                border.width: activeFocus ? 2 : 0
                border.color: Theme.brand700
                Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                activeFocusOnTab: true
                Accessible.role: Accessible.CheckBox
                Accessible.name: "Show English meaning"
                Accessible.checkable: true
                Accessible.checked: menu.game.showMeaning
                Accessible.onPressAction: menu.game.toggleMeaning()
                Accessible.onToggleAction: menu.game.toggleMeaning()
                Keys.onReturnPressed: menu.game.toggleMeaning()
                Keys.onEnterPressed: menu.game.toggleMeaning()
                Keys.onSpacePressed: menu.game.toggleMeaning()

                Rectangle {
                    width: 24
                    height: 24
                    radius: 12
                    y: 2
                    x: menu.game.showMeaning ? parent.width - width - 2 : 2
                    color: DictGamePalette.onColor
                    Behavior on x { NumberAnimation { duration: Theme.fastChange } }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: menu.game.toggleMeaning() }
            }
        }
    }

    DictGameMenuCard {
        width: parent.width
        title: "How to Play"
        icon: "help"

        DictGameSteps {
            width: parent.width
            sideBySide: menu.windowWidth >= 640
        }
    }

    GameButton {
        objectName: "startButton"
        width: parent.width
        variant: GameButton.Start
        look: GameButton.Dict
        text: "Start Game"
        leading: Component {
            DictGameIcon { kind: "play"; size: 20; color: DictGamePalette.onColor }
        }
        onClicked: menu.startRequested()
    }
}
