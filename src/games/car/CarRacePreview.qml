import QtQuick
import Tavimora.Games.Car

// The menu's picture of the race: both cars parked at the start of a blue road.
Rectangle {
    id: preview
    height: previewLanes.height + 20
    radius: 12
    border.width: 2
    border.color: CarPalette.previewEdge
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: CarPalette.previewTop }
        GradientStop { position: 0.55; color: CarPalette.previewMiddle }
        GradientStop { position: 1; color: CarPalette.previewBottom }
    }
    // Two faint light spots.
    Rectangle {
        x: parent.width * 0.12; y: -parent.height * 0.3
        width: parent.height * 1.1; height: width; radius: width / 2
        color: CarPalette.previewLightWhite
    }
    Rectangle {
        x: parent.width * 0.7; y: parent.height * 0.45
        width: parent.height * 0.9; height: width; radius: width / 2
        color: CarPalette.previewLightBlue
    }
    Column {
        id: previewLanes
        x: 10; y: 10
        width: parent.width - 20
        spacing: 8
        CarLane {
            width: parent.width
            label: "YOU"; labelColor: CarPalette.playerLabel
            labelWidth: 30; roadHeight: 30
            roadColor: CarPalette.previewRoad
            roadBorder: CarPalette.previewRoadEdge
            marks: false; fill: false; parked: true
            carWidth: 36; carHeight: 22
            carBody: CarPalette.playerBody; carGlass: CarPalette.playerGlass
            accessibleName: "Your car"
        }
        CarLane {
            width: parent.width
            label: "AI"; labelColor: CarPalette.aiLabel
            labelWidth: 30; roadHeight: 30
            roadColor: CarPalette.previewRoad
            roadBorder: CarPalette.previewRoadEdge
            marks: false; fill: false; parked: true
            carWidth: 36; carHeight: 22
            carBody: CarPalette.aiBody; carGlass: CarPalette.aiGlass
            accessibleName: "AI car"
        }
    }
}
