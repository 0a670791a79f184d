pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Fruit
import Tavimora.Ui

// The menu's settings: the difficulty and the speed the fruits come at.
SharedCard {
    id: settingsCard
    required property FruitGame game
    required property bool narrow
    height: settingsColumn.height + 48

    Column {
        id: settingsColumn
        x: 24
        y: 24
        width: settingsCard.width - 48
        spacing: 12

        FruitMenuHeading { text: "Select Difficulty" }
        Row {
            width: parent.width
            spacing: 12
            Repeater {
                model: settingsCard.game.difficultyOptions
                ChoiceButton {
                    required property var modelData
                    objectName: "fruitDifficulty_" + modelData.key
                    width: (settingsColumn.width - 24) / 3
                    text: modelData.label
                    selected: settingsCard.game.difficulty === modelData.key
                    selectedColor: FruitPalette.difficultyColors[modelData.key]
                    onClicked: settingsCard.game.selectDifficulty(modelData.key)
                }
            }
        }
        FruitMenuNote { text: settingsCard.game.difficultyDescription }

        Item { width: 1; height: 4 }
        Rectangle { width: parent.width; height: 1; color: Theme.borderSoft }
        Item { width: 1; height: 4 }

        FruitMenuHeading { text: "Fruit Coming Speed" }
        Grid {
            id: speedGrid
            width: parent.width
            columns: settingsCard.narrow ? 2 : 4
            columnSpacing: 12
            rowSpacing: 12
            Repeater {
                model: settingsCard.game.speedOptions
                ChoiceButton {
                    required property var modelData
                    objectName: "fruitSpeed_" + modelData.key
                    width: (speedGrid.width - (speedGrid.columns - 1) * 12) / speedGrid.columns
                    text: modelData.label
                    selected: settingsCard.game.speed === modelData.key
                    selectedColor: FruitPalette.speedColor
                    onClicked: settingsCard.game.selectSpeed(modelData.key)
                }
            }
        }
        FruitMenuNote { text: settingsCard.game.speedDescription }
    }
}
