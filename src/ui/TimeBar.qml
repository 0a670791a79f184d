import QtQuick
import Tavimora.Common

// The thin bar of a round's time left: filled to `percent` of its width, in the
// colour of the model's `level` (TimeLevel.Normal, Low, Critical). Width changes
// run linearly over a second, as the clock ticks. The model rounds the
// percentage and decides the level; the bar only draws them.
//
//   TimeBar { width: parent.width; percent: game.timeBarPercent; level: game.timeLevel }
//   TimeBar { height: 4; running: playing; normalColor: BirdPalette.sky; trackColor: ... }
Rectangle {
    id: bar
    property int percent: 0
    property int level: TimeLevel.Normal
    // Not running, the bar shows empty (the menu and result keep no clock).
    property bool running: true
    // Hides a fill too thin to show as more than a speck of its rounded end.
    property bool hideEmpty: false
    property color normalColor: Theme.timeNormal
    property color lowColor: Theme.timeLow
    property color criticalColor: Theme.timeCritical
    property color trackColor: Theme.bgSurface100
    property alias fillObjectName: fill.objectName

    readonly property int clamped: Math.max(0, Math.min(100, percent))
    readonly property color fillColor: level === TimeLevel.Critical ? criticalColor
                                     : level === TimeLevel.Low ? lowColor : normalColor

    implicitHeight: 6
    radius: height / 2
    color: trackColor

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Time left"

    Rectangle {
        id: fill
        objectName: "timeBarFill"
        height: parent.height
        radius: parent.radius
        width: bar.running ? parent.width * bar.clamped / 100 : 0
        visible: !bar.hideEmpty || width > 0.5
        color: bar.fillColor
        Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
    }
}
