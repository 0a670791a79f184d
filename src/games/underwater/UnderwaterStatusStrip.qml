import QtQuick
import Tavimora.Games.Underwater
import Tavimora.Games.Arena
import Tavimora.Ui

// The underwater game's status in the page top bar: eight chips, flowing onto
// a second line where the bar is narrow, over a time bar.
ArenaStatusStrip {
    id: strip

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
    radius: 12
    color: UnderwaterPalette.statusFace
    border.color: UnderwaterPalette.outline

    timeBar {
        objectName: "seaTimeBar"
        fillObjectName: "seaTimeBarFill"
        height: 4
        trackColor: UnderwaterPalette.paleEdge
        normalColor: UnderwaterPalette.chosen
    }

    // A small shadow: 0 1px 2px, under the strip (not among the chips).
    SoftShadow {
        parent: strip
        z: -1
        anchors.fill: parent
        radius: parent.radius
        offsetY: 1
        blur: 2
        color: UnderwaterPalette.statusShadow
        strength: 0.06
        layers: 3
    }

    Flow {
        id: chips
        width: parent.width
        spacing: 4
        ArenaStatusChips {
            id: chipRepeater
            onItemAdded: strip.measureChips()
            onChipResized: strip.measureChips()
            status: strip.status
            extra: [{ caption: "", value: "Target: " + strip.targetWord, kind: "target" }]
            namePrefix: "seaChip-"
            valueNamePrefix: "seaStatusValue-"
            maxWidth: chips.width
            faceColor: UnderwaterPalette.pale
            textColor: UnderwaterPalette.deep
            captionColor: UnderwaterPalette.text
            idleTypedCaptionColor: UnderwaterPalette.deep
        }
    }
}
