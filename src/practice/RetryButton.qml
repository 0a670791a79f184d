import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// Orange button with circling arrows that starts the exercise again.
Rectangle {
    id: button
    signal activated()

    implicitWidth: row.implicitWidth + 32
    implicitHeight: 40
    radius: 10
    color: hover.hovered ? PracticePalette.retryHover : PracticePalette.retry
    border.width: activeFocus ? 2 : 0
    border.color: PracticePalette.retryBorder
    Behavior on color { ColorAnimation { duration: Theme.fastChange } }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Retry"
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    // The strokes of the two circling arrows, an arc and a head each.
    component Stroke: IconStroke { strokeColor: PracticePalette.onColor; strokeWidth: 1.8 }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Shape {
            width: 16; height: 16
            anchors.verticalCenter: parent.verticalCenter
            Stroke {
                startX: 13.5; startY: 6
                PathArc { x: 3; y: 6.5; radiusX: 6; radiusY: 6; direction: PathArc.Counterclockwise }
            }
            Stroke {
                startX: 13.8; startY: 2
                PathLine { x: 13.8; y: 6.2 }
                PathLine { x: 9.6; y: 6.2 }
            }
            Stroke {
                startX: 2.5; startY: 10
                PathArc { x: 13; y: 9.5; radiusX: 6; radiusY: 6; direction: PathArc.Counterclockwise }
            }
            Stroke {
                startX: 2.2; startY: 14
                PathLine { x: 2.2; y: 9.8 }
                PathLine { x: 6.4; y: 9.8 }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Retry"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.DemiBold
            color: PracticePalette.onColor
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
