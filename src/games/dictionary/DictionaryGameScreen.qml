import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Keyboard
import Tavimora.Progress
import Tavimora.Ui

// The dictionary typing game: menu, timed round and result card. Everything the
// game decides lives in DictionaryGame; this file lays it out.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property bool narrow: windowWidth <= 640

    DictionaryGame {
        id: dictionaryGame
        objectName: "dictionaryGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = dictionaryGame

    // A button that changes the game's state is destroyed with the part of the
    // screen it sits on, so the change waits until its click handler is done.
    function later(action) { Qt.callLater(action); }
    function startGame() {
        roundProgress.forget();
        dictionaryGame.startGame();
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Games"
            title: "Dictionary Typing Game"
            onBack: screen.navigate("/game")

            Text {
                objectName: "topBarLine"
                visible: screen.windowWidth >= 640
                text: "Type dictionary words against the clock"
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
            readonly property int padTop: screen.narrow ? 12 : 24
            readonly property int padSide: screen.narrow ? 12 : 28
            readonly property int padBottom: screen.narrow ? 12 : 32

            Item {
                id: content
                x: body.padSide
                y: body.padTop
                width: body.width - 2 * body.padSide
                height: body.height - body.padTop - body.padBottom

                // Loading.
                Item {
                    visible: dictionaryGame.loading
                    width: parent.width
                    height: Math.max(300, parent.height)
                    Text {
                        objectName: "loadingText"
                        anchors.centerIn: parent
                        text: "Loading dictionary..."
                        font.family: Theme.karenFont
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: Theme.surface400
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Loader {
                    width: parent.width
                    active: !dictionaryGame.loading && dictionaryGame.state === DictionaryGame.Menu
                    sourceComponent: Component {
                        DictGameMenuPanel {
                            game: dictionaryGame
                            windowWidth: screen.windowWidth
                            onStartRequested: screen.later(screen.startGame)
                        }
                    }
                }
                Loader {
                    width: parent.width
                    active: !dictionaryGame.loading && dictionaryGame.state === DictionaryGame.Playing
                    sourceComponent: Component {
                        DictGamePlayPanel {
                            game: dictionaryGame
                            narrow: screen.narrow
                        }
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: !dictionaryGame.loading && dictionaryGame.state === DictionaryGame.Finished
                    sourceComponent: Component {
                        DictGameResultPanel {
                            game: dictionaryGame
                            bestLine: roundProgress.bestLine
                            onPlayAgainRequested: screen.later(screen.startGame)
                            onSettingsRequested: screen.later(dictionaryGame.openMenu)
                        }
                    }
                }
            }
        }
    }
}
