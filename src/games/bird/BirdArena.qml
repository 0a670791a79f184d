pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Bird
import Tavimora.Ui
import "BirdPictures.js" as Pictures

// The sky: clouds, then the birds in birth order (a later bird covers an
// earlier one). Birds are placed in the inner area, inside the 2 px border.
Rectangle {
    id: arena

    required property BirdGame game
    property int sizeClass: 0
    property string fontFamily: Theme.karenFont
    readonly property real innerWidth: width - 4
    readonly property real innerHeight: height - 4

    radius: sizeClass >= 1 ? 24 : 22
    color: BirdPalette.sky
    border.width: 2
    border.color: BirdPalette.skyEdge

    Accessible.role: Accessible.Graphic
    Accessible.name: "Sky with birds"

    Item {
        id: inner
        x: 2
        y: 2
        width: arena.innerWidth
        height: arena.innerHeight
        clip: true

        // Faint inner shadow along the top edge.
        Rectangle {
            x: arena.radius / 2
            width: parent.width - arena.radius
            height: 8
            gradient: Gradient {
                GradientStop { position: 0; color: BirdPalette.arenaTopShade }
                GradientStop { position: 1; color: "transparent" }
            }
        }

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
            x: parent.width + 2 - 56 - 112; y: 32 - 2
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
}
