import QtQuick
import Tavimora.Games.Car
import Tavimora.Ui

// The 3-2-1 before the race: the figure pops in once as the panel appears.
Item {
    id: countdown
    required property CarGame game
    property bool narrow: false

    NumberAnimation on opacity { from: 0; to: 1; duration: 200 * Theme.durationScale }

    Column {
        anchors.centerIn: parent
        spacing: 8
        Text {
            id: figure
            objectName: "countdownFigure"
            anchors.horizontalCenter: parent.horizontalCenter
            text: countdown.game.count > 0 ? countdown.game.count : "GO!"
            font.family: Theme.karenFont
            font.pixelSize: countdown.narrow ? CarPalette.countdownSizeNarrow : CarPalette.countdownSize
            font.weight: Font.Black
            color: Theme.textHeading
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            scale: 0.5
            opacity: 0
            SequentialAnimation {
                running: true
                ParallelAnimation {
                    NumberAnimation { target: figure; property: "scale"; from: 0.5; to: 1.15; duration: 480 * Theme.durationScale; easing.type: Easing.OutQuad }
                    NumberAnimation { target: figure; property: "opacity"; from: 0; to: 1; duration: 480 * Theme.durationScale }
                }
                NumberAnimation { target: figure; property: "scale"; to: 1; duration: 320 * Theme.durationScale; easing.type: Easing.InOutQuad }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Get ready to type..."
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeLead
            font.weight: Font.Medium
            color: Theme.surface400
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
