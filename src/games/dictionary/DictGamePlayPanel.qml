import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// A round under way: the status panel, the word card, and how to skip a word.
Column {
    id: play
    required property DictionaryGame game
    required property bool narrow

    objectName: "playScreen"
    spacing: 16

    DictGameStatusPanel {
        width: parent.width
        game: play.game
        narrow: play.narrow
    }

    DictGameWordCard {
        width: parent.width
        game: play.game
        narrow: play.narrow
    }

    // How to skip.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: "Press Esc to skip this word"
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Press "
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textSurface400
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: escText.implicitWidth + 10
            height: escText.implicitHeight + 4
            radius: 4
            color: Theme.bgSurface100
            border.width: 1
            border.color: Theme.borderSurface300
            Text {
                id: escText
                anchors.centerIn: parent
                text: "Esc"
                font.family: Theme.monoFont
                font.pixelSize: Theme.fontSizeCaption
                color: Theme.textSurface600
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: " to skip this word"
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textSurface400
        }
    }
}
