import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// Under the typed line: the word's length and how much of it is typed.
Column {
    id: stats
    required property DictionaryPractice practice

    spacing: stats.practice.compact ? 6 : 8
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.borderSurface200
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Rectangle {
            objectName: "lengthBadge"
            width: lengthRow.implicitWidth + 16
            height: 24
            radius: 8
            color: PracticePalette.lengthBadge
            Accessible.role: Accessible.StaticText
            Accessible.name: lengthText.text
            Row {
                id: lengthRow
                anchors.centerIn: parent
                spacing: 5
                DictIcon { name: "clock"; color: PracticePalette.currentInk; size: 12; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    id: lengthText
                    objectName: "lengthText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: stats.practice.wordLength + " chars"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.DemiBold
                    color: PracticePalette.currentInk
                }
            }
        }
        Rectangle {
            id: prefixBadge
            objectName: "prefixBadge"
            width: prefixRow.implicitWidth + 16
            height: 24
            radius: 8
            color: stats.practice.complete ? PracticePalette.doneBadge : Theme.bgSurface100
            readonly property color ink: stats.practice.complete ? PracticePalette.doneInk : Theme.textSurface600
            Accessible.role: Accessible.StaticText
            Accessible.name: stats.practice.correctPrefixLength + " of " + stats.practice.wordLength + " typed"
            Row {
                id: prefixRow
                anchors.centerIn: parent
                spacing: 5
                DictIcon { name: "check"; color: prefixBadge.ink; size: 12; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "prefixText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: stats.practice.correctPrefixLength + " / " + stats.practice.wordLength
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.DemiBold
                    color: prefixBadge.ink
                }
            }
        }
    }
}
