import QtQuick
import QtQuick.Shapes

// The page top bar's back button: a chevron and a label. Click, Enter or Space.
Rectangle {
    id: button
    property string label
    signal activated()

    readonly property bool hovered: hover.hovered
    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 16
    radius: 10
    color: hovered ? Theme.cardBgSoft : Theme.cardBg
    border.width: 1
    border.color: hovered ? Theme.borderMedium : Theme.borderSoft
    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    Behavior on border.color { ColorAnimation { duration: Theme.fastChange } }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    readonly property color ink: hovered ? Theme.textPrimary : Theme.textSoft

    // Keyboard focus shows as a ring outside the border, leaving the border's
    // own colours as they are.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: parent.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.brand600
        visible: button.activeFocus
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Shape {
            width: 16; height: 16
            anchors.verticalCenter: parent.verticalCenter
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                strokeColor: button.ink
                strokeWidth: 1.5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 10; startY: 3.5
                PathLine { x: 5.5; y: 8 }
                PathLine { x: 10; y: 12.5 }
            }
        }
        Text {
            text: button.label
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.DemiBold
            color: button.ink
            Behavior on color { ColorAnimation { duration: Theme.fastChange } }
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
