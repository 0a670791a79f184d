pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Car
import Tavimora.Ui

// The race menu: difficulty choice, a preview of the race, how to play, and
// the start button.
Column {
    id: menu
    required property CarGame game
    property bool narrow: false
    signal startRequested()

    spacing: 12
    ScreenFadeIn { target: menu; duration: 300 }

    Row {
        id: cards
        width: parent.width
        spacing: menu.narrow ? 8 : 10
        readonly property real cardHeight: Math.max(difficultyCard.implicitHeight, previewCard.implicitHeight)

        CarMenuCard {
            id: difficultyCard
            width: (cards.width - cards.spacing) * 1.35 / 2.35
            height: cards.cardHeight
            readonly property var tint: CarPalette.difficultyCard
            from: tint.from; to: tint.to; borderColor: tint.border
            discFrom: tint.discFrom; discTo: tint.discTo
            title: "Select Difficulty"
            icon: "star"

            Column {
                width: parent.width
                spacing: 10
                Grid {
                    id: buttons
                    width: parent.width
                    columns: menu.narrow ? 2 : 4
                    spacing: 8
                    Repeater {
                        model: menu.game.difficulties
                        ChoiceButton {
                            required property var modelData
                            required property int index
                            objectName: "difficulty_" + modelData.key
                            look: ChoiceButton.Tile
                            width: (buttons.width - (buttons.columns - 1) * buttons.spacing) / buttons.columns
                            emoji: modelData.emoji
                            text: modelData.label
                            hue: CarPalette.difficultyHue(modelData.color)
                            selected: index === menu.game.difficultyIndex
                            onClicked: menu.game.selectDifficulty(index)
                        }
                    }
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: menu.game.description
                    font.family: Theme.karenFont
                    font.pixelSize: Theme.fontSizeSmall
                    color: Theme.surface500
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Flow {
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: [["Time: ", menu.game.timeLimit + "s"], ["AI: ", menu.game.aiLabel],
                                ["Penalty: ", menu.game.penaltyLabel]]
                        Text {
                            required property var modelData
                            textFormat: Text.StyledText
                            text: modelData[0] + "<b><font color=\"" + Theme.surface700 + "\">" + modelData[1] + "</font></b>"
                            font.family: Theme.karenFont
                            font.pixelSize: Theme.fontSizeSmall
                            color: Theme.surface500
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData[0] + modelData[1]
                        }
                    }
                }
            }
        }

        CarMenuCard {
            id: previewCard
            width: cards.width - cards.spacing - difficultyCard.width
            height: cards.cardHeight
            readonly property var tint: CarPalette.previewCard
            from: tint.from; to: tint.to; borderColor: tint.border
            discFrom: tint.discFrom; discTo: tint.discTo
            title: "Race Preview"
            icon: "car"

            CarRacePreview {
                width: parent.width
            }
        }
    }

    CarMenuCard {
        width: parent.width
        readonly property var tint: CarPalette.howToCard
        from: tint.from; to: tint.to; borderColor: tint.border
        discFrom: tint.discFrom; discTo: tint.discTo
        verticalPadding: 12
        title: "How to Play"
        icon: "circle"

        Grid {
            id: steps
            width: parent.width
            columns: menu.narrow ? 1 : 3
            spacing: 8
            Repeater {
                model: ["Type the character shown on screen.",
                        "Correct keys move your car. Streak gives bonus speed.",
                        "Wrong keys lose progress. `Esc` skips to next word."]
                Row {
                    id: step
                    required property string modelData
                    required property int index
                    width: (steps.width - (steps.columns - 1) * steps.spacing) / steps.columns
                    spacing: 8
                    Rectangle {
                        width: 28; height: 28; radius: 8
                        border.width: 1
                        border.color: CarPalette.stepEdge
                        gradient: Gradient {
                            GradientStop { position: 0; color: CarPalette.stepFrom }
                            GradientStop { position: 1; color: CarPalette.stepTo }
                        }
                        Text {
                            anchors.centerIn: parent
                            text: step.index + 1
                            font.family: Theme.karenFont
                            font.pixelSize: Theme.fontSizeCaption
                            font.weight: Font.ExtraBold
                            color: CarPalette.stepNumber
                        }
                    }
                    Text {
                        width: parent.width - 36
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        text: step.modelData
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeSmall
                        color: Theme.surface600
                        Accessible.role: Accessible.StaticText
                        Accessible.name: (step.index + 1) + ". " + step.modelData
                    }
                }
            }
        }
    }

    CarMenuStart {
        width: parent.width
        narrow: menu.narrow
        onStartRequested: menu.startRequested()
    }
}
