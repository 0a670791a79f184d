import QtQuick
import "UnderwaterPictures.js" as Pictures

// The underwater game's menu: heading, how to play, difficulty, the word
// source with the ready-word count, loading and error lines, and the start
// button under the card.
Column {
    id: menu

    property var game // UnderwaterGame
    property string fontFamily: "Padauk"
    signal startRequested()

    spacing: 16

    Item {
        id: card
        objectName: "seaMenuCard"
        width: menu.width
        height: cardColumn.height + 48

        Image {
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: Pictures.gradientCard(width, height, 24, ["#ECFEFF", "#F0F9FF", "#DBEAFE"], "#67E8F9", 2)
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
                    text: "Underwater Sea Animal Typing"
                    color: "#164E63"
                    font.family: menu.fontFamily
                    font.pixelSize: 24
                    font.weight: Font.ExtraBold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Type Tavimora words before sea animals swim out of screen."
                    color: "#155E75"
                    font.family: menu.fontFamily
                    font.pixelSize: 14
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Rectangle {
                width: parent.width
                height: howTo.height + 32
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.8)
                border.width: 1
                border.color: "#A5F3FC"
                Column {
                    id: howTo
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 4
                    Repeater {
                        model: ["1. Follow the closest sea animal word.",
                                "2. Type using Tavimora keyboard mapping.",
                                "3. `Esc = Skip` one animal and lose one heart."]
                        delegate: Text {
                            required property string modelData
                            width: howTo.width
                            wrapMode: Text.WordWrap
                            text: modelData
                            color: "#164E63"
                            font.family: menu.fontFamily
                            font.pixelSize: 14
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 8
                Text {
                    text: "DIFFICULTY"
                    color: "#155E75"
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
                        delegate: UnderwaterButton {
                            required property var modelData
                            readonly property bool selected: menu.game.difficulty === modelData.key
                            objectName: "seaDifficulty-" + modelData.key
                            width: (difficultyRow.width - 2 * difficultyRow.spacing) / 3
                            label: modelData.label
                            fontFamily: menu.fontFamily
                            fill: selected ? "#06B6D4" : "white"
                            borderColor: selected ? "#06B6D4" : "#A5F3FC"
                            textColor: selected ? "white" : "#155E75"
                            checkable: true
                            checked: selected
                            onActivated: menu.game.difficulty = modelData.key
                        }
                    }
                }
            }

            Rectangle {
                objectName: "seaWordSource"
                width: parent.width
                height: sourceText.implicitHeight + 16
                radius: 16
                color: Qt.rgba(0xCF / 255, 0xFA / 255, 0xFE / 255, 0.7)
                border.width: 1
                border.color: "#A5F3FC"
                Accessible.role: Accessible.StaticText
                Accessible.name: sourceText.text
                Text {
                    id: sourceText
                    objectName: "seaWordSourceText"
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: "Word source: `public/karentoenglish.json` \u2022 Ready words: "
                          + (menu.game ? menu.game.readyWordCount : 0)
                    color: "#164E63"
                    font.family: menu.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }

            Text {
                objectName: "seaLoadingLine"
                visible: menu.game && menu.game.loading
                text: "Loading dictionary words..."
                color: "#0E7490"
                font.family: menu.fontFamily
                font.pixelSize: 12
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                objectName: "seaErrorBox"
                visible: menu.game && menu.game.errorMessage !== ""
                width: parent.width
                height: errorText.implicitHeight + 16
                radius: 12
                color: "#FFF1F2"
                border.width: 1
                border.color: "#FECDD3"
                Accessible.role: Accessible.AlertMessage
                Accessible.name: errorText.text
                Text {
                    id: errorText
                    objectName: "seaErrorText"
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: menu.game ? menu.game.errorMessage : ""
                    color: "#BE123C"
                    font.family: menu.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Item {
        width: menu.width
        height: 56
        Rectangle {
            id: startButton
            objectName: "startSeaTyping"
            readonly property bool canStart: menu.game ? menu.game.canStart : false
            enabled: canStart
            width: parent.width
            height: parent.height
            y: canStart && hover.hovered ? -2 : 0
            Behavior on y { NumberAnimation { duration: 150 } }
            opacity: canStart ? 1 : 0.6
            radius: 16
            border.width: activeFocus ? 3 : 2
            border.color: activeFocus ? "#0E7490" : "#06B6D4"
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#22D3EE" }
                GradientStop { position: 0.5; color: "#38BDF8" }
                GradientStop { position: 1; color: "#60A5FA" }
            }

            activeFocusOnTab: canStart
            Accessible.role: Accessible.Button
            Accessible.name: "Start Sea Animal Typing"
            Accessible.onPressAction: if (canStart) menu.startRequested()
            Keys.onReturnPressed: menu.startRequested()
            Keys.onEnterPressed: menu.startRequested()
            Keys.onSpacePressed: menu.startRequested()

            Text {
                anchors.centerIn: parent
                text: "Start Sea Animal Typing"
                color: "#083344"
                font.family: menu.fontFamily
                font.pixelSize: 18
                font.weight: Font.Black
            }
            TapHandler { onTapped: menu.startRequested() }
        }
        // Outside the button so that the not-allowed pointer shows while it
        // is disabled (a disabled item takes no hover).
        HoverHandler {
            id: hover
            cursorShape: startButton.canStart ? Qt.PointingHandCursor : Qt.ForbiddenCursor
        }
    }
}
