import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// The status panel over the word card: time, score, words and streak, and the
// time bar.
Rectangle {
    id: status
    required property DictionaryGame game
    required property bool narrow

    height: statusColumn.implicitHeight + 28
    radius: 16
    color: Theme.cardBg
    border.width: 1
    border.color: Theme.borderSoft

    Column {
        id: statusColumn
        x: 18
        y: 14
        width: parent.width - 36
        spacing: 10

        Flow {
            width: parent.width
            spacing: status.narrow ? 10 : 16
            DictGameStatusFigure {
                name: "statTime"
                label: "Time"
                value: status.game.timeLeft + "s"
                valueColor: status.game.timeLow ? Theme.red : Theme.textHeading
            }
            DictGameStatusFigure { name: "statScore"; label: "Score"; value: "" + status.game.score; valueColor: Theme.brand600 }
            DictGameStatusFigure { name: "statWords"; label: "Words"; value: "" + status.game.words }
            DictGameStatusFigure {
                name: "statStreak"
                label: "Streak"
                value: status.game.streak + "x"
                valueColor: status.game.streakHot ? DictGamePalette.streakFrom : Theme.textHeading
            }
        }

        TimeBar {
            width: parent.width
            percent: status.game.timePercent
            level: status.game.timeLevel
            Accessible.name: "Time left: " + status.game.timeLeft + " seconds"
        }
    }
}
