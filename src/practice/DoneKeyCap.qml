import QtQuick
import Tavimora.Ui

// A key named in a done message ("Press [Enter] or [Esc]"): the key's name in
// a bordered cap on the message's green. `compact` for the word card's small
// print.
Rectangle {
    id: cap

    property alias text: capText.text
    property bool compact: false

    implicitWidth: capText.implicitWidth + (compact ? 8 : 10)
    implicitHeight: capText.implicitHeight + (compact ? 2 : 4)
    radius: compact ? 3 : 4
    color: PracticePalette.doneTile
    border.width: 1
    border.color: PracticePalette.doneKeyBorder

    Text {
        id: capText
        anchors.centerIn: parent
        font.family: Theme.monoFont
        font.pixelSize: cap.compact ? Theme.fontSizeTiny : Theme.fontSizeCaption
        color: PracticePalette.doneKeyText
    }
}
