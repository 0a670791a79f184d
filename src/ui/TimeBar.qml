import QtQuick
import Tavimora.Common

// The thin bar of a round's time left: filled to `percent` of its width, in the
// colour of the model's `level` (TimeLevel.Normal, Low, Critical). Width changes
// run linearly over a second, as the clock ticks. The model rounds the
// percentage and decides the level; the bar only draws them.
//
//   TimeBar { width: parent.width; percent: game.timeBarPercent; level: game.timeLevel }
//   TimeBar { height: 4; running: playing; normalColor: BirdPalette.sky; trackColor: ... }
//   TimeBar { width: card.width; cardRadius: 16; animated: playing; ... }   // along a card's top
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
    // Off, a change of the fill shows at once.
    property bool animated: true
    // Laid along the top edge of a card with this corner radius: the track and
    // the fill are the card's own shape cut to the bar's height, so their ends
    // follow its rounded corners, and the fill's end is a round cap. The cut
    // layers clip at whole pixels, so the fill is kept to whole pixels too.
    property real cardRadius: 0
    readonly property bool onCardEdge: cardRadius > 0

    readonly property int clamped: Math.max(0, Math.min(100, percent))
    readonly property color fillColor: level === TimeLevel.Critical ? criticalColor
                                     : level === TimeLevel.Low ? lowColor : normalColor

    // Where the fill ends; changes run linearly over a second, as the clock ticks.
    readonly property real fillTarget: !running ? 0
                                     : onCardEdge ? Math.round(width * clamped / 100) : width * clamped / 100
    property real shown: fillTarget
    Behavior on shown {
        enabled: bar.animated
        NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear }
    }

    implicitHeight: 6
    radius: onCardEdge ? 0 : height / 2
    color: onCardEdge ? "transparent" : trackColor
    clip: onCardEdge

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Time left"

    Rectangle {
        visible: bar.onCardEdge
        width: bar.width
        height: Math.max(bar.height, 2 * bar.cardRadius)
        radius: bar.cardRadius
        color: bar.trackColor
    }
    Rectangle {
        id: fill
        objectName: "timeBarFill"
        height: parent.height
        radius: parent.radius
        width: bar.shown
        visible: !bar.onCardEdge && (!bar.hideEmpty || width > 0.5)
        color: bar.fillColor
    }
    Item {
        visible: bar.onCardEdge
        width: Math.max(0, bar.shown - bar.height / 2)
        height: bar.height
        clip: true
        Rectangle {
            width: bar.width
            height: Math.max(bar.height, 2 * bar.cardRadius)
            radius: bar.cardRadius
            color: bar.fillColor
        }
    }
    Rectangle {
        // The fill's round end, until it meets the card's corner.
        objectName: "timeBarCap"
        visible: bar.onCardEdge && bar.shown >= bar.height && bar.shown < bar.width - bar.cardRadius
        x: bar.shown - bar.height
        width: bar.height
        height: bar.height
        radius: bar.height / 2
        color: bar.fillColor
    }
}
