import QtQuick
import Tavimora.Ui

// "3x Streak!" on the word card's corner, faded in while a streak runs hot.
Rectangle {
    id: badge
    required property int streak
    // Shown while the streak runs hot.
    required property bool hot

    objectName: "streakBadge"
    width: badgeText.implicitWidth + 24
    height: badgeText.implicitHeight + 8
    radius: 20
    z: 2
    visible: opacity > 0
    opacity: badge.hot ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 * Theme.durationScale } }
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: DictGamePalette.streakFrom }
        GradientStop { position: 1; color: DictGamePalette.streakTo }
    }
    Text {
        id: badgeText
        anchors.centerIn: parent
        text: badge.streak + "x Streak!"
        font.family: Theme.karenFont
        font.pixelSize: 11
        font.bold: true
        color: DictGamePalette.onColor
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: badgeText.text
}
