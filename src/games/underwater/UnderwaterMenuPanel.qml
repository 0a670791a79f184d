import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Games.Arena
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

    ArenaMenuCard {
        id: card
        objectName: "seaMenuCard"
        width: menu.width
        picture: Pictures.gradientCard(card.width, card.height, 24, [UnderwaterPalette.pale, UnderwaterPalette.menuCardMiddle, UnderwaterPalette.menuCardBottom], UnderwaterPalette.seaEdge, 2)

        ArenaMenuHeading {
            width: parent.width
            title: "Underwater Sea Animal Typing"
            line: "Type Tavimora words before sea animals swim out of screen."
            titleColor: UnderwaterPalette.heading
            lineColor: UnderwaterPalette.deep
            fontFamily: menu.fontFamily
        }

        ArenaHowTo {
            width: parent.width
            color: UnderwaterPalette.howToFace
            border.color: UnderwaterPalette.outline
            lines: ["1. Follow the closest sea animal word.",
                    "2. Type using Tavimora keyboard mapping.",
                    "3. `Esc = Skip` one animal and lose one heart."]
            textColor: UnderwaterPalette.heading
            fontFamily: menu.fontFamily
        }

        ArenaDifficultyChoice {
            width: parent.width
            game: menu.game
            namePrefix: "seaDifficulty-"
            fontFamily: menu.fontFamily
            textColor: UnderwaterPalette.deep
            chosenColor: UnderwaterPalette.chosen
            outlineColor: UnderwaterPalette.outline
            focusColor: UnderwaterPalette.text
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
