import QtQuick
import Tavimora.Games.Normal
import Tavimora.Ui

// The round's time left as a thin bar: blue, then amber, then red.
Rectangle {
    id: bar
    property int percent: 0
    property int level: NormalGame.Normal

    implicitHeight: 6
    radius: height / 2
    color: Theme.bgSurface100

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Time left " + percent + "%"

    Rectangle {
        objectName: "normalTimeFill"
        height: parent.height
        radius: parent.radius
        width: parent.width * bar.percent / 100
        visible: width > 0.5
        color: NormalPalette.timeBarColors[bar.level]
        Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
    }
}
