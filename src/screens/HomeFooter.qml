import QtQuick
import Tavimora.Ui

// Under the home screen, 24 px above the window's bottom edge: the version with
// the flower, and where the program comes from.
Column {
    id: footer
    spacing: 4

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Version 1.0"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.Medium
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        FlowerIcon {
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        Accessible.role: Accessible.StaticText
        // The heart is decoration and is not read out.
        Accessible.name: "Made with love in Tavimora"
        Text {
            text: "Made with "
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.Medium
            color: Theme.textMuted
            Accessible.ignored: true
        }
        Text {
            // Drawn red as well: without a colour emoji font the heart would
            // come out in the text colour.
            text: "\u2764\uFE0F"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.heart
            Accessible.ignored: true
        }
        Text {
            text: " in Tavimora"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.Medium
            color: Theme.textMuted
            Accessible.ignored: true
        }
    }
}
