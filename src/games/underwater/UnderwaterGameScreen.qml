import QtQuick
import Tavimora.Keyboard
import Tavimora.Games.Underwater
import Tavimora.Progress
import Tavimora.Ui
import Tavimora.Games.Strip

// Underwater Sea Animal Typing: sea animals carry dictionary words across the
// water; type them unit by unit before they swim out at the left. Menu, play
// and result, all run by UnderwaterGame. The game body keeps its own sea
// colours in both themes; only the page frame follows the theme.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property real windowHeight: window ? window.height : height
    readonly property bool wide: windowWidth >= 1280
    readonly property string karenFont: Theme.karenFont

    UnderwaterGame {
        id: game
        objectName: "underwaterGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = game

    function startGame() {
        if (!game.start())
            return;
        roundProgress.forget();
        measureArena();
    }
    function measureArena() {
        if (game.gameState === "playing")
            game.measureArena(arena.innerWidth, arena.innerHeight);
    }

    FrameAnimation {
        objectName: "seaFrames"
        running: game.gameState === "playing"
        onTriggered: game.advanceFrame(game.nowMs())
    }

    PageFrame {
        id: frame
        anchors.fill: parent
        backLabel: "Games"
        title: "Underwater Sea Animal Typing"
        onBack: screen.navigate("/game")
        topBarContent: [
            UnderwaterStatusStrip {
                objectName: "seaStatusStrip"
                visible: screen.wide
                status: game.status
                // What the back button and the title leave of the bar.
                maxWidth: screen.windowWidth - 56 - 460
            }
        ]

        UnderwaterMenuPanel {
            objectName: "seaMenu"
            width: parent.width
            visible: game.gameState === "menu"
            game: game
            fontFamily: screen.karenFont
            onStartRequested: screen.startGame()
        }

        Column {
            id: play
            width: parent.width
            spacing: 8
            visible: game.gameState === "playing"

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

        UnderwaterResultCard {
            objectName: "seaResult"
            visible: game.gameState === "finished"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(576, parent.width)
            height: implicitHeight
            game: game
            bestLine: roundProgress.bestLine
            fontFamily: screen.karenFont
            onPlayAgain: screen.startGame()
            onSettings: game.showMenu()
        }
    }
}
