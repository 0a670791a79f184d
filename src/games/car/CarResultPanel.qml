pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tavimora.Games.Car
import Tavimora.Ui

// The result card: victory or defeat, how far each car got, the figures,
// and the ways on.
Item {
    id: panel
    required property CarGame game
    property string bestLine
    signal raceAgain()

    Item {
        id: resultSlot
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, (parent.height - height) / 2)
        width: Math.min(420, parent.width)
        height: resultColumn.height + 64
        ScreenFadeIn { target: resultSlot; duration: 300 }

        SharedCard {
            objectName: "resultCard"
            anchors.fill: parent
            radius: 20
            color: Theme.cardBg
            border.color: Theme.borderSoft

            Column {
                id: resultColumn
                x: 28; y: 32
                width: parent.width - 56
                spacing: 16

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64; height: 64; radius: 20
                    color: panel.game.victory ? CarPalette.victoryDisc : CarPalette.defeatDisc
                    Accessible.role: Accessible.Graphic
                    Accessible.name: panel.game.victory ? "Star" : "Sad face"
                    Shape {
                        anchors.centerIn: parent
                        width: 32; height: 32
                        ShapePath {
                            strokeColor: panel.game.victory ? CarPalette.victoryStroke : CarPalette.defeatStroke
                            strokeWidth: 2.2
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            joinStyle: ShapePath.RoundJoin
                            PathSvg {
                                path: panel.game.victory
                                      ? "M16 3 L19.8 11.2 L28.6 12.2 L22 18.2 L23.8 27 L16 22.6 L8.2 27 L10 18.2 L3.4 12.2 L12.2 11.2 Z"
                                      : "M16 4 A12 12 0 1 1 15.99 4 Z M11 13 L11 13.5 M21 13 L21 13.5 M10.5 22.5 Q16 17.5 21.5 22.5"
                            }
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: 4
                    Text {
                        objectName: "resultTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: panel.game.victory ? "Victory!" : "Defeat"
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeStat
                        font.bold: true
                        color: Theme.textSurface900
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        objectName: "resultLine"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: panel.game.resultLine
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeBody
                        color: Theme.textSurface400
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "bestLine"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: text !== ""
                        text: panel.bestLine
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeBody
                        color: Theme.textSurface400
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Column {
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: [
                            { who: "You", ink: CarPalette.playerBody, value: panel.game.playerProgress, shown: panel.game.playerPercent,
                              from: CarPalette.playerBarFrom, to: CarPalette.playerBody },
                            { who: "AI", ink: CarPalette.aiBody, value: panel.game.aiProgress, shown: panel.game.aiPercent,
                              from: CarPalette.aiBarFrom, to: CarPalette.aiBody }
                        ]
                        Column {
                            id: car
                            required property var modelData
                            width: resultColumn.width
                            spacing: 6
                            Accessible.role: Accessible.ProgressBar
                            Accessible.name: car.modelData.who + ": " + car.modelData.shown + "%"
                            Item {
                                width: parent.width
                                height: whoText.implicitHeight
                                Text {
                                    id: whoText
                                    text: car.modelData.who
                                    font.family: Theme.karenFont
                                    font.pixelSize: Theme.fontSizeSmall
                                    font.weight: Font.DemiBold
                                    color: car.modelData.ink
                                }
                                Text {
                                    anchors.right: parent.right
                                    objectName: "result" + car.modelData.who + "Percent"
                                    text: car.modelData.shown + "%"
                                    font.family: Theme.karenFont
                                    font.pixelSize: Theme.fontSizeSmall
                                    font.weight: Font.DemiBold
                                    color: Theme.surface400
                                }
                            }
                            Rectangle {
                                width: parent.width
                                height: 12
                                radius: 6
                                color: Theme.bgSurface100
                                Rectangle {
                                    height: parent.height
                                    radius: 6
                                    width: parent.width * car.modelData.value / 100
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: car.modelData.from }
                                        GradientStop { position: 1; color: car.modelData.to }
                                    }
                                }
                            }
                        }
                    }
                }

                Row {
                    id: stats
                    width: parent.width
                    spacing: 12
                    readonly property real cardWidth: (width - 3 * spacing) / 4
                    StatCard {
                        look: StatCard.Race
                        objectName: "resultScore"
                        width: stats.cardWidth
                        label: "Score"; value: panel.game.score; valueColor: Theme.brand600
                    }
                    StatCard {
                        look: StatCard.Race
                        objectName: "resultStreak"
                        width: stats.cardWidth
                        label: "Streak"; value: panel.game.bestStreak + "x"
                    }
                    StatCard {
                        look: StatCard.Race
                        objectName: "resultCorrect"
                        width: stats.cardWidth
                        label: "Correct"; value: panel.game.correctKeys; valueColor: Theme.green
                    }
                    StatCard {
                        look: StatCard.Race
                        objectName: "resultErrors"
                        width: stats.cardWidth
                        label: "Errors"; value: panel.game.errors; valueColor: Theme.red
                    }
                }

                Row {
                    width: parent.width
                    spacing: 12
                    GameButton {
                        objectName: "raceAgainButton"
                        look: GameButton.Race
                        width: (parent.width - parent.spacing) / 2
                        text: "Race Again"
                        onClicked: panel.raceAgain()
                    }
                    GameButton {
                        objectName: "changeDifficultyButton"
                        look: GameButton.Race
                        variant: GameButton.Secondary
                        width: (parent.width - parent.spacing) / 2
                        text: "Change Difficulty"
                        onClicked: panel.game.changeDifficulty()
                    }
                }
            }
        }
    }
}
