pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// Each level's lessons, done ones ticked and tinted green.
Column {
    id: lessons
    required property ProgressOverview overview

    spacing: 10
    Repeater {
        model: lessons.overview.levels
        Row {
            id: levelRow
            required property var modelData
            spacing: 10
            Text {
                width: 120
                height: 52
                verticalAlignment: Text.AlignVCenter
                text: levelRow.modelData.title
                font.family: Theme.uiFont
                font.pixelSize: Theme.fontSizeBody
                font.weight: Font.Bold
                color: Theme.textHeading
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: levelRow.modelData.lessons
                Rectangle {
                    id: lessonTile
                    required property var modelData
                    width: (lessons.width - 120 - 4 * 10) / 4
                    height: 52
                    radius: 10
                    color: modelData.completed ? PracticePalette.lessonDoneFace : Theme.cardBg
                    border.width: 1
                    border.color: modelData.completed ? PracticePalette.lessonDoneBorder : Theme.borderSoft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessibleName
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        spacing: 2
                        Text {
                            text: lessonTile.modelData.title + (lessonTile.modelData.completed ? " \u2713" : "")
                            font.family: Theme.uiFont
                            font.pixelSize: Theme.fontSizeNote
                            font.weight: Font.DemiBold
                            color: Theme.textPrimary
                            Accessible.ignored: true
                        }
                        Text {
                            text: lessonTile.modelData.figures
                            font.family: Theme.uiFont
                            font.pixelSize: Theme.fontSizeSmall
                            color: Theme.textMuted
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
