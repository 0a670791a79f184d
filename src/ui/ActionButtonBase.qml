import QtQuick

// What PrimaryButton and SecondaryButton share: the text and optional icon,
// the keys, the reader's name, the pointer and the focus ring. A button
// declares its face as children; they are drawn under the ring and the label,
// and all of it rises by `lift`. Click, Enter or Space.
//
// `icon` is an optional item shown before the text (8 px apart).
Item {
    id: button
    property string text
    property string accessibleName: text
    property Component icon: null
    property color textColor: Theme.textSurface600
    // Drawn this far below its place (negative: raised); changes animate.
    property real lift: 0
    default property alias face: body.data
    signal clicked()

    readonly property bool hovered: hover.hovered && enabled
    readonly property bool pressed: tap.pressed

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

        Rectangle {
            z: 1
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
            z: 1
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
                color: button.textColor
                Accessible.ignored: true
            }
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: button.clicked() }
}
