pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Bird
import Tavimora.Games.Arena
import Tavimora.Ui

// The bird game's status in the page top bar: seven chips over a time bar.
// It shows the game's status record, which keeps the last game's values on
// the result card and the menu; the time bar is filled only while playing.
Rectangle {
    id: strip

    required property arenaStatus status
    property bool wide: false // window 1536 px and wider

    readonly property int textSize: wide ? Theme.fontSizeCaption : Theme.fontSizeMini
    readonly property int maxWidth: wide ? 760 : 620

    width: Math.min(maxWidth, chips.implicitWidth + 16)
    height: column.height + 12
    radius: 8
    color: BirdPalette.statusFace
    border.width: 1
    border.color: BirdPalette.outline

    Accessible.role: Accessible.StatusBar
    Accessible.name: "Game status"

    Column {
        id: column
        x: 8
        y: 6
        width: strip.width - 16
        spacing: 5

        Row {
            id: chips
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Repeater {
                model: [
                    { caption: "Time", value: strip.status.timeLeft + "s", kind: "" },
                    { caption: "Score", value: String(strip.status.score), kind: "" },
                    { caption: "Combo", value: strip.status.combo + "x", kind: "combo" },
                    { caption: "Hearts", value: "\u2764" + strip.status.lives + "/" + strip.status.maxLives,
                      spoken: strip.status.lives + " of " + strip.status.maxLives, kind: "hearts" },
                    { caption: "Next", value: strip.status.nextTarget ? strip.status.nextTarget : "-", kind: "karen" },
                    { caption: "Typed", value: strip.status.hasFeedback ? strip.status.feedbackMapped : "-", kind: "typed" },
                    { caption: "Missed", value: String(strip.status.missed), kind: "" }
                ]
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool typed: modelData.kind === "typed" && strip.status.hasFeedback
                    readonly property bool typedHit: typed && strip.status.feedbackMatched
                    readonly property bool typedMiss: typed && !strip.status.feedbackMatched
                    readonly property color ink: typedHit ? BirdPalette.hitInk : typedMiss ? BirdPalette.missInk
                                               : modelData.kind === "combo" ? BirdPalette.comboInk
                                               : modelData.kind === "hearts" ? BirdPalette.heartsInk : BirdPalette.text
                    readonly property color captionInk: typed ? ink
                                                      : modelData.kind === "combo" ? BirdPalette.comboCaption
                                                      : modelData.kind === "hearts" ? BirdPalette.heartsCaption : BirdPalette.accent
                    objectName: "statusChip-" + modelData.caption
                    width: chipRow.implicitWidth + 12
                    height: chipRow.implicitHeight + 4
                    radius: 6
                    color: typedHit ? BirdPalette.hitFill : typedMiss ? BirdPalette.missFill : BirdPalette.pale
                    Accessible.role: Accessible.StaticText
                    // "Score: 120", "Hearts: 4 of 5": read as a figure with its name.
                    Accessible.name: modelData.caption + ": " + (modelData.spoken ?? modelData.value)

                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            anchors.baseline: valueText.baseline
                            text: chip.modelData.caption.toUpperCase()
                            color: chip.captionInk
                            font.family: Theme.uiFont
                            font.pixelSize: strip.textSize
                            font.bold: true
                        }
                        Text {
                            id: valueText
                            objectName: "statusValue-" + chip.modelData.caption
                            text: chip.modelData.value
                            color: chip.ink
                            // Karen characters need the Karen font to shape.
                            font.family: chip.modelData.kind === "karen" || chip.modelData.kind === "typed"
                                         ? Theme.karenFont : Theme.uiFont
                            font.pixelSize: strip.textSize
                            font.bold: true
                        }
                    }
                }
            }
        }

        TimeBar {
            objectName: "birdTimeBar"
            fillObjectName: "birdTimeBarFill"
            width: parent.width
            height: strip.wide ? 4 : 2
            percent: strip.status.timerPercent
            level: strip.status.timeLevel
            running: strip.status.gameState === ArenaGame.Playing
            trackColor: BirdPalette.paleEdge
            normalColor: BirdPalette.chosen
            lowColor: BirdPalette.timeLow
            criticalColor: BirdPalette.timeCritical
        }
    }
}
