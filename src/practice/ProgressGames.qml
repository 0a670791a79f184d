pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// One board per game played: its best result and its last rounds.
Flow {
    id: games
    required property ProgressOverview overview

    spacing: 14
    Repeater {
        model: games.overview.games
        Rectangle {
            id: board
            required property var modelData
            width: (games.width - 14) / 2
            height: boardColumn.implicitHeight + 24
            radius: 12
            color: Theme.cardBg
            border.width: 1
            border.color: Theme.borderSoft
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.title + ", " + modelData.best + ". "
                             + modelData.rounds.join(". ")
            Column {
                id: boardColumn
                x: 14; y: 12
                width: parent.width - 28
                spacing: 4
                Row {
                    width: parent.width
                    Text {
                        width: parent.width - bestText.width
                        elide: Text.ElideRight
                        text: board.modelData.title
                        font.family: Theme.uiFont
                        font.pixelSize: Theme.fontSizeBody
                        font.weight: Font.Bold
                        color: Theme.textHeading
                        Accessible.ignored: true
                    }
                    Text {
                        id: bestText
                        text: board.modelData.best
                        font.family: Theme.uiFont
                        font.pixelSize: Theme.fontSizeBody
                        font.weight: Font.Bold
                        color: Theme.brand600
                        Accessible.ignored: true
                    }
                }
                Repeater {
                    model: board.modelData.rounds
                    Text {
                        required property string modelData
                        text: modelData
                        font.family: Theme.uiFont
                        font.pixelSize: Theme.fontSizeSmall
                        color: Theme.textMuted
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
