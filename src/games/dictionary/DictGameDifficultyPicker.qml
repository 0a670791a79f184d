pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// The menu's difficulty choice: three buttons in the difficulties' colours,
// the chosen one's description and the size of its word pool.
Column {
    id: picker
    required property DictionaryGame game

    spacing: 10

    Row {
        id: difficultyRow
        width: parent.width
        spacing: 12
        Repeater {
            model: picker.game.difficulties
            delegate: ChoiceButton {
                id: choice
                required property int index
                required property var modelData
                objectName: "difficulty_" + modelData.key
                look: ChoiceButton.Dict
                width: (difficultyRow.width - 24) / 3
                text: modelData.label
                selected: choice.index === picker.game.difficultyIndex
                selectedColor: DictGamePalette.difficultyColor(modelData.key)
                onClicked: picker.game.selectDifficulty(choice.index)
            }
        }
    }
    Text {
        objectName: "difficultyDescription"
        width: parent.width
        wrapMode: Text.Wrap
        text: picker.game.difficultyDescription
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeBody
        color: Theme.textSurface400
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        Accessible.role: Accessible.StaticText
        Accessible.name: "Word pool: " + picker.game.poolSizeText + " words"
        Text {
            text: "Word pool: "
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textSurface400
        }
        Text {
            objectName: "poolSize"
            text: picker.game.poolSizeText
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeSmall
            font.bold: true
            color: Theme.textSurface600
        }
        Text {
            text: " words"
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textSurface400
        }
    }
}
