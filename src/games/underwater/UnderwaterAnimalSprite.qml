import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Ui
import "UnderwaterPictures.js" as Pictures

// One sea animal with its word label, a delegate of UnderwaterGame.animals.
// Its 152 × 126 box is centred on the animal's x with its top at the
// animal's y, both in the arena's inner coordinates.
Item {
    id: sprite

    required property int animalId
    required property string word
    required property string labelHtml
    required property real animalX
    required property real animalY
    required property string variant
    required property color fill
    required property color outline
    required property color accent
    property bool target: false
    property bool wide: false // window 1280 px and wider
    property int wordSize: Theme.fontSizeDisplay
    property string fontFamily: Theme.karenFont

    readonly property int figureWidth: wide ? 150 : 142
    readonly property int figureHeight: wide ? 78 : 72

    x: animalX - width / 2
    y: animalY
    width: 152
    height: 126

    Accessible.role: Accessible.Graphic
    Accessible.name: variant + " " + word

    Image {
        objectName: "seaFigure"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: sprite.figureWidth
        height: sprite.figureHeight
        sourceSize { width: width; height: height }
        source: Pictures.figure(sprite.variant, sprite.fill.toString(), sprite.outline.toString(),
                                sprite.accent.toString(), width, height)
        asynchronous: false
    }

    Item {
        id: label
        objectName: "seaLabel"
        readonly property bool target: sprite.target
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: wordText.implicitWidth + 24
        height: sprite.wordSize + 12

        // A medium shadow: 0 4px 6px.
        SoftShadow {
            anchors.fill: parent
            radius: 16
            offsetY: 4
            blur: 6
            color: UnderwaterPalette.wordText
            strength: 0.12
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            border.width: 1
            border.color: sprite.target ? UnderwaterPalette.targetEdge : UnderwaterPalette.bubbleEdge
            color: sprite.target ? UnderwaterPalette.targetFill : UnderwaterPalette.bubbleFill
        }
        // Colours change only between whole graphemes (see the model): a
        // change inside one would put its marks on dotted circles.
        Text {
            id: wordText
            objectName: "seaWord"
            x: 12
            y: 6
            textFormat: Text.RichText
            text: sprite.labelHtml
            font.family: sprite.fontFamily
            font.pixelSize: sprite.wordSize
            font.weight: Font.Black
            lineHeightMode: Text.FixedHeight
            lineHeight: sprite.wordSize
            Accessible.ignored: true
        }
    }
}
