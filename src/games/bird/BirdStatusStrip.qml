import QtQuick
import Tavimora.Games.Bird
import Tavimora.Games.Arena
import Tavimora.Ui

// The bird game's status in the page top bar: seven chips in one centred row
// over a time bar.
ArenaStatusStrip {
    id: strip

    property bool wide: false // window 1536 px and wider

    readonly property int textSize: wide ? Theme.fontSizeCaption : Theme.fontSizeMini
    readonly property int maxWidth: wide ? 760 : 620

    width: Math.min(maxWidth, chips.implicitWidth + 16)
    radius: 8
    color: BirdPalette.statusFace
    border.color: BirdPalette.outline

    timeBar {
        objectName: "birdTimeBar"
        fillObjectName: "birdTimeBarFill"
        height: wide ? 4 : 2
        trackColor: BirdPalette.paleEdge
        normalColor: BirdPalette.chosen
    }

    Row {
        id: chips
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        ArenaStatusChips {
            status: strip.status
            textSize: strip.textSize
            faceColor: BirdPalette.pale
            textColor: BirdPalette.text
            captionColor: BirdPalette.accent
        }
    }
}
