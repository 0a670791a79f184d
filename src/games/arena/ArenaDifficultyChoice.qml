pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Arena
import Tavimora.Ui

// An arena game's difficulty choice on its menu card: a caption over one
// outline button for each of the game's three difficulties. A click asks the
// game; the chosen one is filled. Each button is named `namePrefix` + its key.
Column {
    id: choice

    required property ArenaGame game
    property string namePrefix: "difficulty-"
    property string fontFamily: Theme.karenFont
    // The caption and the unchosen buttons' text.
    property color textColor
    property color chosenColor
    property color outlineColor
    property color focusColor

    spacing: 8

    Text {
        text: "DIFFICULTY"
        color: choice.textColor
        font.family: choice.fontFamily
        font.pixelSize: Theme.fontSizeSmall
        font.bold: true
        font.letterSpacing: 0.6
        Accessible.role: Accessible.StaticText
        Accessible.name: "Difficulty"
    }
    Row {
        id: difficultyRow
        width: parent.width
        spacing: 8
        Repeater {
            model: choice.game.difficulties
            delegate: GameButton {
                required property var modelData
                objectName: choice.namePrefix + modelData.key
                width: (difficultyRow.width - 2 * difficultyRow.spacing) / 3
                variant: GameButton.Outline
                text: modelData.label
                fontFamily: choice.fontFamily
                selectable: true
                selected: choice.game.difficulty === modelData.key
                fill: selected ? choice.chosenColor : "white"
                borderColor: selected ? choice.chosenColor : choice.outlineColor
                focusBorderColor: choice.focusColor
                textColor: selected ? "white" : choice.textColor
                onClicked: choice.game.difficulty = modelData.key
            }
        }
    }
}
