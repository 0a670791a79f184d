import QtQuick
import Tavimora.Ui

// A settings heading: small letter-spaced capitals in the muted colour.
Text {
    font.family: Theme.karenFont
    font.pixelSize: Theme.fontSizeBody
    font.weight: Font.DemiBold
    font.letterSpacing: 0.7
    font.capitalization: Font.AllUppercase
    color: Theme.textMuted
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
