import QtQuick

// White card with a thin border, 16 px corners and the card shadow (0 1px 3px at
// 4 % and 0 4px 12px at 3 % black), drawn as translucent layers so every
// renderer shows it. Dark: #0f172a with a #334155 border.
Item {
    id: card
    property alias color: face.color
    property alias border: face.border
    property real radius: 16
    default property alias content: face.data

    SoftShadow { anchors.fill: parent; radius: card.radius; offsetY: 1; blur: 3; strength: 0.04 }
    SoftShadow { anchors.fill: parent; radius: card.radius; offsetY: 4; blur: 12; strength: 0.03 }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: card.radius
        color: Theme.sharedCardBg
        border.width: 1
        border.color: Theme.borderSurface200
    }
}
