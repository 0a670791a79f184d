import QtQuick

// Small outlined buttons beside a text (the normal game's Copy and Clear);
// a `danger` one turns red under the pointer.
Rectangle {
    id: face
    required property GameButtonBase button
    readonly property bool hot: button.pointed && button.danger
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10
    radius: 8
    color: hot ? Theme.smallButtonHotBg : (button.pointed ? Theme.bgSurface50Hover : Theme.cardBg)
    border.width: button.activeFocus ? 2 : 1
    border.color: button.activeFocus ? Theme.brand400 : (hot ? Theme.smallButtonHotBorder : Theme.borderSurface200)
    Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
    GameButtonLabel {
        id: row
        button: face.button
        anchors.centerIn: parent
        spacing: 5
        weight: Font.Medium
        color: face.hot ? Theme.smallButtonHotText : Theme.textSurface500
    }
}
