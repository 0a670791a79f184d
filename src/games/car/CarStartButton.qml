import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// The big yellow "Start Race" button with its breathing yellow glow.
Item {
    id: button
    property bool narrow: false
    signal activated()

    implicitHeight: narrow ? 52 : 60
    readonly property bool hovered: hover.hovered

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Start Race"
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    transform: [
        Scale {
            origin.x: button.width / 2
            origin.y: button.height / 2
            xScale: button.hovered ? 1.01 : 1
            yScale: xScale
            Behavior on xScale { NumberAnimation { duration: 150 * Theme.durationScale } }
        },
        Translate {
            y: button.hovered ? -3 : 0
            Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
        }
    ]

    // The glow swells and settles every 1.8 s for as long as the menu shows.
    Rectangle {
        id: glow
        property real spread: 4
        anchors { fill: face; margins: -spread; topMargin: -spread + 4; bottomMargin: -spread - 4 }
        radius: 18 + spread
        color: Qt.rgba(250 / 255, 176 / 255, 5 / 255, 0.22)
        SequentialAnimation on spread {
            loops: Animation.Infinite
            NumberAnimation { from: 3; to: 9; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: 9; to: 3; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    Rectangle {
        anchors { fill: face; topMargin: 2; bottomMargin: -3 }
        radius: 19
        color: Qt.rgba(245 / 255, 159 / 255, 0, 0.25)
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 18
        border.width: 2
        border.color: button.activeFocus ? Theme.brand600 : "#f59f00"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#ffe066" }
            GradientStop { position: 0.45; color: "#ffd43b" }
            GradientStop { position: 1; color: "#fcc419" }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2B50"
            font.family: Theme.emojiFont
            font.pixelSize: button.narrow ? 16 : 19
        }
        Shape {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 16
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#4f3200"
                startX: 1; startY: 1
                PathLine { x: 13; y: 8 }
                PathLine { x: 1; y: 15 }
                PathLine { x: 1; y: 1 }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Start Race"
            font.family: Theme.karenFont
            font.pixelSize: button.narrow ? 16 : 19
            font.bold: true
            color: "#4f3200"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\uD83C\uDFC1"
            font.family: Theme.emojiFont
            font.pixelSize: button.narrow ? 16 : 19
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
