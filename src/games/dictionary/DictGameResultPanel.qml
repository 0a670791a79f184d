import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// The result card once the time is up: the round's figures, the best line,
// and the way back into a round or to the menu.
Item {
    id: result
    required property DictionaryGame game
    // The record line under the heading; empty for none.
    required property string bestLine
    signal playAgainRequested()
    signal settingsRequested()

    SharedCard {
        id: resultCard
        objectName: "resultCard"
        anchors.centerIn: parent
        width: Math.min(420, parent.width)
        height: resultColumn.implicitHeight + 64
        radius: 20
        ScreenFadeIn { target: resultCard; duration: 300 }

        Column {
            id: resultColumn
            x: 28
            y: 32
            width: parent.width - 56
            spacing: 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64
                radius: 20
                color: DictGamePalette.successTile
                DictGameIcon {
                    anchors.centerIn: parent
                    kind: "star"
                    size: 34
                    strokeWidth: 1.8
                    color: DictGamePalette.successIcon
                }
            }
            Item { width: 1; height: 16 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Time's Up!"
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeStat
                font.bold: true
                color: Theme.textSurface900
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { width: 1; height: 6 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Great effort! Here are your results."
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeBody
                color: Theme.textSurface400
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "bestLine"
                width: parent.width
                visible: text !== ""
                topPadding: 6
                horizontalAlignment: Text.AlignHCenter
                text: result.bestLine
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeBody
                color: Theme.textSurface400
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 20 }
            Grid {
                id: stats
                width: parent.width
                columns: 2
                spacing: 12
                readonly property real cellWidth: (width - 12) / 2
                StatCard {
                    look: StatCard.Dict
                    objectName: "resultScore"
                    width: stats.cellWidth
                    label: "Score"
                    value: "" + result.game.score
                    valueColor: Theme.brand600
                }
                StatCard {
                    look: StatCard.Dict
                    objectName: "resultWords"
                    width: stats.cellWidth
                    label: "Words"
                    value: "" + result.game.words
                    valueColor: Theme.green
                }
                StatCard {
                    look: StatCard.Dict
                    objectName: "resultBestStreak"
                    width: stats.cellWidth
                    label: "Best Streak"
                    value: result.game.bestStreak + "x"
                }
                StatCard {
                    look: StatCard.Dict
                    objectName: "resultAccuracy"
                    width: stats.cellWidth
                    label: "Accuracy"
                    value: result.game.accuracy + "%"
                }
            }
            Item { width: 1; height: 20 }
            Row {
                id: resultButtons
                width: parent.width
                spacing: 12
                GameButton {
                    objectName: "playAgainButton"
                    width: (resultButtons.width - 12) / 2
                    look: GameButton.Dict
                    text: "Play Again"
                    onClicked: result.playAgainRequested()
                }
                GameButton {
                    objectName: "settingsButton"
                    width: (resultButtons.width - 12) / 2
                    variant: GameButton.Secondary
                    look: GameButton.Dict
                    text: "Settings"
                    onClicked: result.settingsRequested()
                }
            }
        }
    }
}
