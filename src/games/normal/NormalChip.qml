import QtQuick
import Tavimora.Ui

// A top-bar figure: a small caption and its value side by side in a rounded box.
Rectangle {
    id: chip
    property string caption
    property string value
    property color valueColor: Theme.textSurface900
    property bool narrow: false
    // Room for the widest value the chip will show, so that changing digits
    // never shift the controls beside it.
    property string widestValue: "00"

    implicitWidth: row.implicitWidth + 2 * (narrow ? 9 : 10)
    implicitHeight: row.implicitHeight + 2 * (narrow ? 5 : 6)
    radius: 10
    color: Theme.cardBgSoft
    border.width: 1
    border.color: Theme.borderSoft

    Accessible.role: Accessible.StaticText
    Accessible.name: caption + ": " + value

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            anchors.baseline: valueText.baseline
            text: chip.caption.toUpperCase()
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeCaption
            font.weight: Font.DemiBold
            font.letterSpacing: 0.66
            color: Theme.textMuted
        }
        Text {
            id: valueText
            width: Math.max(implicitWidth, widest.advanceWidth)
            horizontalAlignment: Text.AlignRight
            text: chip.value
            font.family: Theme.uiFont
            font.pixelSize: chip.narrow ? Theme.fontSizeBodyLarge : Theme.fontSizeLead
            font.weight: Font.Bold
            color: chip.valueColor
            TextMetrics {
                id: widest
                font: valueText.font
                text: chip.widestValue
            }
        }
    }
}
