pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Games.Arena
import Tavimora.Ui

// The underwater game's status in the page top bar: eight chips over a time
// bar. It shows the game's status record, which keeps the last game's values
// on the result card and the menu; the time bar is filled only while playing.
Rectangle {
    id: strip

    required property arenaStatus status
    property real maxWidth: 980

    readonly property string targetWord: status.nextTargetWord ? status.nextTargetWord : "-"

    // As wide as the chips on one line, at most 980 px (or what the bar
    // leaves); narrower, the chips flow onto a second line.
    property real chipsWidth: 0
    width: Math.min(980, maxWidth, chipsWidth + 16)

    function measureChips() {
        let sum = 0;
        for (let i = 0; i < chipRepeater.count; ++i) {
            const chip = chipRepeater.itemAt(i);
            if (chip)
                sum += chip.naturalWidth + (i > 0 ? chips.spacing : 0);
        }
        chipsWidth = sum;
    }
    height: column.height + 12
    radius: 12
    color: UnderwaterPalette.statusFace
    border.width: 1
    border.color: UnderwaterPalette.outline

    Accessible.role: Accessible.StatusBar
    Accessible.name: "Game status"

    // A small shadow: 0 1px 2px.
    SoftShadow {
        z: -1
        anchors.fill: parent
        radius: parent.radius
        offsetY: 1
        blur: 2
        color: UnderwaterPalette.statusShadow
        strength: 0.06
        layers: 3
    }

    Column {
        id: column
        x: 8
        y: 6
        width: strip.width - 16
        spacing: 5

        Flow {
            id: chips
            width: parent.width
            spacing: 4
            Repeater {
                id: chipRepeater
                onItemAdded: strip.measureChips()
                model: [
                    { caption: "Time", value: strip.status.timeLeft + "s", kind: "" },
                    { caption: "Score", value: String(strip.status.score), kind: "" },
                    { caption: "Combo", value: strip.status.combo + "x", kind: "combo" },
                    { caption: "Hearts", value: "\u2764" + strip.status.lives + "/" + strip.status.maxLives,
                      spoken: strip.status.lives + " of " + strip.status.maxLives, kind: "hearts" },
                    { caption: "Next", value: strip.status.nextTarget ? strip.status.nextTarget : "-", kind: "karen" },
                    { caption: "Typed", value: strip.status.hasFeedback ? strip.status.feedbackMapped : "-", kind: "typed" },
                    { caption: "Missed", value: String(strip.status.missed), kind: "" },
                    { caption: "", value: "Target: " + strip.targetWord, kind: "target" }
                ]
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool typedHit: modelData.kind === "typed" && strip.status.hasFeedback && strip.status.feedbackMatched
                    readonly property bool typedMiss: modelData.kind === "typed" && strip.status.hasFeedback && !strip.status.feedbackMatched
                    readonly property color ink: typedHit ? UnderwaterPalette.hitInk : typedMiss ? UnderwaterPalette.missInk
                                               : modelData.kind === "combo" ? UnderwaterPalette.comboInk
                                               : modelData.kind === "hearts" ? UnderwaterPalette.heartsInk : UnderwaterPalette.deep
                    readonly property color captionInk: modelData.kind === "typed" ? ink
                                                      : modelData.kind === "combo" ? UnderwaterPalette.comboCaption
                                                      : modelData.kind === "hearts" ? UnderwaterPalette.heartsCaption : UnderwaterPalette.text
                    objectName: "seaChip-" + (modelData.caption || "Target")
                    readonly property real naturalWidth: chipRow.implicitWidth + 12
                    onNaturalWidthChanged: strip.measureChips()
                    width: Math.min(naturalWidth, chips.width)
                    height: chipRow.implicitHeight + 4
                    radius: 6
                    color: typedHit ? UnderwaterPalette.hitFill : typedMiss ? UnderwaterPalette.missFill : UnderwaterPalette.pale
                    Accessible.role: Accessible.StaticText
                    // "Score: 120", "Hearts: 4 of 5": read as a figure with its name.
                    Accessible.name: modelData.caption ? modelData.caption + ": " + (modelData.spoken ?? modelData.value)
                                                       : modelData.value

                    Row {
                        id: chipRow
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            visible: chip.modelData.caption !== ""
                            anchors.baseline: valueText.baseline
                            text: chip.modelData.caption.toUpperCase()
                            color: chip.captionInk
                            font.family: Theme.uiFont
                            font.pixelSize: Theme.fontSizeMini
                            font.bold: true
                        }
                        Text {
                            id: valueText
                            objectName: "seaStatusValue-" + (chip.modelData.caption || "Target")
                            width: Math.min(implicitWidth, chips.width - 12)
                            elide: Text.ElideRight
                            text: chip.modelData.value
                            color: chip.ink
                            // Karen text needs the Karen font to shape.
                            font.family: chip.modelData.kind === "karen" || chip.modelData.kind === "typed"
                                         || chip.modelData.kind === "target" ? Theme.karenFont : Theme.uiFont
                            font.pixelSize: Theme.fontSizeMini
                            font.bold: true
                        }
                    }
                }
            }
        }

        TimeBar {
            objectName: "seaTimeBar"
            fillObjectName: "seaTimeBarFill"
            width: parent.width
            height: 4
            percent: strip.status.timerPercent
            level: strip.status.timeLevel
            running: strip.status.gameState === ArenaGame.Playing
            trackColor: UnderwaterPalette.paleEdge
            normalColor: UnderwaterPalette.chosen
            lowColor: UnderwaterPalette.timeLow
            criticalColor: UnderwaterPalette.timeCritical
        }
    }
}
