import QtQuick
import Tavimora.Keyboard
import Tavimora.Games.Bird
import Tavimora.Progress
import Tavimora.Ui
import Tavimora.Games.Strip

// Bird Typing: birds carry balloon letters across the sky; type them before
// they reach the left edge. Menu, play and result, all run by BirdGame.
// The game body keeps its own sky colours in both themes.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property real windowHeight: window ? window.height : height
    // 0 below 1280 px, 1 up to 1535 px, 2 from 1536 px.
    readonly property int sizeClass: windowWidth >= 1536 ? 2 : (windowWidth >= 1280 ? 1 : 0)
    readonly property string karenFont: Theme.karenFont

    BirdGame {
        id: game
        objectName: "birdGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = game

    function startGame() {
        roundProgress.forget();
        game.start();
        measureArena();
    }
    function measureArena() {
        if (game.gameState === "playing")
            game.measureArena(arena.innerWidth, arena.innerHeight);
    }

    FrameAnimation {
        objectName: "birdFrames"
        running: game.gameState === "playing"
        onTriggered: game.advanceFrame(game.nowMs())
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Games"
            title: "Bird Typing"
            onBack: screen.navigate("/game")

            BirdStatusStrip {
                objectName: "birdStatusStrip"
                visible: screen.windowWidth >= 1280
                status: game.status
                wide: screen.sizeClass === 2
            }
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            anchors { leftMargin: 28; rightMargin: 28; topMargin: 24; bottomMargin: 32 }

            BirdMenuPanel {
                objectName: "birdMenu"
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
                    birds: game.birds
                    sizeClass: screen.sizeClass
                    fontFamily: screen.karenFont
                    onInnerWidthChanged: screen.measureArena()
                    onInnerHeightChanged: screen.measureArena()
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

            BirdResultCard {
                objectName: "birdResult"
                visible: game.gameState === "finished"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(512, parent.width)
                height: implicitHeight
                game: game
                bestLine: roundProgress.bestLine
                fontFamily: screen.karenFont
                onPlayAgain: screen.startGame()
                onSettings: game.showMenu()
            }
        }
    }
}
