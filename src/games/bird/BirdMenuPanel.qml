import QtQuick
import Tavimora.Games.Bird
import Tavimora.Games.Arena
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

    ArenaMenuCard {
        id: card
        objectName: "birdMenuCard"
        width: menu.width
        picture: Pictures.gradientCard(card.width, card.height, 24, BirdPalette.menuCardTop, BirdPalette.pale, BirdPalette.skyEdge, 2)

        ArenaMenuHeading {
            width: parent.width
            title: "Bird Typing"
            line: "Type Tavimora characters before birds reach the left side."
            titleColor: BirdPalette.heading
            lineColor: BirdPalette.text
            fontFamily: menu.fontFamily
        }

        ArenaDifficultyChoice {
            width: parent.width
            game: menu.game
            fontFamily: menu.fontFamily
            textColor: BirdPalette.text
            chosenColor: BirdPalette.chosen
            outlineColor: BirdPalette.outline
            focusColor: BirdPalette.accent
        }

        ArenaHowTo {
            width: parent.width
            color: BirdPalette.howToFace
            border.color: BirdPalette.outline
            lines: ["1. Watch the closest balloon Tavimora character.",
                    "2. Type physical keys using Tavimora keyboard mapping.",
                    "3. If birds pass the left edge, you lose hearts."]
            textColor: BirdPalette.text
            fontFamily: menu.fontFamily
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
