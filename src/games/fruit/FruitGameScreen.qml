import QtQuick
import Tavimora.Games.Fruit
import Tavimora.Progress
import Tavimora.Ui

// The fruit slicing game: a menu with the settings, the play screen with its
// counters and the dark arena, and the result card.
GameScreenFrame {
    id: screen
    title: "Fruit Kavrel Typing"
    model: game
    // The menu and the result lay out their own margins; the play screen has
    // the page's.
    bodyTopPadding: 0
    bodySidePadding: 0
    bodyBottomPadding: 0
    clipBody: true

    readonly property bool narrow: windowWidth < 640

    topBarContent: [
        Text {
            visible: !screen.narrow
            text: "Slice characters by typing them"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.Medium
            color: Theme.textSurface400
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    ]

    FruitGame {
        id: game
        objectName: "fruitGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }

    function startGame() {
        roundProgress.forget();
        game.startGame();
        game.measureArena(playView.arenaInnerHeight);
    }

    FrameAnimation {
        running: game.state === FruitGame.Playing
        onTriggered: game.advanceFrame(game.clockMs())
    }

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
