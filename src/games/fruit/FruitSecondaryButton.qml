import QtQuick
import Tavimora.Ui

// The shared secondary button: a light grey face, darker under the pointer.
Rectangle {
    id: button
    property string text
    signal activated()

    implicitHeight: 40
    implicitWidth: label.implicitWidth + 36
    radius: 10
    color: hover.hovered ? Theme.bgSurface100Hover : Theme.bgSurface50
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.brand600 : (Theme.dark ? "#334155" : "transparent")
    Behavior on color { ColorAnimation { duration: Theme.fastChange } }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: Theme.textSurface600
        font.family: Theme.karenFont
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
