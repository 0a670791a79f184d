import QtQuick

// The grey button that stands beside a primary one: same shape, surface colours
// that follow the theme. Click, Enter or Space.
Item {
    id: button
    property string text
    property string accessibleName: text
    property Component icon: null
    signal clicked()

    readonly property bool hovered: hover.hovered && enabled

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

    Rectangle {
        objectName: "secondaryButtonFace"
        anchors.fill: parent
        radius: 10
        color: button.hovered ? Theme.bgSurface100Hover : Theme.bgSurface50
        border.width: 1
        border.color: Theme.secondaryButtonBorder
        Behavior on color { ColorAnimation { duration: Theme.fastChange } }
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
            color: Theme.textSurface600
            Accessible.ignored: true
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.clicked() }
}
