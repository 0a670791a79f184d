import QtQuick
import Tavimora.Games.Arena
import Tavimora.Ui

// An arena game's status in the page top bar: its chips (a row or flow of
// ArenaStatusChips, the game's content) over the round's time bar. It shows the
// game's status record, which keeps the last game's values on the result card
// and the menu; the time bar is filled only while playing.
Rectangle {
    id: strip

    required property arenaStatus status
    default property alias content: chipsArea.data
    // The game's own: its names, height and colours (the low and critical
    // colours are ArenaPalette's).
    property alias timeBar: bar

    height: chipsArea.height + 5 + bar.height + 12
    border.width: 1

    Accessible.role: Accessible.StatusBar
    Accessible.name: "Game status"

    Item {
        id: chipsArea
        x: 8
        y: 6
        width: strip.width - 16
        height: childrenRect.height
    }

    TimeBar {
        id: bar
        x: 8
        y: chipsArea.y + chipsArea.height + 5
        width: chipsArea.width
        percent: strip.status.timerPercent
        level: strip.status.timeLevel
        running: strip.status.gameState === ArenaGame.Playing
        lowColor: ArenaPalette.timeLow
        criticalColor: ArenaPalette.timeCritical
    }
}
