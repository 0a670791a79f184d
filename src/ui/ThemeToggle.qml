import QtQuick
import Tavimora.Ui

// The round button that switches between the light and the dark theme. The app
// frame keeps it at the bottom right, above everything.
Item {
    id: toggle
    width: 44
    height: 44

    readonly property bool hovered: hover.hovered
    readonly property string label: Theme.dark ? "Switch to light mode" : "Switch to dark mode"

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: ThemeController.toggle()
    Keys.onReturnPressed: ThemeController.toggle()
    Keys.onEnterPressed: ThemeController.toggle()
    Keys.onSpacePressed: ThemeController.toggle()

    SoftShadow {
        anchors.fill: parent
        radius: 22
        offsetY: 6
        blur: 20
        strength: 0.14
    }
    Rectangle {
        id: face
        objectName: "themeToggleFace"
        anchors.fill: parent
        radius: width / 2
        color: Theme.cardBg
        border.width: 1
        border.color: toggle.hovered ? Theme.borderMedium : Theme.borderSoft
        Behavior on border.color { ColorAnimation { duration: Theme.fastChange } }
        Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    }
    // Keyboard focus shows as a ring just outside the circle.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.brand600
        visible: toggle.activeFocus
    }
    LineIcon {
        objectName: "themeToggleIcon"
        anchors.centerIn: parent
        width: 20
        height: 20
        box: 24
        name: Theme.dark ? "sun" : "moon"
        color: toggle.hovered ? Theme.textHeading : Theme.textSoft
        Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: ThemeController.toggle() }
}
