pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Normal
import Tavimora.Progress
import Tavimora.Ui

// The normal typing game: 60-second rounds, five texts, 10 points a text.
// Everything the game decides lives in NormalGame; this file lays it out.
GameScreenFrame {
    id: screen
    objectName: "normalGameScreen"
    model: game
    bodyTopPadding: 0
    bodySidePadding: 0
    bodyBottomPadding: 0
    clipBody: true

    readonly property bool windowActive: Window.window ? Window.active : true
    readonly property bool narrow: windowWidth <= 640
    readonly property bool from640: windowWidth >= 640
    readonly property bool from768: windowWidth >= 768
    readonly property bool running: game.state === NormalGame.Running
    readonly property bool finished: game.state === NormalGame.Finished
    readonly property bool compact: game.compactLayout
    // The body's padding, tighter in narrow windows.
    readonly property real padTop: narrow ? 10 : 12
    readonly property real padSide: narrow ? 10 : 18
    readonly property real padBottom: narrow ? 10 : 14

    NormalGame {
        id: game
        objectName: "normalGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }

    Component.onCompleted: {
        game.setWindowInnerHeight(windowHeight);
        game.setWindowActive(windowActive);
    }
    onWindowHeightChanged: game.setWindowInnerHeight(windowHeight)
    onWindowActiveChanged: game.setWindowActive(windowActive)

    // A new typing panel takes the keyboard focus into the input box, so the
    // keys the game leaves to the box (those typing several code points) work
    // without a click.
    function panelAppeared() {
        if (game.panelActive)
            typingPanel.panelAppeared();
    }
    Connections {
        target: game
        function onPanelReplaced() { appearLater.start() }
    }
    Timer { id: appearLater; interval: 0; onTriggered: screen.panelAppeared() }

    ownTopBar: NormalTopBar {
        objectName: "normalTopBar"
        anchors { left: parent.left; right: parent.right }
        game: game
        narrow: screen.narrow
        running: screen.running
        finished: screen.finished
        onBack: screen.navigate("/game")
        onStartRequested: {
            roundProgress.forget();
            game.startRound();
        }
    }

    // ---- body: status line, then the placeholder or the typing panel ----
    NormalStatusLine {
        id: status
        objectName: "statusLine"
        x: screen.padSide
        y: screen.padTop
        running: screen.running
        finished: screen.finished
    }

    NormalPlaceholder {
        objectName: "placeholderCard"
        visible: !screen.running
        x: screen.padSide
        y: status.y + status.height + 10
        width: screen.bodyItem.width - 2 * screen.padSide
        height: implicitHeight
        message: screen.finished ? "Great session! Start a new game to practice more."
                                 : "Ready to test your speed? Hit Start Game!"
        bestLine: screen.finished ? roundProgress.bestLine : ""
    }

    NormalTypingPanel {
        id: typingPanel
        objectName: "typingPanel"
        visible: screen.running
        x: screen.padSide
        y: status.y + status.height + 10
        width: screen.bodyItem.width - 2 * screen.padSide
        height: screen.bodyItem.height - y - screen.padBottom
        game: game
        from640: screen.from640
        from768: screen.from768
        compact: screen.compact
    }

    // ---- toasts: bottom centre, newest on top ----
    overlay: Column {
        objectName: "toastColumn"
        anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        spacing: 8
        Repeater {
            model: game.toasts
            delegate: NormalToast {
                required property var modelData
                objectName: "normalToast"
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                toastId: modelData.id
                message: modelData.message
                onCloseRequested: game.closeToast(toastId)
                onPointerOver: hovered => game.setToastHovered(toastId, hovered)
            }
        }
    }
}
