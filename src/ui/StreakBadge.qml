import QtQuick

// The amber "3x Streak!" pill pinned to a card's corner. It shows while the
// model calls the streak hot and fades out when the streak breaks.
//
//   StreakBadge {
//       anchors { right: card.right; rightMargin: -10; top: card.top; topMargin: -10 }
//       streak: game.streak; hot: game.streakHot
//   }
Rectangle {
    id: badge
    objectName: "streakBadge"
    property int streak: 0
    property bool hot: false

    width: badgeText.implicitWidth + 24
    height: badgeText.implicitHeight + 8
    radius: 20
    opacity: hot ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 * Theme.durationScale } }
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.streakFrom }
        GradientStop { position: 1; color: Theme.streakTo }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: badgeText.text

    Text {
        id: badgeText
        anchors.centerIn: parent
        text: badge.streak + "x Streak!"
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeCaption
        font.bold: true
        color: Theme.textOnAccent
        Accessible.ignored: true
    }
}
