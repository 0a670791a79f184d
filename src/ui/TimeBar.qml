import QtQuick

// The thin bar under a game's figures: filled to `percent` of its width, in the
// screen's main colour above 30, amber above 10 and red at or below 10. Width
// changes run linearly over a second, as the clock ticks. The model rounds the
// percentage; the bar only draws it.
Rectangle {
    id: bar
    property int percent: 0
    property color mainColor: "#5c7cfa"
    property color warnColor: "#fbbf24"
    property color dangerColor: "#ef4444"
    property color trackColor: "#f1f5f9"

    readonly property int clamped: Math.max(0, Math.min(100, percent))
    readonly property color fillColor: clamped > 30 ? mainColor : (clamped > 10 ? warnColor : dangerColor)

    implicitHeight: 6
    radius: height / 2
    color: trackColor

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Time left"
    Accessible.description: clamped + "%"

    Rectangle {
        objectName: "timeBarFill"
        height: parent.height
        radius: parent.radius
        width: parent.width * bar.clamped / 100
        color: bar.fillColor
        Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
    }
}
