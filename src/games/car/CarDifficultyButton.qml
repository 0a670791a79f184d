import QtQuick
import Tavimora.Ui

// One difficulty on the menu: its emoji over its label. The chosen one wears
// the gradient of its colour.
Item {
    id: button
    property string emoji
    property string label
    // emerald, blue, amber or rose
    property string hue
    property bool selected: false
    signal activated()

    implicitHeight: column.implicitHeight + 20

    readonly property bool hovered: hover.hovered
    readonly property var gradients: ({
        "emerald": ["#059669", "#10b981"],
        "blue": ["#4263eb", "#5c7cfa"],
        "amber": ["#d97706", "#f59e0b"],
        "rose": ["#e11d48", "#f43f5e"]
    })
    readonly property var colours: gradients[hue] || gradients["blue"]

    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    transform: Translate {
        y: button.selected || button.hovered ? -2 : 0
        Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
    }

    // Soft shadow, tinted by the colour when chosen.
    Rectangle {
        visible: button.selected || button.hovered
        anchors { fill: face; topMargin: 3; bottomMargin: -4; leftMargin: 1; rightMargin: 1 }
        radius: 13
        color: button.selected ? "#40" + button.colours[0].substring(1) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.08)
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        border.width: 2
        border.color: button.selected ? "transparent"
                                      : (button.activeFocus ? Theme.brand600 : (button.hovered ? "#94a3b8" : "#e2e8f0"))
        color: button.hovered ? "#ffffff" : Qt.rgba(1, 1, 1, 0.88)
        Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }
    }
    // The chosen face, in the gradient of its colour.
    Rectangle {
        anchors.fill: parent
        visible: button.selected
        radius: 12
        border.width: button.activeFocus ? 2 : 0
        border.color: "#ffffff"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: button.colours[0] }
            GradientStop { position: 1; color: button.colours[1] }
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: 30
            radius: 9
            color: button.selected ? Qt.rgba(1, 1, 1, 0.25) : "#ffffff"
            Text {
                anchors.centerIn: parent
                text: button.emoji
                font.family: Theme.emojiFont
                font.pixelSize: 16
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.label
            font.family: Theme.karenFont
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: button.selected ? "#ffffff" : "#334155"
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.activated() }
}
