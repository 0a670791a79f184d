import QtQuick
import Tavimora.Ui

// A menu card: optional header (an outline icon in a small round badge, then the
// title in small capitals) over the card's own content.
SharedCard {
    id: card
    property string title
    property string icon
    default property alias body: content.data

    implicitHeight: column.implicitHeight + 28

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10

        Row {
            visible: card.title.length > 0
            spacing: 8
            Rectangle {
                width: 30
                height: 30
                radius: 15
                color: Theme.cardBg
                border.width: 1
                border.color: Theme.borderSoft
                anchors.verticalCenter: parent.verticalCenter
                DictGameIcon {
                    anchors.centerIn: parent
                    kind: card.icon
                    size: 20
                    strokeWidth: 1.8
                    color: Theme.brand700
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: card.title.toUpperCase()
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeNote
                font.bold: true
                font.letterSpacing: 0.78
                color: Theme.textMuted
                Accessible.role: Accessible.Heading
                Accessible.name: card.title
            }
        }
        Item {
            id: content
            width: parent.width
            height: childrenRect.height
        }
    }
}
