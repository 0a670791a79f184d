import QtQuick

// A ChoiceButton's emoji over its label; the chosen one wears its hue's
// gradient and rises with a tinted shadow.
Item {
    id: face
    required property ChoiceButtonBase button
    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    transform: Translate {
        y: face.button.selected || face.button.pointed ? -2 : 0
        Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
    }
    Rectangle {
        visible: face.button.selected || face.button.pointed
        anchors { fill: tileRect; topMargin: 3; bottomMargin: -4; leftMargin: 1; rightMargin: 1 }
        radius: 13
        color: face.button.selected ? "#40" + face.button.gradientStops[0].substring(1) : Theme.choiceTileShadow
    }
    Rectangle {
        id: tileRect
        anchors.fill: parent
        radius: 12
        border.width: 2
        border.color: face.button.selected ? "transparent"
                                           : (face.button.activeFocus ? Theme.brand600 : (face.button.pointed ? Theme.choiceTileBorderHover : Theme.choiceTileBorder))
        color: face.button.pointed ? Theme.choiceTileBgHover : Theme.choiceTileBg
        Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }
    }
    Rectangle {
        anchors.fill: parent
        visible: face.button.selected
        radius: 12
        border.width: face.button.activeFocus ? 2 : 0
        border.color: Theme.choiceTileSelectedRing
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: face.button.gradientStops[0] }
            GradientStop { position: 1; color: face.button.gradientStops[1] }
        }
    }
    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: 30
            radius: 9
            color: face.button.selected ? Theme.choiceTileEmojiBgSelected : Theme.choiceTileEmojiBg
            Text {
                anchors.centerIn: parent
                text: face.button.emoji
                font.family: Theme.emojiFont
                font.pixelSize: Theme.fontSizeLead
                Accessible.ignored: true
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: face.button.text
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.DemiBold
            color: face.button.selected ? Theme.choiceTileTextSelected : Theme.choiceTileText
            Accessible.ignored: true
        }
    }
}
