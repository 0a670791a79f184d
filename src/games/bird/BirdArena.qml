pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Bird
import Tavimora.Games.Arena
import Tavimora.Ui
import "BirdPictures.js" as Pictures

// The sky: clouds, then the birds in birth order (a later bird covers an
// earlier one). Birds are placed in the inner area, inside the 2 px border.
ArenaField {
    id: arena

    required property BirdGame game
    property int sizeClass: 0
    property string fontFamily: Theme.karenFont

    radius: sizeClass >= 1 ? 24 : 22
    color: BirdPalette.sky
    border.color: BirdPalette.skyEdge
    topShadeColor: BirdPalette.arenaTopShade
    Accessible.name: "Sky with birds"

    Image {
        x: -16 - 2; y: 24 - 2
        width: 96; height: 64
        sourceSize { width: 96; height: 64 }
        source: Pictures.cloud(96, 64, 0.35)
    }
    Image {
        x: 96 - 2; y: 40 - 2
        width: 96; height: 56
        sourceSize { width: 96; height: 56 }
        source: Pictures.cloud(96, 56, 0.30)
    }
    Image {
        x: arena.innerWidth + 2 - 56 - 112; y: 32 - 2
        width: 112; height: 80
        sourceSize { width: 112; height: 80 }
        source: Pictures.cloud(112, 80, 0.30)
    }

    Repeater {
        model: arena.game.birds
        delegate: BirdSprite {
            sizeClass: arena.sizeClass
            fontFamily: arena.fontFamily
        }
    }
}
