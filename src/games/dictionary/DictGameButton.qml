import QtQuick
import Tavimora.Ui

// The game's buttons: "primary" (white on the blue gradient), "secondary" (grey
// face) and "start" (the menu's large start button with a play triangle).
Item {
    id: button
    property string text
    property string kind: "primary"
    signal activated()

    readonly property bool start: kind === "start"
    readonly property bool primary: kind !== "secondary"
    readonly property bool hovered: hover.hovered

    implicitWidth: row.implicitWidth + 36
    implicitHeight: start ? Math.max(54, row.implicitHeight + 28) : Math.max(40, row.implicitHeight + 16)

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    // Rises under the pointer; the shadow stays on the ground.
    readonly property real lift: !hovered ? 0 : (start ? 2 : 1)

    // Soft blue shadow, as stacked translucent layers.
    Repeater {
        model: button.primary ? 3 : 0
        Rectangle {
            x: -index - 1
            y: button.lift === 0 ? 2 + index : 3 + 2 * index
            width: button.width + 2 * (index + 1)
            height: button.height
            radius: face.radius + index + 1
            color: Qt.rgba(Theme.brand700.r, Theme.brand700.g, Theme.brand700.b, button.hovered ? 0.10 : 0.07)
        }
    }

    Rectangle {
        id: face
        width: parent.width
        height: parent.height
        y: -button.lift
        radius: button.start ? 16 : 10
        border.width: button.activeFocus ? 2 : (button.primary ? 0 : 1)
        border.color: button.activeFocus ? Theme.brand700 : (Theme.dark ? Theme.borderSoft : "transparent")
        color: button.hovered ? Theme.bgSurface100Hover : Theme.bgSurface50
        gradient: button.primary ? blue : null
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }

        Gradient {
            id: blue
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: button.hovered && !button.start ? DictGamePalette.buttonHoverFrom : Theme.brand700 }
            GradientStop { position: 1; color: button.hovered && !button.start ? Theme.brand600 : Theme.brand500 }
        }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            DictGameIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.start
                kind: "play"
                size: 20
                color: DictGamePalette.onColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font.family: Theme.karenFont
                font.pixelSize: button.start ? 17 : 14
                font.weight: button.start ? Font.Bold : Font.DemiBold
                color: button.primary ? DictGamePalette.onColor : Theme.textSurface600
            }
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
