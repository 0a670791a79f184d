import QtQuick
import Tavimora.Games.Strip

// One key of GameKeyboardStrip, placed on its row's equal columns. Only `look`
// changes while a game runs; the colours follow it over 150 ms.
Item {
    id: key

    required property string kind
    required property string keyText
    required property string legend
    required property string corner
    required property int row
    required property int column
    required property int columns
    required property int rowColumns
    required property string look

    property real areaWidth
    property var metrics
    property StripPalette colors
    property string fontFamily

    readonly property bool isSpaceRow: kind === "blank" || kind === "space"
    readonly property real columnWidth: (areaWidth - (rowColumns - 1) * metrics.keyGap) / rowColumns

    objectName: kind === "blank" ? "" : "stripKey-" + keyText + (keyText === "Shift" ? "-" + column : "")
    x: column * (columnWidth + metrics.keyGap)
    y: row * (metrics.keyHeight + metrics.rowGap) + (row === 4 ? 2 : 0)
    width: columns * columnWidth + (columns - 1) * metrics.keyGap
    height: metrics.keyHeight

    Accessible.ignored: true

    readonly property color borderColor: look === "hit" ? StripColors.hitBorder
                                         : look === "miss" ? StripColors.missBorder
                                         : look === "target" ? colors.targetBorder : colors.keyBorder
    readonly property color faceColor: look === "hit" ? StripColors.hitFace
                                       : look === "miss" ? StripColors.missFace
                                       : look === "target" ? colors.targetFace
                                       : kind === "blank" ? colors.blankFace
                                       : kind === "space" ? colors.spaceFace : colors.keyFace
    readonly property color textColor: look === "hit" ? StripColors.hitText
                                       : look === "miss" ? StripColors.missText
                                       : look === "target" ? colors.targetText
                                       : kind === "space" ? colors.spaceLabel : StripColors.legend

    readonly property int legendSize: kind === "character" ? metrics.legend
                                      : kind === "space" ? metrics.space : metrics.wide

    // cubic-bezier(0.4, 0, 0.2, 1)
    readonly property var curve: [0.4, 0, 0.2, 1, 1, 1]

    // Target ring, 2 px outside the face.
    Rectangle {
        x: -2; y: -2
        width: parent.width + 4; height: parent.height + 4
        radius: 14
        color: "transparent"
        border.width: 2
        border.color: key.colors.targetRing
        opacity: key.look === "target" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.BezierSpline; easing.bezierCurve: key.curve } }
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        border.width: 1
        border.color: key.borderColor
        color: key.faceColor
        clip: true
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.BezierSpline; easing.bezierCurve: key.curve } }
        Behavior on border.color { ColorAnimation { duration: 150; easing.type: Easing.BezierSpline; easing.bezierCurve: key.curve } }

        // Faint inner shadow along the bottom edge of a key in the normal look.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors.leftMargin: 6; anchors.rightMargin: 6; anchors.bottomMargin: 1
            height: 2
            color: StripColors.keyShadow
            opacity: key.look === "normal" && key.kind !== "space" && key.kind !== "blank" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.BezierSpline; easing.bezierCurve: key.curve } }
        }
    }

    Text {
        id: legendText
        visible: key.kind !== "blank"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: key.kind === "character" ? 1 : 0
        text: key.legend
        Accessible.ignored: true
        color: key.textColor
        font.family: key.fontFamily
        font.pixelSize: key.legendSize
        font.weight: key.kind === "space" ? Font.Bold : Font.Black
        font.letterSpacing: key.kind === "wide" ? 0.025 * key.legendSize : 0
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.BezierSpline; easing.bezierCurve: key.curve } }
    }

    Text {
        visible: key.corner !== ""
        anchors { right: parent.right; rightMargin: 6; top: parent.top; topMargin: 4 }
        text: key.corner
        Accessible.ignored: true
        color: StripColors.cornerSign
        font.family: key.fontFamily
        font.pixelSize: key.metrics.corner
        font.weight: Font.DemiBold
        lineHeightMode: Text.FixedHeight
        lineHeight: key.metrics.corner
    }
}
