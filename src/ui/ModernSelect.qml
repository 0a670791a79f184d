pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// The shared drop-down: rounded, bordered, a small triangle on the right, a ring
// when it has keyboard focus. The list pops up in the theme's colours.
ComboBox {
    id: select
    property string accessibleName

    implicitHeight: 40
    // A click opens the list and leaves the keys with the screen; only Tab
    // gives the selector the focus.
    focusPolicy: Qt.TabFocus
    font.family: Theme.uiFont
    font.pixelSize: Theme.fontSizeBody
    font.weight: Font.Medium
    leftPadding: 14
    rightPadding: 36
    Accessible.name: accessibleName

    background: Rectangle {
        implicitWidth: 140
        radius: 10
        color: Theme.cardBg
        border.width: 1
        border.color: select.visualFocus || select.activeFocus ? Theme.brand600
                     : (select.hovered ? Theme.borderMedium : Theme.borderSoft)
        Behavior on border.color { ColorAnimation { duration: Theme.fastChange } }
        // The focus ring: 3 px of the focus blue at 10 %.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 13
            color: "transparent"
            border.width: 3
            border.color: Theme.selectFocusRing
            visible: select.activeFocus
        }
    }
    contentItem: Text {
        text: select.displayText
        font: select.font
        color: Theme.textPrimary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Canvas {
        x: select.width - width - 12
        y: (select.height - height) / 2
        width: 10
        height: 6
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.fillStyle = Theme.selectArrow;
            ctx.beginPath();
            ctx.moveTo(0, 0);
            ctx.lineTo(width, 0);
            ctx.lineTo(width / 2, height);
            ctx.closePath();
            ctx.fill();
        }
    }
    delegate: ItemDelegate {
        id: option
        required property int index
        required property var modelData
        width: select.width
        text: modelData
        font: select.font
        highlighted: select.highlightedIndex === index
        contentItem: Text {
            text: option.text
            font: option.font
            color: Theme.textPrimary
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: option.highlighted ? Theme.bgSurface100Hover : Theme.cardBg
        }
    }
    popup.background: Rectangle {
        color: Theme.cardBg
        border.color: Theme.borderSoft
        radius: 8
    }
}
