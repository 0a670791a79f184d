pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Arena
import Tavimora.Ui

// The chips of an arena game's status strip: time, score, combo, hearts, the
// next character, the last typed key and the missed count, then any `extra`
// chips of the game's own. Each is a caption over a figure (a chip without a
// caption shows its figure alone); the typed chip turns green or red with the
// last key. A chip is named `namePrefix` + its caption ("Target" for none),
// its figure `valueNamePrefix` + the same.
Repeater {
    id: chips

    required property arenaStatus status
    property var extra: []
    property string namePrefix: "statusChip-"
    property string valueNamePrefix: "statusValue-"
    property int textSize: Theme.fontSizeMini
    // A wider chip is cut to this, its figure elided.
    property real maxWidth: Infinity
    property color faceColor
    property color textColor
    property color captionColor
    // The typed chip's caption before a key is typed.
    property color idleTypedCaptionColor: chips.captionColor
    // A chip's natural width changed (a strip that measures its chips).
    signal chipResized()

    model: [
        { caption: "Time", value: chips.status.timeLeft + "s", kind: "" },
        { caption: "Score", value: String(chips.status.score), kind: "" },
        { caption: "Combo", value: chips.status.combo + "x", kind: "combo" },
        { caption: "Hearts", value: "\u2764" + chips.status.lives + "/" + chips.status.maxLives,
          spoken: chips.status.lives + " of " + chips.status.maxLives, kind: "hearts" },
        { caption: "Next", value: chips.status.nextTarget ? chips.status.nextTarget : "-", kind: "karen" },
        { caption: "Typed", value: chips.status.hasFeedback ? chips.status.feedbackMapped : "-", kind: "typed" },
        { caption: "Missed", value: String(chips.status.missed), kind: "" },
        ...chips.extra
    ]

    delegate: Rectangle {
        id: chip
        required property var modelData
        readonly property bool typed: modelData.kind === "typed" && chips.status.hasFeedback
        readonly property bool typedHit: typed && chips.status.feedbackMatched
        readonly property bool typedMiss: typed && !chips.status.feedbackMatched
        readonly property color ink: typedHit ? ArenaPalette.hitInk : typedMiss ? ArenaPalette.missInk
                                   : modelData.kind === "combo" ? ArenaPalette.comboInk
                                   : modelData.kind === "hearts" ? ArenaPalette.heartsInk : chips.textColor
        readonly property color captionInk: typed ? ink
                                          : modelData.kind === "typed" ? chips.idleTypedCaptionColor
                                          : modelData.kind === "combo" ? ArenaPalette.comboCaption
                                          : modelData.kind === "hearts" ? ArenaPalette.heartsCaption : chips.captionColor
        readonly property string name: modelData.caption || "Target"
        readonly property real naturalWidth: chipRow.implicitWidth + 12
        onNaturalWidthChanged: chips.chipResized()
        objectName: chips.namePrefix + name
        width: Math.min(naturalWidth, chips.maxWidth)
        height: chipRow.implicitHeight + 4
        radius: 6
        color: typedHit ? ArenaPalette.hitFill : typedMiss ? ArenaPalette.missFill : chips.faceColor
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
                font.pixelSize: chips.textSize
                font.bold: true
            }
            Text {
                id: valueText
                objectName: chips.valueNamePrefix + chip.name
                width: Math.min(implicitWidth, chips.maxWidth - 12)
                elide: Text.ElideRight
                text: chip.modelData.value
                color: chip.ink
                // Karen text needs the Karen font to shape.
                font.family: chip.modelData.kind === "karen" || chip.modelData.kind === "typed"
                             || chip.modelData.kind === "target" ? Theme.karenFont : Theme.uiFont
                font.pixelSize: chips.textSize
                font.bold: true
            }
        }
    }
}
