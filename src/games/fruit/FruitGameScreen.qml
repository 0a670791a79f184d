import QtQuick
import Tavimora.Keyboard
import Tavimora.Games.Fruit
import Tavimora.Progress
import Tavimora.Ui

// The fruit slicing game: a menu with the settings, the play screen with its
// counters and the dark arena, and the result card.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property bool narrow: windowWidth < 640

    FruitGame {
        id: game
        objectName: "fruitGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = game

    function startGame() {
        roundProgress.forget();
        game.startGame();
        game.measureArena(playView.arenaInnerHeight);
    }

    FrameAnimation {
        running: game.state === FruitGame.Playing
        onTriggered: game.advanceFrame(game.clockMs())
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Games"
            title: "Fruit Kavrel Typing"
            onBack: screen.navigate("/game")

            Text {
                visible: !screen.narrow
                text: "Slice characters by typing them"
                font.family: Theme.uiFont
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.textSurface400
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            clip: true

            FruitMenuPanel {
                objectName: "fruitMenu"
                visible: game.state === FruitGame.Menu
                anchors.fill: parent
                game: game
                narrow: screen.narrow
                onStartRequested: screen.startGame()
            }

            FruitPlayPanel {
                id: playView
                objectName: "fruitPlayView"
                visible: game.state === FruitGame.Playing
                anchors { fill: parent; topMargin: 24; leftMargin: 28; rightMargin: 28; bottomMargin: 32 }
                game: game
                narrow: screen.narrow
            }

            FruitResultPanel {
                objectName: "fruitResult"
                visible: game.state === FruitGame.Finished
                anchors.fill: parent
                game: game
                bestLine: roundProgress.bestLine
                onPlayAgain: screen.startGame()
                onSettings: game.openMenu()
            }
        }
    }
}
