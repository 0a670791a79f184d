import QtQuick
import Tavimora.Ui

// A small button of the dictionary practice's top-bar panel: an icon and a
// caption, grey, or blue-tinted for Random; faded to 40 % while disabled.
Rectangle {
    id: button
    property string label
    property string iconName
    property bool iconAfter: false
    property bool tinted: false
    signal activated()

    readonly property color textColor: tinted ? Theme.brand700 : Theme.textSurface700
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 30
    radius: 8
    opacity: enabled ? 1 : 0.4
    color: tinted ? PracticePalette.brandTint : (hover.hovered && enabled ? Theme.bgSurface100Hover : Theme.bgSurface50)
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.brand600 : (tinted ? PracticePalette.brandTintBorder : Theme.borderSurface200)
    Behavior on color { ColorAnimation { duration: Theme.fastChange } }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (enabled) activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        layoutDirection: button.iconAfter ? Qt.RightToLeft : Qt.LeftToRight
        DictIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            color: button.textColor
            size: 13
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.DemiBold
            color: button.textColor
        }
    }
    HoverHandler { id: hover; cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    TapHandler { enabled: button.enabled; onTapped: button.activated() }
}
