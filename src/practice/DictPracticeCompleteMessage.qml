import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// "Well done! Press [Enter] or [Esc] for next word.", in the word card's small
// print.
Rectangle {
    objectName: "completeMessage"
    height: completeRow.implicitHeight + 10
    radius: 10
    color: PracticePalette.doneTile
    Accessible.role: Accessible.AlertMessage
    Accessible.name: "Well done! Press Enter or Esc for next word."

    component KeyCap: DoneKeyCap {
        compact: true
        anchors.verticalCenter: parent.verticalCenter
    }
    component Words: Text {
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.uiFont
        font.pixelSize: Theme.fontSizeTiny
        font.weight: Font.DemiBold
        color: PracticePalette.doneText
    }

    Row {
        id: completeRow
        anchors.centerIn: parent
        spacing: 4
        DictIcon { name: "check"; color: PracticePalette.doneText; size: 11; anchors.verticalCenter: parent.verticalCenter }
        Words { text: "Well done! Press" }
        KeyCap { text: "Enter" }
        Words { text: "or" }
        KeyCap { text: "Esc" }
        Words { text: "for next word." }
    }
}
