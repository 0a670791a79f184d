pragma ComponentBehavior: Bound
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
            font.pixelSize: Theme.fontSizeBody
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

    // One panel at a time, made afresh as the race enters its state and
    // destroyed as it leaves it: a Repeater of one or none, since a Loader
    // cannot make the components of a file whose components are bound.
    Repeater {
        model: raceGame.state === CarGame.Menu ? 1 : 0
        CarMenuPanel {
            objectName: "raceMenu"
            width: screen.bodyItem.width
            height: screen.bodyItem.height
            game: raceGame
            narrow: screen.narrow
            onStartRequested: screen.startRace()
        }
    }
    Repeater {
        model: raceGame.state === CarGame.Countdown ? 1 : 0
        CarCountdownPanel {
            width: screen.bodyItem.width
            height: screen.bodyItem.height
            game: raceGame
            narrow: screen.narrow
        }
    }
    Repeater {
        model: raceGame.state === CarGame.Playing ? 1 : 0
        CarRacePanel {
            width: screen.bodyItem.width
            height: screen.bodyItem.height
            game: raceGame
            narrow: screen.narrow
        }
    }
    Repeater {
        model: raceGame.state === CarGame.Finished ? 1 : 0
        CarResultPanel {
            width: screen.bodyItem.width
            height: screen.bodyItem.height
            game: raceGame
            bestLine: roundProgress.bestLine
            onRaceAgain: screen.startRace()
        }
    }
}
