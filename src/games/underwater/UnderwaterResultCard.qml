import QtQuick

// The result of an underwater game: title, four tiles, Play Again and Settings.
Rectangle {
    id: card

    property var game // UnderwaterGame
    property string fontFamily: "Padauk"
    // The round's best from the progress store; the line is left out while empty.
    property string bestLine
    signal playAgain()
    signal settings()

    implicitHeight: column.height + 64
    radius: 24
    color: "white"
    border.width: 2
    border.color: "#67E8F9"

    Column {
        id: column
        x: 32
        y: 32
        width: card.width - 64
        spacing: 20

        Column {
            width: parent.width
            spacing: 6
            Text {
                objectName: "seaResultTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.game ? card.game.resultTitle : ""
                color: "#155E75"
                font.family: card.fontFamily
                font.pixelSize: 30
                font.weight: Font.Black
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Your underwater typing result"
                color: "#0E7490"
                font.family: card.fontFamily
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "bestLine"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: card.bestLine
                color: "#0E7490"
                font.family: card.fontFamily
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Grid {
            id: tiles
            width: parent.width
            columns: 2
            spacing: 12
            Repeater {
                model: card.game ? [
                    { caption: "Score", value: String(card.game.score), name: "seaResultScore" },
                    { caption: "Best Combo", value: card.game.bestCombo + "x", name: "seaResultBestCombo" },
                    { caption: "Missed", value: String(card.game.missedCreatures), name: "seaResultMissed" },
                    { caption: "Mistakes", value: String(card.game.mistakes), name: "seaResultMistakes" }
                ] : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: modelData.name
                    width: (tiles.width - tiles.spacing) / 2
                    height: tileColumn.height + 24
                    radius: 16
                    color: "#ECFEFF"
                    border.width: 1
                    border.color: "#CFFAFE"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.caption + ": " + modelData.value
                    Column {
                        id: tileColumn
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.caption.toUpperCase()
                            color: "#0891B2"
                            font.family: card.fontFamily
                            font.pixelSize: 12
                            font.bold: true
                            font.letterSpacing: 0.6
                        }
                        Text {
                            objectName: modelData.name + "Value"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.value
                            color: "#155E75"
                            font.family: card.fontFamily
                            font.pixelSize: 24
                            font.weight: Font.Black
                        }
                    }
                }
            }
        }

        Row {
            id: buttons
            width: parent.width
            spacing: 12
            UnderwaterButton {
                objectName: "seaPlayAgain"
                width: (buttons.width - buttons.spacing) / 2
                label: "Play Again"
                fontFamily: card.fontFamily
                fill: "#06B6D4"
                borderColor: "#06B6D4"
                textColor: "white"
                onActivated: card.playAgain()
            }
            UnderwaterButton {
                objectName: "seaSettings"
                width: (buttons.width - buttons.spacing) / 2
                label: "Settings"
                fontFamily: card.fontFamily
                fill: "white"
                borderColor: "#A5F3FC"
                textColor: "#0E7490"
                onActivated: card.settings()
            }
        }
    }
}
