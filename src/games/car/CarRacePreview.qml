import QtQuick
import Tavimora.Games

// The menu's picture of the race: both cars parked at the start of a blue road.
Rectangle {
    id: preview
    height: previewLanes.height + 20
    radius: 12
    border.width: 2
    border.color: Qt.rgba(56 / 255, 189 / 255, 248 / 255, 0.35)
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#1e3a8a" }
        GradientStop { position: 0.55; color: "#1d4ed8" }
        GradientStop { position: 1; color: "#2563eb" }
    }
    // Two faint light spots.
    Rectangle {
        x: parent.width * 0.12; y: -parent.height * 0.3
        width: parent.height * 1.1; height: width; radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.06)
    }
    Rectangle {
        x: parent.width * 0.7; y: parent.height * 0.45
        width: parent.height * 0.9; height: width; radius: width / 2
        color: Qt.rgba(147 / 255, 197 / 255, 253 / 255, 0.08)
    }
    Column {
        id: previewLanes
        x: 10; y: 10
        width: parent.width - 20
        spacing: 8
        RaceLane {
            width: parent.width
            label: "YOU"; labelColor: "#91a7ff"
            labelWidth: 30; roadHeight: 30
            roadColor: Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.22)
            roadBorder: Qt.rgba(1, 1, 1, 0.18)
            marks: false; fill: false; parked: true
            carWidth: 36; carHeight: 22
            carBody: "#4c6ef5"; carGlass: "#5c7cfa"
            accessibleName: "Your car"
        }
        RaceLane {
            width: parent.width
            label: "AI"; labelColor: "#fde68a"
            labelWidth: 30; roadHeight: 30
            roadColor: Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.22)
            roadBorder: Qt.rgba(1, 1, 1, 0.18)
            marks: false; fill: false; parked: true
            carWidth: 36; carHeight: 22
            carBody: "#f59e0b"; carGlass: "#fbbf24"
            accessibleName: "AI car"
        }
    }
}
