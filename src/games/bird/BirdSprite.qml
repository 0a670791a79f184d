import QtQuick
import Tavimora.Games.Bird
import Tavimora.Ui
import "BirdPictures.js" as Pictures

// One bird with its balloon letter, a delegate of BirdGame.birds. Its box is
// centred on the bird's x with its top at the bird's y, both in the arena's
// inner coordinates.
Item {
    id: sprite

    required property string character
    required property real birdX
    required property real birdY
    required property color balloonTop
    required property color balloonBottom
    required property color balloonOutline
    property int sizeClass: 0
    property string fontFamily: Theme.karenFont

    readonly property var metrics: Pictures.sizes[sizeClass]
    // Two-code-point balloons ("ဒ်", "ၣ်", "ၥ်") get the smaller size.
    readonly property int charSize: character.length > 1 ? metrics.charTwo : metrics.charOne

    x: birdX - width / 2
    y: birdY
    width: metrics.boxW
    height: metrics.boxH

    Accessible.role: Accessible.Graphic
    Accessible.name: "Bird with balloon " + character

    Image {
        anchors.fill: parent
        sourceSize { width: sprite.width; height: sprite.height }
        source: Pictures.birdBox(sprite.sizeClass, sprite.balloonTop.toString(), sprite.balloonBottom.toString(),
                                 sprite.balloonOutline.toString())
        smooth: false
        asynchronous: false
    }

    Text {
        objectName: "balloonCharacter"
        x: 0
        y: sprite.metrics.charTop
        width: sprite.width
        horizontalAlignment: Text.AlignHCenter
        text: sprite.character
        color: BirdPalette.balloonText
        font.family: sprite.fontFamily
        font.pixelSize: sprite.charSize
        font.weight: Font.Black
        lineHeightMode: Text.FixedHeight
        lineHeight: sprite.charSize
        Accessible.ignored: true
    }
}
