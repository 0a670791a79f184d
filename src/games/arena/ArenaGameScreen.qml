import QtQuick
import Tavimora.Games.Arena
import Tavimora.Progress
import Tavimora.Ui

// What the screens of the two arena games share, around their game: the
// round's progress record, the frame clock while playing, the start of a round
// (which measures the arena it is played in) and the result card. A game's
// screen adds its game, status strip, menu and play column, names its arena,
// and gives the result card its tiles and colours.
//
//   ArenaGameScreen {
//       arenaGame: game
//       arena: arena
//       framesObjectName: "birdFrames"
//       result.subtitle: "Your bird typing result"
//       BirdGame { id: game }
//       BirdMenuPanel { onStartRequested: screen.startGame() }
//       Column { BirdArena { id: arena } ... }
//   }
GameScreenFrame {
    id: screen

    required property ArenaGame arenaGame
    // The field the round is played in, measured for the game as it starts
    // and whenever its size changes.
    property ArenaField arena
    property string framesObjectName
    property alias result: resultCard
    readonly property string karenFont: Theme.karenFont

    model: arenaGame

    // A round that cannot start (the sea's words not read yet) keeps the last
    // round's best line.
    function startGame() {
        if (!arenaGame.start())
            return;
        roundProgress.forget();
        measureArena();
    }
    function measureArena() {
        if (arenaGame.gameState === ArenaGame.Playing && arena)
            arenaGame.measureArena(arena.innerWidth, arena.innerHeight);
    }

    RoundProgress { id: roundProgress }
    Connections {
        target: screen.arenaGame
        function onRoundFinished(round) { roundProgress.record(round); }
    }
    Connections {
        target: screen.arena
        function onInnerWidthChanged() { screen.measureArena(); }
        function onInnerHeightChanged() { screen.measureArena(); }
    }

    FrameAnimation {
        objectName: screen.framesObjectName
        running: screen.arenaGame.gameState === ArenaGame.Playing
        onTriggered: screen.arenaGame.advanceFrame(screen.arenaGame.nowMs())
    }

    ResultCard {
        id: resultCard
        visible: screen.arenaGame.gameState === ArenaGame.Finished
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        height: implicitHeight
        title: screen.arenaGame.resultTitle
        bestLine: roundProgress.bestLine
        fontFamily: screen.karenFont
        onPlayAgain: screen.startGame()
        onSettings: screen.arenaGame.showMenu()
    }
}
