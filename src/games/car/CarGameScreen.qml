import QtQuick
import Tavimora.Games.Car
import Tavimora.Progress
import Tavimora.Ui

// The racing car game: pick a difficulty, count down, race the computer's car
// by typing, and read the result. The CarGame model decides everything; this
// file lays it out.
GameScreenFrame {
    id: screen
    title: "Racing Car Typing"
    model: raceGame

    // Layout switches: "from 640 px wide" and "at most 640 px wide".
    readonly property bool narrow: windowWidth < 640
    readonly property bool small: windowWidth <= 640

    bodyTopPadding: small ? 12 : 24
    bodySidePadding: small ? 12 : 28
    bodyBottomPadding: small ? 12 : 32

    topBarContent: [
        Text {
            visible: screen.windowWidth >= 640
            text: "Type faster than the AI car"
            font.family: Theme.uiFont
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    ]

    CarGame {
        id: raceGame
        objectName: "raceGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }

    function startRace() {
        roundProgress.forget();
        raceGame.startRace();
    }

    Loader {
        id: view
        objectName: "raceView"
        anchors.fill: parent
        sourceComponent: raceGame.state === CarGame.Menu ? menuView
                       : raceGame.state === CarGame.Countdown ? countdownView
                       : raceGame.state === CarGame.Playing ? raceView : resultView
    }

    Component {
        id: menuView
        CarMenuPanel {
            objectName: "raceMenu"
            game: raceGame
            narrow: screen.narrow
            onStartRequested: screen.startRace()
        }
    }

    Component {
        id: countdownView
        CarCountdownPanel {
            height: Math.max(400, screen.bodyItem.height)
            game: raceGame
            narrow: screen.narrow
        }
    }

    Component {
        id: raceView
        CarRacePanel {
            game: raceGame
            narrow: screen.narrow
        }
    }

    Component {
        id: resultView
        CarResultPanel {
            game: raceGame
            bestLine: roundProgress.bestLine
            onRaceAgain: screen.startRace()
        }
    }
}
