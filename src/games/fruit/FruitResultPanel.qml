import QtQuick
import QtQuick.Controls.Basic as QQC
import QtQuick.Shapes
import Tavimora.Games.Fruit
import Tavimora.Ui

// The result card: the title, the best line, the round's figures, and the
// ways on.
Flickable {
    id: resultView
    required property FruitGame game
    required property string bestLine
    signal playAgain()
    signal settings()
    contentWidth: width
    contentHeight: Math.max(height, resultCard.height + 56)
    QQC.ScrollBar.vertical: ThinScrollBar {}
    boundsBehavior: Flickable.StopAtBounds

    SharedCard {
        id: resultCard
        width: Math.min(448, resultView.width - 56)
        height: resultColumn.height + 64
        x: (resultView.width - width) / 2
        y: Math.max(24, (resultView.height - height) / 2)

        Column {
            id: resultColumn
            x: 32
            y: 32
            width: resultCard.width - 64
            spacing: 16

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64
                radius: 16
                color: FruitPalette.accentWash
                Shape {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    ShapePath {
                        strokeColor: FruitPalette.accent
                        strokeWidth: 2
                        fillColor: "transparent"
                        joinStyle: ShapePath.RoundJoin
                        PathPolyline {
                            path: {
                                const pts = [];
                                for (let i = 0; i <= 10; ++i) {
                                    const r = i % 2 === 0 ? 14 : 6;
                                    const a = -Math.PI / 2 + i * Math.PI / 5;
                                    pts.push(Qt.point(16 + r * Math.cos(a), 17 + r * Math.sin(a)));
                                }
                                return pts;
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "fruitResultTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: resultView.game.resultTitle
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeStat
                font.bold: true
                color: Theme.textHeading
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Here are your results"
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeBody
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "bestLine"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: resultView.bestLine
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeBody
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Grid {
                id: resultGrid
                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 12
                readonly property real cardWidth: (width - 12) / 2
                StatCard { look: StatCard.Fruit; objectName: "fruitResultScore"; width: resultGrid.cardWidth; label: "Score"; value: resultView.game.score; valueColor: FruitPalette.accent }
                StatCard { look: StatCard.Fruit; objectName: "fruitResultMaxCombo"; width: resultGrid.cardWidth; label: "Max Combo"; value: resultView.game.maxCombo + "x" }
                StatCard { look: StatCard.Fruit; objectName: "fruitResultSliced"; width: resultGrid.cardWidth; label: "Sliced"; value: resultView.game.sliced; valueColor: FruitPalette.success }
                StatCard { look: StatCard.Fruit; objectName: "fruitResultMissed"; width: resultGrid.cardWidth; label: "Missed"; value: resultView.game.missed; valueColor: FruitPalette.danger }
            }
            Row {
                width: parent.width
                spacing: 12
                GameButton {
                    objectName: "fruitPlayAgain"
                    width: (parent.width - 12) / 2
                    look: GameButton.Fruit
                    text: "Play Again"
                    onClicked: resultView.playAgain()
                }
                GameButton {
                    objectName: "fruitSettings"
                    width: (parent.width - 12) / 2
                    variant: GameButton.Secondary
                    look: GameButton.Fruit
                    text: "Settings"
                    onClicked: resultView.settings()
                }
            }
        }
    }
}
