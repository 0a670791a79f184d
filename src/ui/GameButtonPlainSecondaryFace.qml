import QtQuick

// The shared pale button beside a blue one.
Item {
    id: face
    required property GameButtonBase button
    implicitWidth: row.implicitWidth + 36
    implicitHeight: 40
    Rectangle {
        objectName: "secondaryButtonFace"
        anchors.fill: parent
        radius: 10
        color: face.button.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
        border.width: 1
        border.color: Theme.secondaryButtonBorder
        Behavior on color { ColorAnimation { duration: Theme.fastChange } }
    }
    GameButtonFocusRing { button: face.button; outside: true; ringColor: Theme.brand600 }
    GameButtonLabel { id: row; button: face.button; anchors.centerIn: parent; color: Theme.textSurface600 }
}
