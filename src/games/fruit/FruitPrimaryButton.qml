import QtQuick
import Tavimora.Ui

// The shared primary button: white text on the brand gradient with a soft blue
// shadow; it rises a pixel under the pointer. Optionally a play triangle first.
Item {
    id: button
    property string text
    property bool playIcon: false
    signal activated()

    implicitHeight: 40
    implicitWidth: row.implicitWidth + 36
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    readonly property bool raised: hover.hovered && !tap.pressed

    // Shadow: 0 2px 8px at 25 %, 0 4px 12px at 35 % raised, 0 1px 4px pressed.
    Rectangle {
        x: -2
        y: face.y + (tap.pressed ? 1 : (button.raised ? 4 : 2))
        width: parent.width + 4
        height: parent.height
        radius: 12
        color: Qt.rgba(66 / 255, 99 / 255, 235 / 255, tap.pressed ? 0.10 : (button.raised ? 0.16 : 0.12))
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }
    }
    Rectangle {
        x: 0
        y: face.y + (tap.pressed ? 0.5 : (button.raised ? 2 : 1))
        width: parent.width
        height: parent.height
        radius: 11
        color: Qt.rgba(66 / 255, 99 / 255, 235 / 255, tap.pressed ? 0.10 : (button.raised ? 0.19 : 0.13))
    }
    Rectangle {
        id: face
        width: parent.width
        height: parent.height
        y: button.raised ? -1 : 0
        radius: 10
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: button.raised ? Theme.brandDeep : Theme.brand700 }
            GradientStop { position: 1; color: button.raised ? Theme.brand600 : Theme.brand500 }
        }
        border.width: button.activeFocus ? 2 : 0
        border.color: Qt.rgba(1, 1, 1, 0.7)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Item {
                // The play triangle: the right half of a square turned by 45°,
                // which keeps the renderer's smooth edges.
                visible: button.playIcon
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                Item {
                    x: 4
                    y: 2
                    width: 6
                    height: 12
                    clip: true
                    Rectangle {
                        width: 8.49
                        height: 8.49
                        x: -width / 2
                        y: 6 - height / 2
                        rotation: 45
                        antialiasing: true
                        radius: 1
                        color: "white"
                    }
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: "white"
                font.family: Theme.karenFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: button.activated() }
}
