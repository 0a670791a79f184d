import QtQuick
import Tavimora.Games.Car

// The track: two lanes on dark tarmac and the finish line.
Rectangle {
    id: track
    required property CarGame game
    property bool narrow: false
    readonly property real pad: track.narrow ? 14 : 20
    height: lanes.height + 2 * pad
    radius: 16
    border.width: 2
    border.color: CarPalette.tarmacEdge
    gradient: Gradient {
        GradientStop { position: 0; color: CarPalette.tarmacTop }
        GradientStop { position: 1; color: CarPalette.tarmacBottom }
    }

    Column {
        id: lanes
        x: track.pad; y: track.pad
        width: track.width - 2 * track.pad
        spacing: 12
        CarLane {
            objectName: "playerLane"
            width: parent.width
            label: "YOU"; labelColor: CarPalette.playerLabel
            progress: track.game.playerProgress
            carBody: CarPalette.playerBody; carGlass: CarPalette.playerGlass
            accessibleName: "Your car: " + track.game.playerPercent + "%"
        }
        CarLane {
            objectName: "aiLane"
            width: parent.width
            label: "AI"; labelColor: CarPalette.aiLabel
            progress: track.game.aiProgress
            carBody: CarPalette.aiBody; carGlass: CarPalette.aiGlass
            accessibleName: "AI car: " + track.game.aiPercent + "%"
        }
    }

    // Finish line: 6 px white and 6 px dark stripes, down the whole track.
    Item {
        x: track.width - 20 - 4
        y: 2
        width: 4
        height: track.height - 4
        clip: true
        opacity: 0.4
        Column {
            Repeater {
                model: Math.max(0, Math.ceil(track.height / 6))
                Rectangle {
                    required property int index
                    width: 4; height: 6
                    color: index % 2 ? CarPalette.finishDark : CarPalette.finishLight
                }
            }
        }
    }
}
