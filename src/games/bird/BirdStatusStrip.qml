import QtQuick
import Tavimora.Ui

// The bird game's status in the page top bar: seven chips over a time bar.
// It shows the game's status record, which keeps the last game's values on
// the result card and the menu; the time bar is filled only while playing.
Rectangle {
    id: strip

    property var status: ({}) // BirdGame.status
    property bool wide: false // window 1536 px and wider

    readonly property int textSize: wide ? 11 : 10
    readonly property int maxWidth: wide ? 760 : 620
    readonly property bool playing: status.gameState === "playing"
    readonly property var feedback: status.typedFeedback || ({})
    readonly property bool hasFeedback: feedback.keyToken !== undefined

    width: Math.min(maxWidth, chips.implicitWidth + 16)
    height: column.height + 12
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.9)
    border.width: 1
    border.color: "#BAE6FD"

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
                    { caption: "Time", value: (strip.status.timeLeft ?? 60) + "s", kind: "" },
                    { caption: "Score", value: String(strip.status.score ?? 0), kind: "" },
                    { caption: "Combo", value: (strip.status.combo ?? 0) + "x", kind: "combo" },
                    { caption: "Hearts", value: "\u2764" + (strip.status.lives ?? 5) + "/5",
                      spoken: (strip.status.lives ?? 5) + " of 5", kind: "hearts" },
                    { caption: "Next", value: strip.status.nextTargetChar ? strip.status.nextTargetChar : "-", kind: "karen" },
                    { caption: "Typed", value: strip.hasFeedback ? strip.feedback.mappedChar : "-", kind: "typed" },
                    { caption: "Missed", value: String(strip.status.missedBirds ?? 0), kind: "" }
                ]
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool typedHit: modelData.kind === "typed" && strip.hasFeedback && strip.feedback.matched
                    readonly property bool typedMiss: modelData.kind === "typed" && strip.hasFeedback && !strip.feedback.matched
                    readonly property color ink: typedHit ? "#047857" : typedMiss ? "#BE123C"
                                               : modelData.kind === "combo" ? "#B45309"
                                               : modelData.kind === "hearts" ? "#E11D48" : "#0369A1"
                    readonly property color captionInk: modelData.kind === "typed" && strip.hasFeedback ? ink
                                                      : modelData.kind === "combo" ? "#D97706"
                                                      : modelData.kind === "hearts" ? "#F43F5E" : "#0284C7"
                    objectName: "statusChip-" + modelData.caption
                    width: chipRow.implicitWidth + 12
                    height: chipRow.implicitHeight + 4
                    radius: 6
                    color: typedHit ? "#ECFDF5" : typedMiss ? "#FFF1F2" : "#F0F9FF"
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

        Rectangle {
            id: track
            objectName: "birdTimeBar"
            width: parent.width
            height: strip.wide ? 4 : 2
            radius: height / 2
            color: "#E0F2FE"
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Time left"
            Rectangle {
                objectName: "birdTimeBarFill"
                readonly property int percent: strip.status.timerPercent ?? 100
                height: parent.height
                radius: parent.radius
                width: strip.playing ? parent.width * percent / 100 : 0
                color: percent > 30 ? "#0EA5E9" : percent > 10 ? "#FBBF24" : "#F43F5E"
                Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
            }
        }
    }
}
