pragma ComponentBehavior: Bound
import QtQuick

// The result of an arena game (birds, sea animals): title, a line under it,
// the best line from the progress store, a grid of figures and the Play Again
// and Settings buttons, in the game's own artwork colours.
//
//   ResultCard {
//       title: game.resultTitle; subtitle: "Your bird typing result"
//       titleObjectName: "birdResultTitle"
//       tiles: [ { caption: "Score", value: String(game.score), name: "resultScore" }, ... ]
//       frameColor: BirdPalette.resultFrame; ...       // the game's colours
//       onPlayAgain: screen.startGame(); onSettings: game.showMenu()
//   }
//
// Each tile is named by its `name`, its figure by `name + "Value"`.
Rectangle {
    id: card

    property string title
    property string subtitle
    property string titleObjectName
    // The round's best from the progress store; the line is left out while empty.
    property string bestLine
    // { caption, value, name } each, two a row.
    property var tiles: []
    property string playAgainObjectName: "playAgainButton"
    property string settingsObjectName: "settingsButton"
    property string fontFamily: Theme.karenFont

    property color frameColor
    property color titleColor
    property color textColor
    property color tileColor
    property color tileBorderColor
    property color tileCaptionColor
    property color tileValueColor
    property color playAgainColor
    property color buttonBorderColor
    property color buttonFocusColor
    property color settingsTextColor

    signal playAgain()
    signal settings()

    implicitHeight: column.height + 64
    radius: 24
    color: "white"
    border.width: 2
    border.color: frameColor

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
                objectName: card.titleObjectName
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.title
                color: card.titleColor
                font.family: card.fontFamily
                font.pixelSize: Theme.fontSizeDisplay
                font.weight: Font.Black
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.subtitle
                color: card.textColor
                font.family: card.fontFamily
                font.pixelSize: Theme.fontSizeBody
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "bestLine"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: card.bestLine
                color: card.textColor
                font.family: card.fontFamily
                font.pixelSize: Theme.fontSizeBody
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Grid {
            id: tileGrid
            width: parent.width
            columns: 2
            spacing: 12
            Repeater {
                model: card.tiles
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    objectName: modelData.name
                    width: (tileGrid.width - tileGrid.spacing) / 2
                    height: tileColumn.height + 24
                    radius: 16
                    color: card.tileColor
                    border.width: 1
                    border.color: card.tileBorderColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.caption + ": " + modelData.value
                    Column {
                        id: tileColumn
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tile.modelData.caption.toUpperCase()
                            color: card.tileCaptionColor
                            font.family: card.fontFamily
                            font.pixelSize: Theme.fontSizeSmall
                            font.bold: true
                            font.letterSpacing: 0.6
                        }
                        Text {
                            objectName: tile.modelData.name + "Value"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tile.modelData.value
                            color: card.tileValueColor
                            font.family: card.fontFamily
                            font.pixelSize: Theme.fontSizeStat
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
            GameButton {
                objectName: card.playAgainObjectName
                width: (buttons.width - buttons.spacing) / 2
                variant: GameButton.Outline
                text: "Play Again"
                fontFamily: card.fontFamily
                fill: card.playAgainColor
                borderColor: card.playAgainColor
                focusBorderColor: card.buttonFocusColor
                textColor: "white"
                onClicked: card.playAgain()
            }
            GameButton {
                objectName: card.settingsObjectName
                width: (buttons.width - buttons.spacing) / 2
                variant: GameButton.Outline
                text: "Settings"
                fontFamily: card.fontFamily
                fill: "white"
                borderColor: card.buttonBorderColor
                focusBorderColor: card.buttonFocusColor
                textColor: card.settingsTextColor
                onClicked: card.settings()
            }
        }
    }
}
