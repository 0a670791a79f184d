import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// The lesson's progress in the top bar: label, percent badge and a thin bar,
// amber while typing and green once the text is complete.
Rectangle {
    id: box
    property int percent: 0
    property bool complete: false

    implicitWidth: Math.max(140, header.implicitWidth + 24)
    implicitHeight: header.implicitHeight + 6 + 6 + 16
    radius: 8
    color: PracticePalette.progressFace
    border.width: 1
    border.color: PracticePalette.progressBorder
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Progress " + percent + "%"

    Column {
        x: 12
        y: 8
        width: parent.width - 24
        spacing: 6
        Item {
            id: header
            width: parent.width
            implicitWidth: label.implicitWidth + 8 + badge.width
            height: Math.max(label.implicitHeight, badge.height)
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: "PROGRESS"
                font.family: Theme.uiFont
                font.pixelSize: Theme.fontSizeTiny
                font.bold: true
                font.letterSpacing: 0.5
                color: PracticePalette.progressInk
            }
            Rectangle {
                id: badge
                objectName: "progressBadge"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 4
                radius: height / 2
                color: box.complete ? PracticePalette.progressDoneBadge : PracticePalette.progressBadge
                Text {
                    id: badgeText
                    objectName: "progressText"
                    anchors.centerIn: parent
                    text: box.percent + "%"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeCaption
                    font.bold: true
                    color: box.complete ? PracticePalette.progressDoneInk : PracticePalette.progressInk
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 6
            radius: 3
            color: PracticePalette.progressTrack
            Rectangle {
                objectName: "progressFill"
                height: parent.height
                radius: 3
                width: parent.width * box.percent / 100
                Behavior on width { NumberAnimation { duration: 200 * Theme.durationScale; easing.type: Easing.OutCubic } }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: box.complete ? PracticePalette.progressDoneFillFrom : PracticePalette.progressFillFrom }
                    GradientStop { position: 1; color: box.complete ? PracticePalette.progressDoneFillTo : PracticePalette.progressFillTo }
                }
            }
        }
    }
}
