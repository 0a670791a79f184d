import QtQuick
import Tavimora.Ui

// One choice of a setting: filled in its own colour when selected, a light
// outlined face otherwise. A click only selects.
Rectangle {
    id: button
    property string text
    property bool selected
    property color selectedColor
    signal activated()

    implicitHeight: 44
    radius: 12
    color: selected ? selectedColor : (hover.hovered ? Theme.bgSurface100Hover : Theme.bgSurface50)
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.brand600 : (selected ? selectedColor : Theme.borderSurface200)
    Behavior on color { ColorAnimation { duration: Theme.fastChange } }

    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    Text {
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: button.text
        color: button.selected ? "white" : Theme.textSurface500
        font.family: Theme.karenFont
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
