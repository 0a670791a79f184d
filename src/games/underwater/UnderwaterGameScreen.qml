import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Games.Arena
import Tavimora.Games.Strip

// Underwater Sea Animal Typing: sea animals carry dictionary words across the
// water; type them unit by unit before they swim out at the left. Menu, play
// and result, all run by UnderwaterGame. The game body keeps its own sea
// colours in both themes; only the page frame follows the theme.
ArenaGameScreen {
    id: screen
    title: "Underwater Sea Animal Typing"
    arenaGame: game
    arena: arena
    framesObjectName: "seaFrames"

    readonly property bool wide: windowWidth >= 1280

    topBarContent: [
        UnderwaterStatusStrip {
            objectName: "seaStatusStrip"
            visible: screen.wide
            status: game.status
            // What the back button and the title leave of the bar.
            maxWidth: screen.windowWidth - 56 - 460
        }
    ]

    UnderwaterGame {
        id: game
        objectName: "underwaterGame"
    }

    UnderwaterMenuPanel {
        objectName: "seaMenu"
        width: parent.width
        visible: game.gameState === ArenaGame.Menu
        game: game
        fontFamily: screen.karenFont
        onStartRequested: screen.startGame()
    }

    Column {
        width: parent.width
        spacing: 8
        visible: game.gameState === ArenaGame.Playing

        UnderwaterArena {
            id: arena
            objectName: "seaArena"
            width: parent.width
            height: {
                const h = screen.windowHeight;
                if (screen.wide)
                    return Math.max(230, Math.min(360, 0.39 * h));
                return Math.max(190, Math.min(300, 0.35 * h));
            }
            game: game
            wide: screen.wide
            fontFamily: screen.karenFont
        }

        GameKeyboardStrip {
            objectName: "seaKeyboardStrip"
            width: parent.width
            height: implicitHeight
            paletteName: "underwater"
            targetUnit: game.nextTargetToken
            feedback: game.typedFeedback
            windowWidth: screen.windowWidth
        }
    }

    result {
        objectName: "seaResult"
        width: Math.min(576, screen.bodyItem.width)
        titleObjectName: "seaResultTitle"
        subtitle: "Your underwater typing result"
        tiles: [
            { caption: "Score", value: String(game.score), name: "seaResultScore" },
            { caption: "Best Combo", value: game.bestCombo + "x", name: "seaResultBestCombo" },
            { caption: "Missed", value: String(game.missedCreatures), name: "seaResultMissed" },
            { caption: "Mistakes", value: String(game.mistakes), name: "seaResultMistakes" }
        ]
        playAgainObjectName: "seaPlayAgain"
        settingsObjectName: "seaSettings"
        frameColor: UnderwaterPalette.seaEdge
        titleColor: UnderwaterPalette.deep
        textColor: UnderwaterPalette.text
        tileColor: UnderwaterPalette.pale
        tileBorderColor: UnderwaterPalette.paleEdge
        tileCaptionColor: UnderwaterPalette.caption
        tileValueColor: UnderwaterPalette.deep
        playAgainColor: UnderwaterPalette.chosen
        buttonBorderColor: UnderwaterPalette.outline
        buttonFocusColor: UnderwaterPalette.text
        settingsTextColor: UnderwaterPalette.text
    }
}
