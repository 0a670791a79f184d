
import QtQuick
import QtQuick.Shapes

// One key of OnScreenKeyboard, placed by the model's geometry. Only
// `highlighted` changes while a screen runs; everything else is fixed per key.
Item {
    id: key

    required property string kind
    required property string name
    required property int keyX
    required property int keyY
    required property int keyWidth
    required property int keyHeight
    required property string caption
    required property string latinLower
    required property string latinUpper
    required property string legendLower
    required property string legendUpper
    required property bool highlighted

    property bool dark: false
    property string fontFamily: "Padauk"

    readonly property bool isCharacter: kind === "character"
    // 0 → 1 as the key lights up: the key shadow gives way to the glow over
    // the same 100 ms as the colours change.
    property real lit: highlighted ? 1 : 0
    Behavior on lit { NumberAnimation { duration: 100 } }

    objectName: "key-" + name
    x: keyX
    y: keyY
    width: keyWidth
    height: keyHeight

    HoverHandler { id: hover }

    // Key shadow, stacked translucent rounded rectangles: a 1 px hard rim
    // (0 1px 0 1px, 8 % black) and a soft drop (0 4px 6px −1px, 6 % black) in
    // three layers. Under the pointer the drop fades, so the key looks flatter.
    Item {
        anchors.fill: parent
        opacity: 1 - key.lit
        visible: opacity > 0
        Rectangle {
            x: -1; y: 0; width: parent.width + 2; height: parent.height + 2
            radius: 9
            color: KeyboardPalette.keyRim
        }
        Item {
            anchors.fill: parent
            opacity: hover.hovered ? 0.35 : 1
            Behavior on opacity { NumberAnimation { duration: 100 } }
            Rectangle {
                x: 3; y: 7; width: key.width - 6; height: key.height - 6
                radius: 5
                color: KeyboardPalette.keyDropLayer
            }
            Rectangle {
                x: 1; y: 5; width: key.width - 2; height: key.height - 2
                radius: 7
                color: KeyboardPalette.keyDropLayer
            }
            Rectangle {
                x: -1; y: 3; width: key.width + 2; height: key.height + 2
                radius: 9
                color: KeyboardPalette.keyDropLayer
            }
        }
    }

    // Highlight: a soft blue glow (0 0 20px, 15 % #4c6ef5) in widening layers
    // and a 1 px #bac8ff ring just outside the border. Made only for lit keys.
    Loader {
        anchors.fill: parent
        active: key.lit > 0
        opacity: key.lit
        // The item made fills the Loader and so the key: parent.width is the key's.
        sourceComponent: Item {
            Repeater {
                model: [15, 11, 7, 4]
                Rectangle {
                    required property int modelData
                    x: -modelData; y: -modelData
                    width: parent.width + 2 * modelData; height: parent.height + 2 * modelData
                    radius: 8 + modelData
                    color: KeyboardPalette.litGlowLayer
                }
            }
            Rectangle {
                x: -1; y: -1; width: parent.width + 2; height: parent.height + 2
                radius: 9
                color: KeyboardPalette.litRing
            }
        }
    }

    Rectangle {
        id: face
        objectName: "face"
        anchors.fill: parent
        radius: 8
        color: key.highlighted ? KeyboardPalette.litFace : (key.dark ? KeyboardPalette.keyFaceDark : KeyboardPalette.keyFace)
        border.width: key.highlighted ? 2 : 1
        border.color: key.highlighted ? KeyboardPalette.litBorder : (key.dark ? KeyboardPalette.keyBorderDark : KeyboardPalette.keyBorder)
        Behavior on color { ColorAnimation { duration: 100 } }
        Behavior on border.color { ColorAnimation { duration: 100 } }
    }

    // The light face of a lit key keeps the light theme's legend colours in
    // the dark theme too; the dark theme's pale legends would vanish on it.
    readonly property bool darkText: dark && !highlighted
    readonly property color latinColor: KeyboardPalette.latin
    readonly property color upperLegendColor: darkText ? KeyboardPalette.upperLegendDark : KeyboardPalette.upperLegend
    readonly property color lowerLegendColor: darkText ? KeyboardPalette.lowerLegendDark : KeyboardPalette.lowerLegend
    readonly property color captionColor: highlighted ? KeyboardPalette.captionLit : (dark ? KeyboardPalette.captionDark : KeyboardPalette.caption)

    // Character key: four labels in a 2 × 2 grid, inside the 1 px border and
    // 3 px (sides) and 2 px (top and bottom) of padding.
    Item {
        id: grid
        visible: key.isCharacter
        anchors.fill: parent
        anchors.leftMargin: 1 + 3
        anchors.rightMargin: 1 + 3
        anchors.topMargin: 1 + 2
        anchors.bottomMargin: 1 + 2

        Text {
            objectName: "latinUpper"
            anchors.left: parent.left
            anchors.top: parent.top
            height: grid.height / 2
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            Accessible.ignored: true
            text: key.latinUpper
            font.family: key.fontFamily
            font.pixelSize: KeyboardPalette.latinSize
            font.weight: Font.Medium
            color: key.latinColor
        }
        Text {
            objectName: "legendUpper"
            anchors.right: parent.right
            anchors.top: parent.top
            height: grid.height / 2
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: key.legendUpper
            Accessible.ignored: true
            font.family: key.fontFamily
            font.pixelSize: KeyboardPalette.legendSize
            color: key.upperLegendColor
            Behavior on color { ColorAnimation { duration: 100 } }
        }
        Text {
            objectName: "latinLower"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            height: grid.height / 2
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: key.latinLower
            Accessible.ignored: true
            font.family: key.fontFamily
            font.pixelSize: KeyboardPalette.latinSize
            font.weight: Font.Medium
            color: key.latinColor
        }
        Text {
            objectName: "legendLower"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: grid.height / 2
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: key.legendLower
            Accessible.ignored: true
            font.family: key.fontFamily
            font.pixelSize: KeyboardPalette.legendSize
            font.weight: Font.Medium
            color: key.lowerLegendColor
            Behavior on color { ColorAnimation { duration: 100 } }
        }
    }

    Text {
        objectName: "caption"
        visible: !key.isCharacter && key.caption !== ""
        anchors.centerIn: parent
        text: key.caption
        textFormat: Text.PlainText
        Accessible.ignored: true
        font.family: key.fontFamily
        font.pixelSize: KeyboardPalette.captionSize
        font.weight: Font.DemiBold
        color: key.captionColor
        Behavior on color { ColorAnimation { duration: 100 } }
    }

    // Only two keys carry an icon; the others make none. The icon is drawn in
    // the caption's colour, handed in from here (a Loader's item does not see
    // this file's ids).
    Loader {
        id: icon
        anchors.centerIn: parent
        active: key.kind === "backspace" || key.kind === "super"
        sourceComponent: key.kind === "backspace" ? backspaceIcon : superIcon
    }
    Binding {
        target: icon.item
        property: "color"
        value: key.captionColor
    }

    // Backspace: a left-pointing arrow, drawn as strokes with round ends.
    Component {
        id: backspaceIcon
        Shape {
            id: arrow
            property color color
            width: 18
            height: 12
            ShapePath {
                strokeColor: arrow.color
                strokeWidth: 1.8
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 17; startY: 6
                PathLine { x: 1; y: 6 }
                PathMove { x: 6; y: 1 }
                PathLine { x: 1; y: 6 }
                PathLine { x: 6; y: 11 }
            }
        }
    }

    // The system key: four squares in a 2 × 2 grid.
    Component {
        id: superIcon
        Grid {
            id: squares
            property color color
            columns: 2
            spacing: 2
            Rectangle { width: 5; height: 5; radius: 1; color: squares.color }
            Rectangle { width: 5; height: 5; radius: 1; color: squares.color }
            Rectangle { width: 5; height: 5; radius: 1; color: squares.color }
            Rectangle { width: 5; height: 5; radius: 1; color: squares.color }
        }
    }
}
