import QtQuick
import Tavimora.Keyboard
import Tavimora.Games.Car
import Tavimora.Progress
import Tavimora.Ui

// The racing car game: pick a difficulty, count down, race the computer's car
// by typing, and read the result. The CarGame model decides everything; this
// file lays it out.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    // Layout switches: "from 640 px wide" and "at most 640 px wide".
    readonly property bool narrow: windowWidth < 640
    readonly property bool small: windowWidth <= 640

    CarGame {
        id: raceGame
        objectName: "raceGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = raceGame

    function startRace() {
        roundProgress.forget();
        raceGame.startRace();
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Games"
            title: "Racing Car Typing"
            onBack: screen.navigate("/game")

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
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            clip: true

            Item {
                id: content
                x: screen.small ? 12 : 28
                y: screen.small ? 12 : 24
                width: body.width - 2 * x
                height: body.height - y - (screen.small ? 12 : 32)

                Loader {
                    id: view
                    objectName: "raceView"
                    anchors.fill: parent
                    sourceComponent: raceGame.state === CarGame.Menu ? menuView
                                   : raceGame.state === CarGame.Countdown ? countdownView
                                   : raceGame.state === CarGame.Playing ? raceView : resultView
                }
            }
        }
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
            height: Math.max(400, content.height)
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
