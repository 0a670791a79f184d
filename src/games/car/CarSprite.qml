pragma ComponentBehavior: Bound
import QtQuick

// A car of the racing game: the same drawing on a 40 x 24 grid for both cars,
// scaled to the size it is shown at, with a soft drop shadow.
Item {
    id: car
    property color body: CarPalette.playerBody
    property color glass: CarPalette.playerGlass
    implicitWidth: 40
    implicitHeight: 24

    Item {
        width: 40
        height: 24
        transform: Scale { xScale: car.width / 40; yScale: car.height / 24 }

        // Shadow: two translucent layers a little below the body.
        Rectangle { x: 2; y: 8; width: 36; height: 14; radius: 7; color: CarPalette.carShadowWide }
        Rectangle { x: 3; y: 7; width: 34; height: 12; radius: 6; color: CarPalette.carShadowNear }

        Rectangle { x: 2; y: 5; width: 36; height: 12; radius: 5; color: car.body }
        Rectangle { x: 6; y: 2; width: 12; height: 8; radius: 2; color: car.glass; opacity: 0.7 }
        Rectangle { x: 22; y: 3; width: 10; height: 6; radius: 1.5; color: car.glass; opacity: 0.5 }
        Repeater {
            model: [10, 30]
            Item {
                id: wheel
                required property int modelData
                Rectangle { x: wheel.modelData - 3.5; y: 15.5; width: 7; height: 7; radius: 3.5; color: CarPalette.tyre }
                Rectangle { x: wheel.modelData - 1.5; y: 17.5; width: 3; height: 3; radius: 1.5; color: CarPalette.hub }
            }
        }
    }
}
