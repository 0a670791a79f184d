pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Games.Arena
import Tavimora.Ui
import "UnderwaterPictures.js" as Pictures

// The water: light band, two glows, the shade at the bottom, four plants, then
// the animals in birth order (a later animal covers an earlier one). Animals
// are placed in the inner area, inside the 2 px border.
ArenaField {
    id: arena

    required property UnderwaterGame game
    property bool wide: false
    property string fontFamily: Theme.karenFont

    radius: 24
    border.color: UnderwaterPalette.seaEdge
    gradient: Gradient {
        GradientStop { position: 0; color: UnderwaterPalette.waterTop }
        GradientStop { position: 0.5; color: UnderwaterPalette.waterMiddle }
        GradientStop { position: 1; color: UnderwaterPalette.waterBottom }
    }
    topShadeColor: UnderwaterPalette.arenaTopShade
    Accessible.name: "Sea with animals"

    // 1. The light band along the top. Band and shade are rounded like
    // the arena's inner corners (the clip is square); their far edges
    // are transparent, so the rounding there does not show.
    // The band fades out over its 32 px but is drawn taller, so that its
    // corners can take the arena's full inner radius.
    Rectangle {
        radius: arena.radius - 2
        width: arena.innerWidth
        height: Math.max(32, 2 * radius)
        gradient: Gradient {
            GradientStop { position: 0; color: UnderwaterPalette.lightBand }
            GradientStop { position: 32 / Math.max(32, 2 * (arena.radius - 2)); color: UnderwaterPalette.lightBandEnd }
            GradientStop { position: 1; color: UnderwaterPalette.lightBandEnd }
        }
    }
    // 2 and 3. Two soft glows.
    Image {
        x: 24; y: 24
        width: 112; height: 56
        sourceSize { width: 112; height: 56 }
        source: Pictures.glow(112, 56, 0.25)
    }
    Image {
        x: arena.innerWidth - 56 - 128; y: 40
        width: 128; height: 64
        sourceSize { width: 128; height: 64 }
        source: Pictures.glow(128, 64, 0.20)
    }
    // 4. The shade along the bottom.
    Rectangle {
        radius: arena.radius - 2
        y: arena.innerHeight - height
        width: arena.innerWidth
        height: 64
        gradient: Gradient {
            GradientStop { position: 0; color: UnderwaterPalette.floorShadeTop }
            GradientStop { position: 1; color: UnderwaterPalette.floorShadeBottom }
        }
    }
    // 5. Plants standing on the bottom.
    Repeater {
        model: [
            { w: 56, h: 32, bottom: 8, left: 40, right: -1, color: UnderwaterPalette.plantGreenLow },
            { w: 16, h: 40, bottom: 12, left: 96, right: -1, color: UnderwaterPalette.plantGreenTall },
            { w: 64, h: 32, bottom: 8, left: -1, right: 80, color: UnderwaterPalette.plantVioletLow },
            { w: 16, h: 40, bottom: 12, left: -1, right: 128, color: UnderwaterPalette.plantVioletTall }
        ]
        delegate: Rectangle {
            required property var modelData
            objectName: "seaPlant"
            x: modelData.left >= 0 ? modelData.left : arena.innerWidth - modelData.right - modelData.w
            y: arena.innerHeight - modelData.bottom - modelData.h
            width: modelData.w
            height: modelData.h
            radius: Math.min(width, height) / 2
            color: modelData.color
        }
    }

    Repeater {
        model: arena.game.animals
        delegate: UnderwaterAnimalSprite {
            target: arena.game.nextTargetId === animalId
            wide: arena.wide
            wordSize: arena.game.wordPixelSize(word, arena.wide)
            fontFamily: arena.fontFamily
        }
    }
}
