import QtQuick

// The start button's play triangle: the right half of a square turned by 45°,
// which keeps the renderer's smooth edges.
Item {
    width: 16
    height: 16
    Item {
        x: 4
        y: 2
        width: 6
        height: 12
        clip: true
        Rectangle {
            width: 8.49
            height: 8.49
            x: -width / 2
            y: 6 - height / 2
            rotation: 45
            antialiasing: true
            radius: 1
            color: FruitPalette.inkOnColour
        }
    }
}
