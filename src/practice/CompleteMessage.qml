import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// "Well done! Press [Enter] or [Esc] for next exercise." on a green strip.
Rectangle {
    id: message
    property string ending: "for next exercise."
    // In place of the keys to press, for a card that Enter does not move on.
    property string plainText: ""

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 20
    radius: 10
    color: PracticePalette.doneTile
    Accessible.role: Accessible.AlertMessage
    Accessible.name: plainText !== "" ? plainText : "Well done! Press Enter or Esc " + ending

    component Words: Text {
        font.family: Theme.uiFont
        font.pixelSize: Theme.fontSizeNote
        font.weight: Font.DemiBold
        color: PracticePalette.doneText
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Shape {
            width: 16; height: 16
            anchors.verticalCenter: parent.verticalCenter
            IconStroke {
                strokeColor: PracticePalette.doneText
                startX: 3; startY: 8.5
                PathLine { x: 6.5; y: 12 }
                PathLine { x: 13; y: 4.5 }
            }
        }
        Words {
            visible: message.plainText !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: message.plainText
        }
        Row {
            visible: message.plainText === ""
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Words { text: "Well done! Press"; anchors.verticalCenter: parent.verticalCenter }
            DoneKeyCap { text: "Enter"; anchors.verticalCenter: parent.verticalCenter }
            Words { text: "or"; anchors.verticalCenter: parent.verticalCenter }
            DoneKeyCap { text: "Esc"; anchors.verticalCenter: parent.verticalCenter }
            Words { text: message.ending; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
