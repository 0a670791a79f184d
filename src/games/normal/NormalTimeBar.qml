import QtQuick
import Tavimora.Ui

// The round's time left as a thin bar: blue, then amber, then red.
Rectangle {
    id: bar
    property int percent: 0
    property string tone: "normal"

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
        color: bar.tone === "normal" ? "#5c7cfa" : bar.tone === "warning" ? "#fbbf24" : "#ef4444"
        Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
    }
}
