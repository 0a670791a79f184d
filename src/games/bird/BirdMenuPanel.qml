import QtQuick
import "BirdPictures.js" as Pictures

// The bird game's menu: heading, difficulty choice, how to play, and the
// start button under the card.
Column {
    id: menu

    property var game // BirdGame
    property string fontFamily: "Padauk"
    signal startRequested()

    spacing: 16

    Item {
        id: card
        objectName: "birdMenuCard"
        width: menu.width
        height: cardColumn.height + 48

        Image {
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: Pictures.gradientCard(width, height, 24, "#FFFFFF", "#F0F9FF", "#7DD3FC", 2)
        }

        Column {
            id: cardColumn
            x: 24
            y: 24
            width: card.width - 48
            spacing: 16

            Column {
                width: parent.width
                spacing: 4
                Text {
                    text: "Bird Typing"
                    color: "#075985"
                    font.family: menu.fontFamily
                    font.pixelSize: 24
                    font.weight: Font.ExtraBold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Type Tavimora characters before birds reach the left side."
                    color: "#0369A1"
                    font.family: menu.fontFamily
                    font.pixelSize: 14
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Column {
                width: parent.width
                spacing: 8
                Text {
                    text: "DIFFICULTY"
                    color: "#0369A1"
                    font.family: menu.fontFamily
                    font.pixelSize: 12
                    font.bold: true
                    font.letterSpacing: 0.6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Difficulty"
                }
                Row {
                    id: difficultyRow
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: menu.game ? menu.game.difficulties : []
                        delegate: BirdButton {
                            required property var modelData
                            readonly property bool selected: menu.game.difficulty === modelData.key
                            objectName: "difficulty-" + modelData.key
                            width: (difficultyRow.width - 2 * difficultyRow.spacing) / 3
                            label: modelData.label
                            fontFamily: menu.fontFamily
                            fill: selected ? "#0EA5E9" : "white"
                            borderColor: selected ? "#0EA5E9" : "#BAE6FD"
                            textColor: selected ? "white" : "#0369A1"
                            checkable: true
                            checked: selected
                            onActivated: menu.game.difficulty = modelData.key
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: howTo.height + 32
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.8)
                border.width: 1
                border.color: "#BAE6FD"
                Column {
                    id: howTo
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 4
                    Repeater {
                        model: ["1. Watch the closest balloon Tavimora character.",
                                "2. Type physical keys using Tavimora keyboard mapping.",
                                "3. If birds pass the left edge, you lose hearts."]
                        delegate: Text {
                            required property string modelData
                            width: howTo.width
                            wrapMode: Text.WordWrap
                            text: modelData
                            color: "#0369A1"
                            font.family: menu.fontFamily
                            font.pixelSize: 14
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }

    Item {
        width: menu.width
        height: 56
        Rectangle {
            id: startButton
            objectName: "startBirdTyping"
            width: parent.width
            height: parent.height
            y: hover.hovered ? -2 : 0
            Behavior on y { NumberAnimation { duration: 150 } }
            radius: 16
            border.width: activeFocus ? 3 : 2
            border.color: activeFocus ? "#D97706" : "#FACC15"
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FDE047" }
                GradientStop { position: 0.5; color: "#FACC15" }
                GradientStop { position: 1; color: "#FBBF24" }
            }

            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "Start Bird Typing"
            Accessible.onPressAction: menu.startRequested()
            Keys.onReturnPressed: menu.startRequested()
            Keys.onEnterPressed: menu.startRequested()
            Keys.onSpacePressed: menu.startRequested()

            Text {
                anchors.centerIn: parent
                text: "Start Bird Typing"
                color: "#451A03"
                font.family: menu.fontFamily
                font.pixelSize: 18
                font.weight: Font.Black
            }
            HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: menu.startRequested() }
        }
    }
}
