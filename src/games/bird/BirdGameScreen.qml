import QtQuick
import Tavimora.Games.Bird
import Tavimora.Games.Arena
import Tavimora.Games.Strip

// Bird Typing: birds carry balloon letters across the sky; type them before
// they reach the left edge. Menu, play and result, all run by BirdGame.
// The game body keeps its own sky colours in both themes.
ArenaGameScreen {
    id: screen
    title: "Bird Typing"
    arenaGame: game
    arena: arena
    framesObjectName: "birdFrames"

    // 0 below 1280 px, 1 up to 1535 px, 2 from 1536 px.
    readonly property int sizeClass: windowWidth >= 1536 ? 2 : (windowWidth >= 1280 ? 1 : 0)

    topBarContent: [
        BirdStatusStrip {
            objectName: "birdStatusStrip"
            visible: screen.windowWidth >= 1280
            status: game.status
            wide: screen.sizeClass === 2
        }
    ]

    BirdGame {
        id: game
        objectName: "birdGame"
    }

    BirdMenuPanel {
        objectName: "birdMenu"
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

        BirdArena {
            id: arena
            objectName: "birdArena"
            width: parent.width
            height: {
                const h = screen.windowHeight;
                if (screen.sizeClass === 2)
                    return Math.max(250, Math.min(360, 0.40 * h));
                if (screen.sizeClass === 1)
                    return Math.max(220, Math.min(320, 0.37 * h));
                return Math.max(180, Math.min(250, 0.33 * h));
            }
            game: game
            sizeClass: screen.sizeClass
            fontFamily: screen.karenFont
        }

        GameKeyboardStrip {
            objectName: "birdKeyboardStrip"
            width: parent.width
            height: implicitHeight
            paletteName: "bird"
            targetUnit: game.nextTargetChar
            feedback: game.typedFeedback
            windowWidth: screen.windowWidth
        }
    }

    result {
        objectName: "birdResult"
        width: Math.min(512, screen.bodyItem.width)
        titleObjectName: "birdResultTitle"
        subtitle: "Your bird typing result"
        tiles: [
            { caption: "Score", value: String(game.score), name: "resultScore" },
            { caption: "Best Combo", value: game.bestCombo + "x", name: "resultBestCombo" },
            { caption: "Missed Birds", value: String(game.missedBirds), name: "resultMissed" },
            { caption: "Mistakes", value: String(game.mistakes), name: "resultMistakes" }
        ]
        frameColor: BirdPalette.skyEdge
        titleColor: BirdPalette.heading
        textColor: BirdPalette.text
        tileColor: BirdPalette.pale
        tileBorderColor: BirdPalette.paleEdge
        tileCaptionColor: BirdPalette.accent
        tileValueColor: BirdPalette.heading
        playAgainColor: BirdPalette.chosen
        buttonBorderColor: BirdPalette.outline
        buttonFocusColor: BirdPalette.accent
        settingsTextColor: BirdPalette.text
    }
}
