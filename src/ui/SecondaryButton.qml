import QtQuick

// The grey button that stands beside a primary one: same shape, surface colours
// that follow the theme. Its text, icon, keys and focus ring are
// ActionButtonBase's.
ActionButtonBase {
    id: button

    Rectangle {
        objectName: "secondaryButtonFace"
        anchors.fill: parent
        radius: 10
        color: button.hovered ? Theme.bgSurface100Hover : Theme.bgSurface50
        border.width: 1
        border.color: Theme.secondaryButtonBorder
        Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    }
}
