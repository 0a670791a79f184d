import QtQuick

// A button of an arena game's body (birds, sea animals): menu difficulty,
// result card. Click, Enter or Space. Each game gives its own colours.
Rectangle {
    id: button

    property string label
    property color fill: "white"
    property color borderColor: "#BAE6FD"
    property color focusBorderColor: "#0284C7"
    property color textColor: "#0369A1"
    property int textSize: 14
    property string fontFamily: "Padauk"
    property bool checkable: false
    property bool checked: false
    signal activated()

    implicitHeight: 44
    radius: 12
    color: fill
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? focusBorderColor : borderColor
    Behavior on color { ColorAnimation { duration: 150 } }
    opacity: hover.hovered ? 0.92 : 1

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    Text {
        anchors.centerIn: parent
        text: button.label
        color: button.textColor
        font.family: button.fontFamily
        font.pixelSize: button.textSize
        font.weight: Font.Bold
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
