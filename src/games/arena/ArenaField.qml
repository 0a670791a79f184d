import QtQuick

// The frame of an arena game's play field: a rounded face in a 2 px border and
// the clipped inner area inside it, with a faint shadow under its top edge.
// What a game puts in it (its scenery, then its sprites) goes into the inner
// area, drawn over the shadow in the order given.
Rectangle {
    id: field

    default property alias content: inner.data
    property color topShadeColor
    readonly property real innerWidth: width - 4
    readonly property real innerHeight: height - 4

    border.width: 2

    Accessible.role: Accessible.Graphic

    Item {
        id: inner
        x: 2
        y: 2
        width: field.innerWidth
        height: field.innerHeight
        clip: true

        Rectangle {
            x: field.radius / 2
            width: parent.width - field.radius
            height: 8
            gradient: Gradient {
                GradientStop { position: 0; color: field.topShadeColor }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
