import QtQuick
import Tavimora.Ui

// The underwater game's status in the page top bar: eight chips over a time
// bar. It shows the game's status record, which keeps the last game's values
// on the result card and the menu; the time bar is filled only while playing.
Rectangle {
    id: strip

    property var status: ({}) // UnderwaterGame.status
    property real maxWidth: 980

    readonly property bool playing: status.gameState === "playing"
    readonly property var feedback: status.typedFeedback || ({})
    readonly property bool hasFeedback: feedback.keyToken !== undefined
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
    color: Qt.rgba(1, 1, 1, 0.92)
    border.width: 1
    border.color: "#A5F3FC"

    Accessible.role: Accessible.StatusBar
    Accessible.name: "Game status"

    // A small shadow: 0 1px 2px.
    SoftShadow {
        z: -1
        anchors.fill: parent
        radius: parent.radius
        offsetY: 1
        blur: 2
        color: "#0F172A"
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
                    { caption: "Time", value: (strip.status.timeLeft ?? 60) + "s", kind: "" },
                    { caption: "Score", value: String(strip.status.score ?? 0), kind: "" },
                    { caption: "Combo", value: (strip.status.combo ?? 0) + "x", kind: "combo" },
                    { caption: "Hearts", value: "\u2764" + (strip.status.lives ?? 5) + "/5",
                      spoken: (strip.status.lives ?? 5) + " of 5", kind: "hearts" },
                    { caption: "Next", value: strip.status.nextTargetToken ? strip.status.nextTargetToken : "-", kind: "karen" },
                    { caption: "Typed", value: strip.hasFeedback ? strip.feedback.mappedToken : "-", kind: "typed" },
                    { caption: "Missed", value: String(strip.status.missedCreatures ?? 0), kind: "" },
                    { caption: "", value: "Target: " + strip.targetWord, kind: "target" }
                ]
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool typedHit: modelData.kind === "typed" && strip.hasFeedback && strip.feedback.matched
                    readonly property bool typedMiss: modelData.kind === "typed" && strip.hasFeedback && !strip.feedback.matched
                    readonly property color ink: typedHit ? "#047857" : typedMiss ? "#BE123C"
                                               : modelData.kind === "combo" ? "#B45309"
                                               : modelData.kind === "hearts" ? "#E11D48" : "#155E75"
                    readonly property color captionInk: modelData.kind === "typed" ? ink
                                                      : modelData.kind === "combo" ? "#D97706"
                                                      : modelData.kind === "hearts" ? "#F43F5E" : "#0E7490"
                    objectName: "seaChip-" + (modelData.caption || "Target")
                    readonly property real naturalWidth: chipRow.implicitWidth + 12
                    onNaturalWidthChanged: strip.measureChips()
                    width: Math.min(naturalWidth, chips.width)
                    height: chipRow.implicitHeight + 4
                    radius: 6
                    color: typedHit ? "#ECFDF5" : typedMiss ? "#FFF1F2" : "#ECFEFF"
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
                            font.pixelSize: 10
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
                            font.pixelSize: 10
                            font.bold: true
                        }
                    }
                }
            }
        }

        Rectangle {
            id: track
            objectName: "seaTimeBar"
            width: parent.width
            height: 4
            radius: 2
            color: "#CFFAFE"
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Time left"
            Rectangle {
                objectName: "seaTimeBarFill"
                readonly property int percent: strip.status.timerPercent ?? 100
                height: parent.height
                radius: parent.radius
                width: strip.playing ? parent.width * percent / 100 : 0
                color: percent > 30 ? "#06B6D4" : percent > 10 ? "#FBBF24" : "#F43F5E"
                Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
            }
        }
    }
}
