pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Bird
import Tavimora.Ui
import "BirdPictures.js" as Pictures

// The bird game's menu: heading, difficulty choice, how to play, and the
// start button under the card.
Column {
    id: menu

    required property BirdGame game
    property string fontFamily: Theme.karenFont
    signal startRequested()

    spacing: 16

    Item {
        id: card
        objectName: "birdMenuCard"
        width: menu.width
        height: cardColumn.height + 48

        Image {
            anchors.fill: parent
            sourceSize { width: width; height: height }
            source: Pictures.gradientCard(width, height, 24, BirdPalette.menuCardTop, BirdPalette.pale, BirdPalette.skyEdge, 2)
        }

        Column {
            id: cardColumn
            x: 24
            y: 24
            width: card.width - 48
            spacing: 16

            Column {
                width: parent.width
                spacing: 4
                Text {
                    text: "Bird Typing"
                    color: BirdPalette.heading
                    font.family: menu.fontFamily
                    font.pixelSize: Theme.fontSizeStat
                    font.weight: Font.ExtraBold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Type Tavimora characters before birds reach the left side."
                    color: BirdPalette.text
                    font.family: menu.fontFamily
                    font.pixelSize: Theme.fontSizeBody
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Column {
                width: parent.width
                spacing: 8
                Text {
                    text: "DIFFICULTY"
                    color: BirdPalette.text
                    font.family: menu.fontFamily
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
                        model: menu.game.difficulties
                        delegate: GameButton {
                            required property var modelData
                            objectName: "difficulty-" + modelData.key
                            width: (difficultyRow.width - 2 * difficultyRow.spacing) / 3
                            variant: GameButton.Outline
                            text: modelData.label
                            fontFamily: menu.fontFamily
                            selectable: true
                            selected: menu.game.difficulty === modelData.key
                            fill: selected ? BirdPalette.chosen : "white"
                            borderColor: selected ? BirdPalette.chosen : BirdPalette.outline
                            focusBorderColor: BirdPalette.accent
                            textColor: selected ? "white" : BirdPalette.text
                            onClicked: menu.game.difficulty = modelData.key
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: howTo.height + 32
                radius: 16
                color: BirdPalette.howToFace
                border.width: 1
                border.color: BirdPalette.outline
                Column {
                    id: howTo
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 4
                    Repeater {
                        model: ["1. Watch the closest balloon Tavimora character.",
                                "2. Type physical keys using Tavimora keyboard mapping.",
                                "3. If birds pass the left edge, you lose hearts."]
                        delegate: Text {
                            required property string modelData
                            width: howTo.width
                            wrapMode: Text.WordWrap
                            text: modelData
                            color: BirdPalette.text
                            font.family: menu.fontFamily
                            font.pixelSize: Theme.fontSizeBody
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }

    GameButton {
        objectName: "startBirdTyping"
        width: menu.width
        variant: GameButton.Start
        look: GameButton.Arena
        text: "Start Bird Typing"
        fontFamily: menu.fontFamily
        fill: BirdPalette.startFrom
        fillMiddle: BirdPalette.startMiddle
        fillEnd: BirdPalette.startTo
        borderColor: BirdPalette.startEdge
        focusBorderColor: BirdPalette.startFocus
        textColor: BirdPalette.startText
        onClicked: menu.startRequested()
    }
}
