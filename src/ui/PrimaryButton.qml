import QtQuick

// The blue action button: white text on a blue gradient with a blue shadow.
// Under the pointer it deepens, casts more shadow and rises 1 px; pressed, it
// sits back in place with a tight shadow. Click, Enter or Space.
//
//   PrimaryButton { text: "Start Game"; onClicked: game.start() }
//
// `icon` is an optional item shown before the text (8 px apart).
Item {
    id: button
    property string text
    property string accessibleName: text
    property Component icon: null
    signal clicked()

    readonly property bool hovered: hover.hovered && enabled
    readonly property bool pressed: tap.pressed
    readonly property real lift: pressed ? 0 : (hovered ? -1 : 0)

    implicitWidth: row.implicitWidth + 36
    implicitHeight: 40
    opacity: enabled ? 1 : 0.6

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Item {
        id: body
        width: button.width
        height: button.height
        y: button.lift
        Behavior on y { NumberAnimation { duration: Theme.fastChange } }

        // 0 2px 8px at 25 % at rest, 0 4px 12px at 35 % under the pointer,
        // 0 1px 4px at 20 % pressed.
        SoftShadow {
            anchors.fill: parent
            radius: 10
            color: Theme.buttonFill
            offsetY: button.pressed ? 1 : (button.hovered ? 4 : 2)
            blur: button.pressed ? 4 : (button.hovered ? 12 : 8)
            strength: button.pressed ? 0.20 : (button.hovered ? 0.35 : 0.25)
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            border.width: 1
            border.color: "transparent"
            // The diagonal gradient runs mostly along a wide button; a
            // horizontal one draws the same colours without a shader.
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: button.hovered ? Theme.buttonGradientFromHover : Theme.buttonGradientFrom
                    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                }
                GradientStop {
                    position: 1
                    color: button.hovered ? Theme.buttonGradientToHover : Theme.buttonGradientTo
                    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 13
            color: "transparent"
            border.width: 2
            border.color: Theme.brand600
            visible: button.activeFocus
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: button.icon
                active: button.icon !== null
                visible: active
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font.family: Theme.uiFont
                font.pixelSize: Theme.fontSizeBody
                font.weight: Font.DemiBold
                color: Theme.textOnAccent
                Accessible.ignored: true
            }
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: button.clicked() }
}
