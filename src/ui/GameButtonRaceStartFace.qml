import QtQuick

// The race menu's big yellow start with its breathing glow.
Item {
    id: face
    required property GameButtonBase button
    implicitWidth: row.implicitWidth + 36
    implicitHeight: button.compact ? 52 : 60
    transform: [
        Scale {
            origin.x: face.button.width / 2
            origin.y: face.button.height / 2
            xScale: face.button.pointed ? 1.01 : 1
            yScale: xScale
            Behavior on xScale { NumberAnimation { duration: 150 * Theme.durationScale } }
        },
        Translate {
            y: face.button.pointed ? -3 : 0
            Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
        }
    ]
    // The glow swells and settles every 1.8 s for as long as it shows.
    Rectangle {
        id: glow
        property real spread: 4
        anchors { fill: faceRect; margins: -spread; topMargin: -spread + 4; bottomMargin: -spread - 4 }
        radius: 18 + spread
        color: Theme.startButtonHalo
        SequentialAnimation {
            running: true
            loops: Animation.Infinite
            NumberAnimation { target: glow; property: "spread"; from: 3; to: 9; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { target: glow; property: "spread"; from: 9; to: 3; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    Rectangle {
        anchors { fill: faceRect; topMargin: 2; bottomMargin: -3 }
        radius: 19
        color: Theme.startButtonShadow
    }
    Rectangle {
        id: faceRect
        anchors.fill: parent
        radius: 18
        border.width: 2
        border.color: face.button.activeFocus ? Theme.brand600 : Theme.startButtonBorder
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.startButtonGradientFrom }
            GradientStop { position: 0.45; color: Theme.startButtonGradientMid }
            GradientStop { position: 1; color: Theme.startButtonGradientTo }
        }
    }
    GameButtonLabel {
        id: row
        button: face.button
        anchors.centerIn: parent
        spacing: 10
        weight: Font.Bold
        color: Theme.startButtonText
    }
}
