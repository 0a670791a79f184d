pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Progress
import Tavimora.Ui

// The dictionary typing game: menu, timed round and result card. Everything the
// game decides lives in DictionaryGame; this file lays it out.
GameScreenFrame {
    id: screen
    title: "Dictionary Typing Game"
    model: dictionaryGame
    // The body clips at the window's edge, not at the page's margins, which
    // the content keeps itself: the streak badge stands out over the margin.
    bodyTopPadding: 0
    bodySidePadding: 0
    bodyBottomPadding: 0
    clipBody: true

    readonly property bool narrow: windowWidth <= 640

    topBarContent: [
        Text {
            objectName: "topBarLine"
            visible: screen.windowWidth >= 640
            text: "Type dictionary words against the clock"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.Medium
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    ]

    DictionaryGame {
        id: dictionaryGame
        objectName: "dictionaryGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }

    // A button that changes the game's state is destroyed with the part of the
    // screen it sits on, so the change waits until its click handler is done.
    Timer {
        id: startAfterClick
        interval: 0
        onTriggered: screen.startGame()
    }
    Timer {
        id: menuAfterClick
        interval: 0
        onTriggered: dictionaryGame.openMenu()
    }
    function startGame() {
        roundProgress.forget();
        dictionaryGame.startGame();
    }

    Item {
        id: content
        readonly property int padTop: screen.narrow ? 12 : 24
        readonly property int padSide: screen.narrow ? 12 : 28
        readonly property int padBottom: screen.narrow ? 12 : 32
        x: padSide
        y: padTop
        width: parent.width - 2 * padSide
        height: parent.height - padTop - padBottom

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
                font.pixelSize: Theme.fontSizeLead
                font.weight: Font.Medium
                color: Theme.surface400
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // Each panel is made afresh when its state begins and dropped when it
        // ends, so that it starts from its first look every time.
        Repeater {
            model: !dictionaryGame.loading && dictionaryGame.state === DictionaryGame.Menu ? 1 : 0
            DictGameMenuPanel {
                width: parent.width
                game: dictionaryGame
                windowWidth: screen.windowWidth
                onStartRequested: startAfterClick.restart()
            }
        }
        Repeater {
            model: !dictionaryGame.loading && dictionaryGame.state === DictionaryGame.Playing ? 1 : 0
            DictGamePlayPanel {
                width: parent.width
                game: dictionaryGame
                narrow: screen.narrow
            }
        }
        Repeater {
            model: !dictionaryGame.loading && dictionaryGame.state === DictionaryGame.Finished ? 1 : 0
            DictGameResultPanel {
                anchors.fill: parent
                game: dictionaryGame
                bestLine: roundProgress.bestLine
                onPlayAgainRequested: startAfterClick.restart()
                onSettingsRequested: menuAfterClick.restart()
            }
        }
    }
}
