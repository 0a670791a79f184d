import QtQuick
import Tavimora.Ui

// One fruit: its Karen text on a gradient tile with a blue glow. It takes no
// clicks; only keys slice.
Item {
    id: tile
    // Set from the fruit list's roles when the tile is a Repeater's delegate.
    required property string character
    required property int colorIndex

    implicitWidth: label.implicitWidth + 36
    implicitHeight: label.height + 16
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: character

    // The glow (a wide faint blur and a tight brighter one) as rings of
    // translucent blue; each ring adds a little, so the light fades outwards
    // in small steps.
    Repeater {
        model: [24, 20, 17, 14, 11.5, 9, 7, 5, 3.5, 2]
        Rectangle {
            required property real modelData
            anchors.fill: parent
            anchors.margins: -modelData
            radius: 14 + modelData
            color: FruitPalette.tileGlow(modelData > 8)
        }
    }
    FruitGradientBox {
        anchors.fill: parent
        anchors.margins: 1
        radius: 13
        from: FruitPalette.tileGradients[tile.colorIndex][0]
        to: FruitPalette.tileGradients[tile.colorIndex][1]
    }
    // Drawn over the gradient's edge, which this smooth outline also hides.
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.width: 2
        border.color: FruitPalette.tileOutline
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: tile.character
        color: FruitPalette.inkOnColour
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeHeadline
        font.bold: true
        wrapMode: Text.NoWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: 28
        verticalAlignment: Text.AlignVCenter
    }
}
