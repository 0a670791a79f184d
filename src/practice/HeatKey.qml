pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tavimora.Practice
import Tavimora.Ui

// One key of the heat map, placed by the model's geometry. The face is split
// across: the upper half shows the Shift unit's heat, the lower half the
// key's own; a layer with too little data keeps the plain key face.
Item {
    id: key

    required property int index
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
    required property int lowerLevel
    required property int upperLevel

    // Colours of levels 0 to 4, and the plain face.
    property var heatColors: []
    property color plainColor: PracticePalette.heatPlain
    property bool dark: false
    property bool selected: false

    signal pointed(int row)

    readonly property bool isCharacter: kind === "character"

    function faceColor(level) {
        return level >= 0 ? heatColors[level] : plainColor;
    }

    objectName: "heatKey-" + name
    x: keyX
    y: keyY
    width: keyWidth
    height: keyHeight

    HoverHandler {
        onHoveredChanged: if (hovered) key.pointed(key.index)
    }

    Rectangle {
        objectName: "lowerFace"
        anchors.fill: parent
        radius: 8
        color: key.faceColor(key.lowerLevel)
    }
    // The upper half, with the face's rounded top corners only.
    Item {
        visible: key.isCharacter
        width: parent.width
        height: parent.height / 2
        clip: true
        Rectangle {
            objectName: "upperFace"
            width: parent.width
            height: key.height
            radius: 8
            color: key.faceColor(key.upperLevel)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: key.selected ? 2 : 1
        border.color: key.selected ? Theme.brand600 : (key.dark ? Theme.surface700 : Theme.surface200)
    }

    // Heat colours are pale in the light theme and deep in the dark one, so
    // the legends keep the theme's own text colours on them.
    readonly property color legendColor: dark ? Theme.surface200 : Theme.surface800
    readonly property color latinColor: dark ? Theme.surface400 : Theme.surface500

    Item {
        visible: key.isCharacter
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        Text {
            anchors.left: parent.left
            anchors.top: parent.top
            height: parent.height / 2
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: key.latinUpper
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeTiny
            font.weight: Font.Medium
            color: key.latinColor
            Accessible.ignored: true
        }
        Text {
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.height / 2
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: key.legendUpper
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeCaption
            color: key.legendColor
            Accessible.ignored: true
        }
        Text {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            height: parent.height / 2
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: key.latinLower
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeTiny
            font.weight: Font.Medium
            color: key.latinColor
            Accessible.ignored: true
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: key.legendLower
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeCaption
            font.weight: Font.Medium
            color: key.legendColor
            Accessible.ignored: true
        }
    }
    Text {
        visible: !key.isCharacter && key.caption !== ""
        anchors.centerIn: parent
        text: key.caption
        textFormat: Text.PlainText
        font.family: Theme.uiFont
        font.pixelSize: Theme.fontSizeCaption
        font.weight: Font.DemiBold
        color: key.dark ? Theme.surface400 : Theme.surface500
        Accessible.ignored: true
    }

    // The two keys drawn with an icon on the keyboard: the same icons here.
    Shape {
        visible: key.kind === "backspace"
        anchors.centerIn: parent
        width: 18
        height: 12
        ShapePath {
            strokeColor: key.dark ? Theme.surface400 : Theme.surface500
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
    Grid {
        visible: key.kind === "super"
        anchors.centerIn: parent
        columns: 2
        spacing: 2
        Repeater {
            model: 4
            Rectangle { width: 5; height: 5; radius: 1; color: key.dark ? Theme.surface400 : Theme.surface500 }
        }
    }
}
