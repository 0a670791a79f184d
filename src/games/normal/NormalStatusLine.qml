import QtQuick
import Tavimora.Ui

// The line under the top bar: what to do now, with a pulsing dot while a round
// runs and a tick once it has finished.
Row {
    id: status
    required property bool running
    required property bool finished
    height: 20
    spacing: 8
    readonly property string message: status.running ? "Type the highlighted text as fast as possible."
                                                     : status.finished ? "Round finished! Check your results above."
                                                     : "Press Start Game to begin a 60-second challenge."
    readonly property color ink: status.running ? NormalPalette.accent : status.finished ? NormalPalette.success : NormalPalette.quiet
    Accessible.role: Accessible.StaticText
    Accessible.name: message

    Rectangle {
        id: statusDot
        anchors.verticalCenter: parent.verticalCenter
        visible: status.running
        width: 6
        height: 6
        radius: 3
        color: NormalPalette.accent
    }
    NormalPulse { target: statusDot }
    NormalIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: status.finished
        kind: "check"
        size: 16
        strokeWidth: 2.5
        color: NormalPalette.success
    }
    Text {
        objectName: "statusText"
        anchors.verticalCenter: parent.verticalCenter
        text: status.message
        font.family: Theme.uiFont
        font.pixelSize: Theme.fontSizeBody
        font.weight: Font.Medium
        color: status.ink
    }
}
