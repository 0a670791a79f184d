import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// The word card: its header, the target panel, and the message for a word done
// or a wrong key. Green when done and red on a wrong key in the light theme;
// it shakes on a wrong key in both.
SharedCard {
    id: card
    required property DictionaryPractice practice
    required property bool wide

    objectName: "wordCard"
    height: cardColumn.implicitHeight + 2 * padding
    radius: 16
    readonly property real padding: card.wide ? 6 : 4
    // The dark face stays in every state; only the shake shows.
    color: Theme.dark ? Theme.sharedCardBg
                      : card.practice.complete ? PracticePalette.doneTile : PracticePalette.lightCard
    border.color: Theme.dark ? Theme.borderSurface200
                             : card.practice.complete ? Theme.green
                             : card.practice.wrongKey ? Theme.red : PracticePalette.lightCardBorder
    Accessible.role: Accessible.Grouping
    Accessible.name: "Target word " + card.practice.word
    Accessible.description: card.practice.placeDescription

    transform: WrongKeyShake { id: shake }
    Connections {
        target: card.practice
        function onWrongKeyEntered() { shake.start() }
    }

    Column {
        id: cardColumn
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 2

        // Header: pulsing dot, label, progress.
        Item {
            width: parent.width
            height: 18
            Rectangle {
                id: dot
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 6; height: 6; radius: 3
                color: Theme.brand500
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.7; duration: 1000; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 0.7; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
                }
            }
            Text {
                anchors { left: dot.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                text: "TARGET WORD"
                font.family: Theme.uiFont
                font.pixelSize: Theme.fontSizeTiny
                font.weight: Font.DemiBold
                font.letterSpacing: 0.72
                color: Theme.surface400
                Accessible.role: Accessible.StaticText
                Accessible.name: "Target Word"
            }
            Text {
                objectName: "percentText"
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                text: card.practice.progressPercent + "%"
                font.family: Theme.uiFont
                font.pixelSize: Theme.fontSizeTiny
                font.weight: Font.DemiBold
                color: Theme.surface400
                Accessible.role: Accessible.StaticText
                Accessible.name: "Progress " + text
            }
        }

        // The target panel.
        DictPracticeTargetPanel {
            width: parent.width
            practice: card.practice
            wide: card.wide
        }

        DictPracticeCompleteMessage {
            visible: card.practice.complete
            width: parent.width
        }

        Text {
            objectName: "wrongKeyMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: card.practice.wrongKey && !card.practice.complete
            text: "Wrong key - try again"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeNote
            font.weight: Font.DemiBold
            color: Theme.red
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
}
