import QtQuick
import Tavimora.Ui

// One card of the home screen and the menus: an icon tile, a title and a
// description, the whole card one clickable area leading to its route. Under
// the pointer it rises 4 px (2 px while pressed), takes its colour's border,
// shows an accent strip along its top and casts a deeper shadow, all over 0.2 s.
Item {
    id: card
    property string title
    property string description
    property string colour: "blue"
    property string icon
    property string route
    // The practice and games menus use the smaller size.
    property bool compact: false
    signal activated()

    readonly property var colours: Theme.cardColours[colour] || Theme.cardColours.blue
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed
    readonly property real lift: pressed ? -2 : (hovered ? -4 : 0)
    readonly property real padV: compact ? 16 : 20
    readonly property real padH: compact ? 12 : 16

    implicitHeight: content.implicitHeight + 2 * padV

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: description
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    Item {
        id: body
        objectName: "cardBody"
        width: card.width
        height: card.height
        y: card.lift
        Behavior on y { NumberAnimation { duration: Theme.hoverChange; easing.type: Easing.OutCubic } }

        // Resting shadow: 0 1px 3px at 4 % and 0 4px 12px at 3 %.
        Item {
            anchors.fill: parent
            opacity: card.hovered ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: Theme.hoverChange } }
            SoftShadow { anchors.fill: parent; radius: 20; offsetY: 1; blur: 3; strength: 0.04 }
            SoftShadow { anchors.fill: parent; radius: 20; offsetY: 4; blur: 12; strength: 0.03 }
        }
        // Hover shadow: 0 8px 32px at 8 % and 0 2px 8px at 4 %. Built only while it
        // shows: its twelve layers, with their corner pixmaps, held for every card of
        // a menu cost the first screen 0.6 MB for a look seen under one card at a
        // time. It is made as the hover fade leaves 0 and let go once it is back at
        // 0, so every frame draws as it did when it was always there.
        Item {
            anchors.fill: parent
            opacity: card.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.hoverChange } }
            Loader {
                anchors.fill: parent
                active: parent.opacity > 0
                sourceComponent: Item {
                    SoftShadow { anchors.fill: parent; radius: 20; offsetY: 8; blur: 32; strength: 0.08 }
                    SoftShadow { anchors.fill: parent; radius: 20; offsetY: 2; blur: 8; strength: 0.04 }
                }
            }
        }

        Rectangle {
            id: face
            objectName: "cardFace"
            anchors.fill: parent
            radius: 20
            color: Theme.cardBg
            border.width: 2
            border.color: card.hovered ? card.colours.hoverBorder : Theme.borderSoft
            Behavior on border.color { ColorAnimation { duration: Theme.hoverChange } }
            Behavior on color { ColorAnimation { duration: Theme.fastChange } }
        }

        // The accent strip, inside the border and following its rounded corners:
        // the top 4 px of a rounded rectangle of the card's inner shape.
        Item {
            objectName: "accentStrip"
            x: 2
            y: 2
            width: parent.width - 4
            height: 4
            clip: true
            opacity: card.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.hoverChange } }
            Rectangle {
                width: parent.width
                height: 40
                radius: 18
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: card.colours.accentFrom }
                    GradientStop { position: 1; color: card.colours.accentTo }
                }
            }
        }

        // Keyboard focus shows as a ring just outside the card.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 24
            color: "transparent"
            border.width: 2
            border.color: Theme.brand600
            visible: card.activeFocus
        }

        Column {
            id: content
            x: card.padH
            y: card.padV
            width: card.width - 2 * card.padH
            spacing: 10

            Rectangle {
                objectName: "cardTile"
                anchors.horizontalCenter: parent.horizontalCenter
                width: card.compact ? 44 : 48
                height: width
                radius: card.compact ? 12 : 13
                color: card.colours.tile
                LineIcon {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    name: card.icon
                    color: card.colours.icon
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.title
                font.family: Theme.uiFont
                font.pixelSize: card.compact ? Theme.fontSizeBodyLarge : Theme.fontSizeLead
                font.weight: Font.Bold
                font.letterSpacing: card.compact ? -0.15 : -0.16
                color: Theme.textHeading
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.description
                font.family: Theme.uiFont
                font.pixelSize: card.compact ? Theme.fontSizeCaption : Theme.fontSizeSmall
                lineHeightMode: Text.FixedHeight
                lineHeight: card.compact ? 11 * 1.35 : 12 * 1.5
                color: Theme.textMuted
                Accessible.ignored: true
            }
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: card.activated() }
}
