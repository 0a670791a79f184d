import QtQuick
import Tavimora.Games.Normal
import Tavimora.Ui

// The top bar: back button and title, the round's figures and its button,
// then the time bar along the bottom.
Rectangle {
    id: topBar
    required property NormalGame game
    required property bool narrow
    required property bool running
    required property bool finished
    signal back()
    signal startRequested()

    height: topColumn.implicitHeight + 32
    color: Theme.topBarBg
    z: 10

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.topBarBorder
    }

    Column {
        id: topColumn
        x: 28
        y: 16
        width: parent.width - 56
        spacing: 12

        Item {
            id: firstRow
            width: parent.width
            // Narrow windows put the controls on a row of their own.
            height: topBar.narrow ? titleRow.height + 10 + controls.height
                                  : Math.max(titleRow.height, controls.height)

            Row {
                id: titleRow
                y: topBar.narrow ? 0 : (parent.height - height) / 2
                spacing: 16
                BackButton {
                    objectName: "backButton"
                    anchors.verticalCenter: parent.verticalCenter
                    label: "Games"
                    onActivated: topBar.back()
                }
                Text {
                    objectName: "screenTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Normal Typing Game"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeTitle
                    font.weight: Font.Bold
                    font.letterSpacing: -0.18
                    color: Theme.textHeading
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Row {
                id: controls
                anchors.right: parent.right
                y: topBar.narrow ? titleRow.height + 10 : (parent.height - height) / 2
                spacing: 8
                NormalChip {
                    objectName: "timeChip"
                    anchors.verticalCenter: parent.verticalCenter
                    narrow: topBar.narrow
                    caption: "Time"
                    value: topBar.game.timeLeft + "s"
                    widestValue: "00s"
                    valueColor: topBar.game.timeLow ? NormalPalette.danger : Theme.textSurface900
                }
                NormalChip {
                    objectName: "scoreChip"
                    anchors.verticalCenter: parent.verticalCenter
                    narrow: topBar.narrow
                    caption: "Score"
                    value: topBar.game.score
                    widestValue: "000"
                    valueColor: NormalPalette.accent
                }
                NormalChip {
                    objectName: "completedChip"
                    anchors.verticalCenter: parent.verticalCenter
                    narrow: topBar.narrow
                    caption: "Completed"
                    value: topBar.game.completed
                    widestValue: "00"
                    valueColor: Theme.textSurface900
                }
                // Any click starts a round.
                GameButton {
                    objectName: "actionButton"
                    anchors.verticalCenter: parent.verticalCenter
                    look: GameButton.Normal
                    variant: topBar.finished ? GameButton.Success : GameButton.Primary
                    text: topBar.running ? "Running..." : topBar.finished ? "Play Again" : "Start Game"
                    leading: topBar.running ? runningMark : topBar.finished ? replayIcon : playIcon
                    onClicked: topBar.startRequested()
                }
            }
        }

        TimeBar {
            objectName: "timeBar"
            width: parent.width
            height: 6
            percent: topBar.game.timeBarPercent
            level: topBar.game.timeLevel
            hideEmpty: true
            normalColor: NormalPalette.timeNormal
            lowColor: NormalPalette.timeLow
            criticalColor: NormalPalette.timeCritical
            Accessible.name: "Time left " + percent + "%"
        }
    }

    // The round button's icon: a play mark, a pulsing dot while the round
    // runs, a replay arrow once it is over.
    Component { id: playIcon; IconBox { NormalIcon { anchors.centerIn: parent; kind: "play"; filled: true; size: 16; color: NormalPalette.inkOnAccent } } }
    Component {
        id: runningMark
        IconBox {
            Rectangle {
                id: runningDot
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: NormalPalette.inkOnAccent
            }
            NormalPulse { target: runningDot }
        }
    }
    Component { id: replayIcon; IconBox { NormalIcon { anchors.centerIn: parent; kind: "replay"; size: 16; color: NormalPalette.inkOnAccent } } }
    component IconBox: Item { width: 16; height: 16 }
}
