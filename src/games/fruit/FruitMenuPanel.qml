import QtQuick
import QtQuick.Controls.Basic as QQC
import Tavimora.Games.Fruit
import Tavimora.Ui

// The menu: difficulty and speed, how to play, and the start button.
Flickable {
    id: menuView
    required property FruitGame game
    required property bool narrow
    signal startRequested()
    contentWidth: width
    contentHeight: menuColumn.height + 24 + 32
    QQC.ScrollBar.vertical: ThinScrollBar {}
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: menuColumn
        x: 28
        y: 24
        width: menuView.width - 56
        spacing: 24

        SharedCard {
            id: settingsCard
            objectName: "fruitSettingsCard"
            width: parent.width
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
                        model: menuView.game.difficultyOptions
                        ChoiceButton {
                            required property var modelData
                            objectName: "fruitDifficulty_" + modelData.key
                            width: (settingsColumn.width - 24) / 3
                            text: modelData.label
                            selected: menuView.game.difficulty === modelData.key
                            selectedColor: FruitPalette.difficultyColors[modelData.key]
                            onClicked: menuView.game.selectDifficulty(modelData.key)
                        }
                    }
                }
                FruitMenuNote { text: menuView.game.difficultyDescription }

                Item { width: 1; height: 4 }
                Rectangle { width: parent.width; height: 1; color: Theme.borderSoft }
                Item { width: 1; height: 4 }

                FruitMenuHeading { text: "Fruit Coming Speed" }
                Grid {
                    id: speedGrid
                    width: parent.width
                    columns: menuView.narrow ? 2 : 4
                    columnSpacing: 12
                    rowSpacing: 12
                    Repeater {
                        model: menuView.game.speedOptions
                        ChoiceButton {
                            required property var modelData
                            objectName: "fruitSpeed_" + modelData.key
                            width: (speedGrid.width - (speedGrid.columns - 1) * 12) / speedGrid.columns
                            text: modelData.label
                            selected: menuView.game.speed === modelData.key
                            selectedColor: FruitPalette.speedColor
                            onClicked: menuView.game.selectSpeed(modelData.key)
                        }
                    }
                }
                FruitMenuNote { text: menuView.game.speedDescription }
            }
        }

        SharedCard {
            id: howToCard
            width: parent.width
            height: howToColumn.height + 48

            Column {
                id: howToColumn
                x: 24
                y: 24
                width: howToCard.width - 48
                spacing: 16

                Text {
                    text: "How to Play"
                    font.family: Theme.karenFont
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.textHeading
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Grid {
                    id: stepsGrid
                    width: parent.width
                    columns: menuView.narrow ? 1 : 3
                    columnSpacing: 16
                    rowSpacing: 12
                    Repeater {
                        model: ["Characters fly up from the bottom of the arena like fruits",
                                "Type the correct key to \"slice\" a character before it falls",
                                "Build combos for bonus points. Miss " + menuView.game.maxLives + " and the game ends!"]
                        Row {
                            required property string modelData
                            required property int index
                            width: (stepsGrid.width - (stepsGrid.columns - 1) * 16) / stepsGrid.columns
                            spacing: 12
                            Rectangle {
                                width: 32
                                height: 32
                                radius: 8
                                color: FruitPalette.accentWash
                                Text {
                                    anchors.centerIn: parent
                                    text: index + 1
                                    font.family: Theme.karenFont
                                    font.pixelSize: 14
                                    font.bold: true
                                    color: FruitPalette.accent
                                }
                            }
                            Text {
                                width: parent.width - 44
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                                wrapMode: Text.Wrap
                                font.family: Theme.karenFont
                                font.pixelSize: 14
                                color: Theme.textSoft
                                Accessible.role: Accessible.StaticText
                                Accessible.name: (index + 1) + ". " + modelData
                            }
                        }
                    }
                }
            }
        }

        GameButton {
            objectName: "fruitStartButton"
            width: parent.width
            height: 56
            look: GameButton.Fruit
            text: "Start Game"
            leading: Component { FruitPlayTriangle {} }
            onClicked: menuView.startRequested()
        }
    }
}
