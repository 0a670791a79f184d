pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Common
import Tavimora.Games.Fruit
import Tavimora.Ui

// The play screen: the counters card with the time bar along its top, and the
// dark arena the fruits fly through.
Item {
    id: playView
    required property FruitGame game
    required property bool narrow
    // The arena's inner height, which the game is told of at every start.
    readonly property real arenaInnerHeight: arenaInner.height

    SharedCard {
        id: countersCard
        objectName: "fruitCounters"
        width: parent.width
        height: statsRow.height + 6 + 32

        // The time bar along the card's top edge, its ends following the
        // card's rounded corners.
        TimeBar {
            width: parent.width
            cardRadius: countersCard.radius
            percent: playView.game.timePercent
            level: playView.game.timeLevel
            animated: playView.game.state === FruitGame.Playing
            normalColor: FruitPalette.timeBarColors[TimeLevel.Normal]
            lowColor: FruitPalette.timeBarColors[TimeLevel.Low]
            criticalColor: FruitPalette.timeBarColors[TimeLevel.Critical]
            Accessible.name: "Time left " + playView.game.timePercent + "%"
        }

        Row {
            id: statsRow
            x: 16
            y: 6 + 16
            width: parent.width - 32
            spacing: 12
            readonly property real cardWidth: (width - 4 * spacing) / 5
            StatCard {
                look: StatCard.Fruit
                objectName: "fruitTime"
                width: statsRow.cardWidth
                label: "Time"
                value: playView.game.timeLeft + "s"
                valueColor: playView.game.timeLow ? FruitPalette.danger : Theme.textHeading
            }
            StatCard {
                look: StatCard.Fruit
                objectName: "fruitScore"
                width: statsRow.cardWidth
                label: "Score"
                value: playView.game.score
                valueColor: FruitPalette.accent
            }
            StatCard {
                look: StatCard.Fruit
                objectName: "fruitCombo"
                width: statsRow.cardWidth
                label: "Combo"
                value: playView.game.combo + "x"
                valueColor: playView.game.comboHot ? FruitPalette.comboHot : Theme.textHeading
            }
            StatCard {
                look: StatCard.Fruit
                objectName: "fruitLives"
                width: statsRow.cardWidth
                label: "Lives"
                hearts: playView.game.lives
                maxHearts: playView.game.maxLives
            }
            StatCard {
                look: StatCard.Fruit
                objectName: "fruitTyped"
                width: statsRow.cardWidth
                label: "Typed"
                value: playView.game.typedDisplay.length > 0 ? playView.game.typedDisplay : "-"
            }
        }
    }

    Rectangle {
        id: arena
        objectName: "fruitArena"
        anchors.top: countersCard.bottom
        anchors.topMargin: 16
        width: parent.width
        height: Math.max(playView.narrow ? 240 : 280, playView.height - countersCard.height - 16)
        radius: 20
        border.width: 2
        border.color: FruitPalette.arenaBorder
        gradient: Gradient {
            GradientStop { position: 0; color: FruitPalette.arenaTop }
            GradientStop { position: 0.4; color: FruitPalette.arenaMiddle }
            GradientStop { position: 1; color: FruitPalette.arenaBottom }
        }
        Accessible.role: Accessible.Graphic
        Accessible.name: "Arena"

        Item {
            id: arenaInner
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            onHeightChanged: playView.game.measureArena(height)

            Repeater {
                model: playView.game.stars
                Rectangle {
                    required property var modelData
                    x: modelData.x / 100 * arenaInner.width
                    y: modelData.y / 100 * arenaInner.height
                    width: 4
                    height: 4
                    radius: 2
                    color: FruitPalette.star
                    opacity: 0.2
                }
            }

            Repeater {
                objectName: "fruitTiles"
                model: playView.game.fruits
                FruitTile {
                    required property real xPercent
                    required property real yPx
                    x: xPercent / 100 * arenaInner.width - width / 2
                    y: yPx - height / 2
                }
            }

            Repeater {
                model: playView.game.sliceEffects
                FruitSliceEffect {
                    required property real xPercent
                    required property real yPx
                    x: xPercent / 100 * arenaInner.width - width / 2
                    y: yPx - height / 2
                }
            }

            FruitComboBadge {
                objectName: "fruitComboBadge"
                visible: playView.game.comboBadgeShown
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                combo: playView.game.combo
            }
        }
    }
}
