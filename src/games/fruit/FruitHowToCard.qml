pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Fruit
import Tavimora.Ui

// The menu's "How to Play": three numbered steps.
SharedCard {
    id: howToCard
    required property FruitGame game
    required property bool narrow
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
            font.pixelSize: Theme.fontSizeTitle
            font.bold: true
            color: Theme.textHeading
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Grid {
            id: stepsGrid
            width: parent.width
            columns: howToCard.narrow ? 1 : 3
            columnSpacing: 16
            rowSpacing: 12
            Repeater {
                model: ["Characters fly up from the bottom of the arena like fruits",
                        "Type the correct key to \"slice\" a character before it falls",
                        "Build combos for bonus points. Miss " + howToCard.game.maxLives + " and the game ends!"]
                Row {
                    id: step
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
                            text: step.index + 1
                            font.family: Theme.karenFont
                            font.pixelSize: Theme.fontSizeBody
                            font.bold: true
                            color: FruitPalette.accent
                        }
                    }
                    Text {
                        width: parent.width - 44
                        anchors.verticalCenter: parent.verticalCenter
                        text: step.modelData
                        wrapMode: Text.Wrap
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeBody
                        color: Theme.textSoft
                        Accessible.role: Accessible.StaticText
                        Accessible.name: (step.index + 1) + ". " + step.modelData
                    }
                }
            }
        }
    }
}
