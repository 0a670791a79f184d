import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// The word card: the English hint, the word's cells, what has been typed and
// how far; green for the moment a word is done, red and shaking on a wrong key.
// The streak badge is pinned to its corner.
Item {
    id: card
    required property DictionaryGame game
    required property bool narrow

    height: wordCard.height

    Rectangle {
        id: wordCard
        objectName: "wordCard"
        width: parent.width
        // With an empty pool there is no word and the card stays empty.
        height: card.game.hasWord ? cardColumn.implicitHeight + 64 : 120
        radius: 20
        border.width: 2
        border.color: card.game.cardState === DictionaryGame.Correct ? Theme.green
                    : (card.game.cardState === DictionaryGame.Error ? Theme.red : Theme.borderSoft)
        color: card.game.cardState === DictionaryGame.Correct ? DictGamePalette.successTile : Theme.cardBg
        Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }
        Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }

        transform: WrongKeyShake { id: shake }
        Connections {
            target: card.game
            function onCardTurnedRed() { shake.start() }
        }

        Column {
            id: cardColumn
            x: 24
            y: 32
            width: parent.width - 48
            visible: card.game.hasWord

            // The English hint.
            Item {
                width: parent.width
                height: meaningBox.height + 20
                visible: card.game.showMeaning && card.game.meaning.length > 0
                Rectangle {
                    id: meaningBox
                    objectName: "meaningBox"
                    width: parent.width
                    height: meaningRow.implicitHeight + 20
                    radius: 10
                    border.width: 1
                    border.color: DictGamePalette.hintBorder
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: DictGamePalette.hintFrom }
                        GradientStop { position: 1; color: DictGamePalette.hintTo }
                    }
                    Row {
                        id: meaningRow
                        x: 14
                        y: 10
                        width: parent.width - 28
                        spacing: 8
                        DictGameIcon {
                            y: 2
                            kind: "info"
                            size: 14
                            color: Theme.brand700
                        }
                        Text {
                            objectName: "meaningText"
                            width: parent.width - 22
                            wrapMode: Text.Wrap
                            text: card.game.meaning
                            font.family: Theme.karenFont
                            font.pixelSize: Theme.fontSizeNote
                            color: DictGamePalette.hintText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Meaning: " + text
                        }
                    }
                }
            }

            DictGameWordCells {
                objectName: "wordCells"
                width: parent.width
                height: implicitHeight
                cells: card.game.wordCells
                current: card.game.currentCell
                pixelSize: card.narrow ? DictGamePalette.wordSizeNarrow : DictGamePalette.wordSize
                Accessible.role: Accessible.StaticText
                Accessible.name: card.game.word
            }

            Item { width: 1; height: 8 }
            Item {
                width: parent.width
                height: Math.max(32, typedText.implicitHeight)
                Text {
                    id: typedText
                    objectName: "typedText"
                    anchors.centerIn: parent
                    text: card.game.typed.length > 0 ? card.game.typed : "Type the word..."
                    font.family: Theme.karenFont
                    font.pixelSize: Theme.fontSizeHeadline
                    font.weight: Font.DemiBold
                    color: card.game.typed.length > 0 ? Theme.textPrimary : Theme.textSurface300
                    Accessible.role: Accessible.StaticText
                    Accessible.name: card.game.typed.length > 0 ? "Typed: " + card.game.typed : text
                }
            }

            Item { width: 1; height: 8 }
            Rectangle {
                width: parent.width
                height: 4
                radius: 2
                color: Theme.cardBgSoft
                Accessible.role: Accessible.ProgressBar
                Accessible.name: "Word progress: " + card.game.wordProgress + "%"
                Rectangle {
                    objectName: "wordProgressFill"
                    height: parent.height
                    radius: 2
                    width: parent.width * card.game.wordProgress / 100
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.brand700 }
                        GradientStop { position: 1; color: Theme.brand500 }
                    }
                    Behavior on width { NumberAnimation { duration: 150 * Theme.durationScale } }
                }
            }

            Text {
                objectName: "wrongKeyMessage"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.game.wrongKey
                topPadding: 8
                text: "Wrong key - try again"
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeNote
                font.weight: Font.DemiBold
                color: Theme.red
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    StreakBadge {
        anchors { top: wordCard.top; topMargin: -8; right: wordCard.right; rightMargin: -8 }
        z: 2
        streak: card.game.streak
        hot: card.game.streakHot
    }
}
