import QtQuick
import Tavimora.Ui

// "3x COMBO!" in an amber pill that bounces once a second: raised by a quarter
// of its height at the ends of the period, at rest in the middle.
Item {
    id: badge
    property int combo

    width: pill.width
    height: pill.height
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    // The large shadow, as translucent layers below the pill.
    Rectangle {
        x: 2; y: 8
        width: pill.width - 4; height: pill.height
        radius: height / 2
        color: FruitPalette.comboShadowWide
    }
    Rectangle {
        x: 0; y: 4
        width: pill.width; height: pill.height
        radius: height / 2
        color: FruitPalette.comboShadowTight
    }
    Rectangle {
        id: pill
        width: label.implicitWidth + 32
        height: label.implicitHeight + 12
        radius: height / 2
        color: FruitPalette.comboBadge
        Text {
            id: label
            anchors.centerIn: parent
            text: badge.combo + "x COMBO!"
            color: FruitPalette.inkOnColour
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeBody
            font.bold: true
        }
    }

    transform: Translate { id: lift; y: -badge.height / 4 }
    SequentialAnimation {
        running: badge.visible
        loops: Animation.Infinite
        NumberAnimation { target: lift; property: "y"; from: -badge.height / 4; to: 0; duration: 500; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.8, 0, 1, 1, 1, 1] }
        NumberAnimation { target: lift; property: "y"; from: 0; to: -badge.height / 4; duration: 500; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.2, 1, 1, 1] }
    }
}
