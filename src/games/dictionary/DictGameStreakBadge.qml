import QtQuick
import Tavimora.Screens

// "3x Streak!" on the word card's corner, faded in while a streak runs hot.
Rectangle {
    id: badge
    required property int streak

    objectName: "streakBadge"
    width: badgeText.implicitWidth + 24
    height: badgeText.implicitHeight + 8
    radius: 20
    z: 2
    visible: opacity > 0
    opacity: badge.streak >= 3 ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 * Theme.durationScale } }
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#f59e0b" }
        GradientStop { position: 1; color: "#fbbf24" }
    }
    Text {
        id: badgeText
        anchors.centerIn: parent
        text: badge.streak + "x Streak!"
        font.family: Theme.karenFont
        font.pixelSize: 11
        font.bold: true
        color: "white"
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: badgeText.text
}
