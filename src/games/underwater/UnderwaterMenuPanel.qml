pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Ui
import "UnderwaterPictures.js" as Pictures

// The underwater game's menu: heading, how to play, difficulty, the word
// source with the ready-word count, loading and error lines, and the start
// button under the card.
Column {
    id: menu

    required property UnderwaterGame game
    property string fontFamily: Theme.karenFont
    signal startRequested()

    spacing: 16

    Item {
        id: card
        objectName: "seaMenuCard"
        width: menu.width
        height: cardColumn.height + 48

        Image {
            anchors.fill: parent
            sourceSize { width: width; height: height }
            source: Pictures.gradientCard(width, height, 24, [UnderwaterPalette.pale, UnderwaterPalette.menuCardMiddle, UnderwaterPalette.menuCardBottom], UnderwaterPalette.seaEdge, 2)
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
                    text: "Underwater Sea Animal Typing"
                    color: UnderwaterPalette.heading
                    font.family: menu.fontFamily
                    font.pixelSize: Theme.fontSizeStat
                    font.weight: Font.ExtraBold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Type Tavimora words before sea animals swim out of screen."
                    color: UnderwaterPalette.deep
                    font.family: menu.fontFamily
                    font.pixelSize: Theme.fontSizeBody
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Rectangle {
                width: parent.width
                height: howTo.height + 32
                radius: 16
                color: UnderwaterPalette.howToFace
                border.width: 1
                border.color: UnderwaterPalette.outline
                Column {
                    id: howTo
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 4
                    Repeater {
                        model: ["1. Follow the closest sea animal word.",
                                "2. Type using Tavimora keyboard mapping.",
                                "3. `Esc = Skip` one animal and lose one heart."]
                        delegate: Text {
                            required property string modelData
                            width: howTo.width
                            wrapMode: Text.WordWrap
                            text: modelData
                            color: UnderwaterPalette.heading
                            font.family: menu.fontFamily
                            font.pixelSize: Theme.fontSizeBody
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 8
                Text {
                    text: "DIFFICULTY"
                    color: UnderwaterPalette.deep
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
                            objectName: "seaDifficulty-" + modelData.key
                            width: (difficultyRow.width - 2 * difficultyRow.spacing) / 3
                            variant: GameButton.Outline
                            text: modelData.label
                            fontFamily: menu.fontFamily
                            selectable: true
                            selected: menu.game.difficulty === modelData.key
                            fill: selected ? UnderwaterPalette.chosen : "white"
                            borderColor: selected ? UnderwaterPalette.chosen : UnderwaterPalette.outline
                            focusBorderColor: UnderwaterPalette.text
                            textColor: selected ? "white" : UnderwaterPalette.deep
                            onClicked: menu.game.difficulty = modelData.key
                        }
                    }
                }
            }

            Rectangle {
                objectName: "seaWordSource"
                width: parent.width
                height: sourceText.implicitHeight + 16
                radius: 16
                color: UnderwaterPalette.sourceFace
                border.width: 1
                border.color: UnderwaterPalette.outline
                Accessible.role: Accessible.StaticText
                Accessible.name: sourceText.text
                Text {
                    id: sourceText
                    objectName: "seaWordSourceText"
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: "Word source: `public/karentoenglish.json` \u2022 Ready words: "
                          + menu.game.readyWordCount
                    color: UnderwaterPalette.heading
                    font.family: menu.fontFamily
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.DemiBold
                }
            }

            Text {
                objectName: "seaLoadingLine"
                visible: menu.game.loading
                text: "Loading dictionary words..."
                color: UnderwaterPalette.text
                font.family: menu.fontFamily
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                objectName: "seaErrorBox"
                visible: menu.game.errorMessage !== ""
                width: parent.width
                height: errorText.implicitHeight + 16
                radius: 12
                color: UnderwaterPalette.errorFill
                border.width: 1
                border.color: UnderwaterPalette.errorEdge
                Accessible.role: Accessible.AlertMessage
                Accessible.name: errorText.text
                Text {
                    id: errorText
                    objectName: "seaErrorText"
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: menu.game.errorMessage
                    color: UnderwaterPalette.errorText
                    font.family: menu.fontFamily
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Item {
        width: menu.width
        height: startButton.height
        GameButton {
            id: startButton
            objectName: "startSeaTyping"
            width: parent.width
            enabled: menu.game.canStart
            variant: GameButton.Start
            look: GameButton.Arena
            text: "Start Sea Animal Typing"
            fontFamily: menu.fontFamily
            fill: UnderwaterPalette.startFrom
            fillMiddle: UnderwaterPalette.startMiddle
            fillEnd: UnderwaterPalette.startTo
            borderColor: UnderwaterPalette.startEdge
            focusBorderColor: UnderwaterPalette.startFocus
            textColor: UnderwaterPalette.startText
            onClicked: menu.startRequested()
        }
        // Outside the button so that the not-allowed pointer shows while it
        // is disabled (a disabled item takes no hover).
        HoverHandler {
            enabled: !startButton.enabled
            cursorShape: Qt.ForbiddenCursor
        }
    }
}
