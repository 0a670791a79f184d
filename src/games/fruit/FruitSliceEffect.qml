pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Ui

// A slice: the text swells and fades in 500 ms while six sparks fly out from
// its lower left corner. The model removes it after 600 ms.
Item {
    id: effect
    required property string character

    width: label.implicitWidth
    height: 36
    transformOrigin: Item.Center
    scale: 0.8
    Accessible.role: Accessible.StaticText
    Accessible.name: character

    // CSS's ease-out, per half of the animation.
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]

    Text {
        // The soft drop shadow.
        x: 0
        y: 2
        text: effect.character
        color: FruitPalette.sliceShade
        font: label.font
        lineHeightMode: Text.FixedHeight
        lineHeight: 36
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        id: label
        text: effect.character
        color: FruitPalette.sliceStreak
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeDisplay
        font.bold: true
        lineHeightMode: Text.FixedHeight
        lineHeight: 36
        verticalAlignment: Text.AlignVCenter
    }

    Repeater {
        model: [[36, 0], [22, 30], [-22, 30], [-36, 0], [-22, -30], [22, -30]]
        Rectangle {
            id: spark
            required property var modelData
            x: -3
            y: effect.height - 3
            width: 6
            height: 6
            radius: 3
            color: FruitPalette.sliceStreak
            transform: Translate { id: flight }
            ParallelAnimation {
                running: true
                NumberAnimation { target: flight; property: "x"; from: 0; to: spark.modelData[0]; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
                NumberAnimation { target: flight; property: "y"; from: 0; to: spark.modelData[1]; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
                NumberAnimation { target: spark; property: "scale"; from: 1; to: 0; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
                NumberAnimation { target: spark; property: "opacity"; from: 1; to: 0; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
            }
        }
    }

    ParallelAnimation {
        running: true
        SequentialAnimation {
            NumberAnimation { target: effect; property: "scale"; from: 0.8; to: 1.2; duration: 250; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
            NumberAnimation { target: effect; property: "scale"; from: 1.2; to: 1.5; duration: 250; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
        }
        SequentialAnimation {
            NumberAnimation { target: effect; property: "opacity"; from: 1; to: 0.8; duration: 250; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
            NumberAnimation { target: effect; property: "opacity"; from: 0.8; to: 0; duration: 250; easing.type: Easing.BezierSpline; easing.bezierCurve: effect.easeOut }
        }
    }
}
