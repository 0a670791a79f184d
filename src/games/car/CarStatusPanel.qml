pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Car
import Tavimora.Ui

// Above the track: time, score, streak and errors, and the time bar.
Rectangle {
    id: panel
    required property CarGame game
    property bool narrow: false

    height: statusColumn.height + 28
    radius: 16
    color: Theme.cardBg
    border.width: 1
    border.color: Theme.borderSoft

    Column {
        id: statusColumn
        x: 18; y: 14
        width: parent.width - 36
        spacing: 10
        Flow {
            width: parent.width
            spacing: panel.narrow ? 10 : 16
            Repeater {
                model: [
                    { name: "Time", value: panel.game.timeLeft + "s", tint: panel.game.timeLow ? Theme.red : "" },
                    { name: "Score", value: "" + panel.game.score, tint: Theme.brand600 },
                    { name: "Streak", value: panel.game.streak + "x", tint: panel.game.streakHot ? CarPalette.streakHot : "" },
                    { name: "Errors", value: "" + panel.game.errors, tint: "" }
                ]
                Column {
                    id: figure
                    required property var modelData
                    objectName: "status" + modelData.name
                    spacing: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.name + ": " + modelData.value
                    Text {
                        text: figure.modelData.name.toUpperCase()
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeMini
                        font.bold: true
                        font.letterSpacing: 0.5
                        color: Theme.textMuted
                    }
                    Text {
                        text: figure.modelData.value
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeTitle
                        font.bold: true
                        color: figure.modelData.tint !== "" ? figure.modelData.tint : Theme.textHeading
                    }
                }
            }
        }
        TimeBar {
            width: parent.width
            height: 6
            percent: panel.game.timeBarPercent
            level: panel.game.timeLevel
            normalColor: CarPalette.timeNormal
            lowColor: CarPalette.timeLow
            criticalColor: CarPalette.timeCritical
            trackColor: Theme.surface100
        }
    }
}
