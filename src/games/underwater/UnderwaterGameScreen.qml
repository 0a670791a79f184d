import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Games.Arena
import Tavimora.Games.Strip
import Tavimora.Progress
import Tavimora.Ui

// Underwater Sea Animal Typing: sea animals carry dictionary words across the
// water; type them unit by unit before they swim out at the left. Menu, play
// and result, all run by UnderwaterGame. The game body keeps its own sea
// colours in both themes; only the page frame follows the theme.
GameScreenFrame {
    id: screen
    title: "Underwater Sea Animal Typing"
    model: game

    readonly property bool wide: windowWidth >= 1280
    readonly property string karenFont: Theme.karenFont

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
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }

    function startGame() {
        if (!game.start())
            return;
        roundProgress.forget();
        measureArena();
    }
    function measureArena() {
        if (game.gameState === ArenaGame.Playing)
            game.measureArena(arena.innerWidth, arena.innerHeight);
    }

    FrameAnimation {
        objectName: "seaFrames"
        running: game.gameState === ArenaGame.Playing
        onTriggered: game.advanceFrame(game.nowMs())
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
            onInnerWidthChanged: screen.measureArena()
            onInnerHeightChanged: screen.measureArena()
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

    ResultCard {
        objectName: "seaResult"
        visible: game.gameState === ArenaGame.Finished
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(576, parent.width)
        height: implicitHeight
        title: game.resultTitle
        titleObjectName: "seaResultTitle"
        subtitle: "Your underwater typing result"
        bestLine: roundProgress.bestLine
        tiles: [
            { caption: "Score", value: String(game.score), name: "seaResultScore" },
            { caption: "Best Combo", value: game.bestCombo + "x", name: "seaResultBestCombo" },
            { caption: "Missed", value: String(game.missedCreatures), name: "seaResultMissed" },
            { caption: "Mistakes", value: String(game.mistakes), name: "seaResultMistakes" }
        ]
        playAgainObjectName: "seaPlayAgain"
        settingsObjectName: "seaSettings"
        fontFamily: screen.karenFont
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
        onPlayAgain: screen.startGame()
        onSettings: game.showMenu()
    }
}
