pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Normal
import Tavimora.Ui

// The card of the text to type: its caption and running figures, the target
// line, and the progress through the text.
SharedCard {
    id: targetCard
    required property NormalGame game
    required property bool from640
    required property bool from768
    required property bool compact
    readonly property real pad: targetCard.from640 ? 10 : 8
    implicitHeight: targetColumn.implicitHeight + 2 * pad

    Column {
        id: targetColumn
        x: targetCard.pad
        y: targetCard.pad
        width: targetCard.width - 2 * targetCard.pad
        spacing: 6

        Item {
            width: parent.width
            height: Math.max(caption.height, figures.height)
            Row {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle {
                    id: targetDot
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: NormalPalette.accentSoft
                }
                NormalPulse { target: targetDot }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "TARGET TEXT"
                    font.family: Theme.karenFont
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.2
                    color: NormalPalette.quiet
                    Accessible.role: Accessible.Heading
                    Accessible.name: "Target Text"
                }
            }
            Row {
                id: figures
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 12
                Repeater {
                    model: [
                        { icon: "clock", name: "wpmFigure", text: targetCard.game.wpm + " WPM", label: "Speed" },
                        { icon: "checkCircle", name: "accuracyFigure", text: targetCard.game.accuracy + "%", label: "Accuracy" },
                        { icon: "alertCircle", name: "errorsFigure", text: targetCard.game.errors + " errors", label: "Errors" }
                    ]
                    delegate: Row {
                        id: figure
                        required property var modelData
                        spacing: 4
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.label + ": " + modelData.text
                        NormalIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            kind: figure.modelData.icon
                            size: 14
                            color: Theme.textSurface500
                        }
                        Text {
                            objectName: figure.modelData.name
                            anchors.verticalCenter: parent.verticalCenter
                            text: figure.modelData.text
                            font.family: Theme.karenFont
                            font.pixelSize: targetCard.from640 ? Theme.fontSizeSmall : Theme.fontSizeCaption
                            font.weight: Font.Medium
                            color: Theme.textSurface500
                        }
                    }
                }
            }
        }

        NormalTargetLine {
            objectName: "targetLine"
            width: parent.width
            height: Math.min(implicitHeight, targetCard.compact ? 74 : 108)
            html: targetCard.game.targetHtml
            plainText: targetCard.game.currentText
            boxStart: targetCard.game.highlightBoxStart
            boxLength: targetCard.game.highlightBoxLength
            pixelSize: targetCard.compact ? (targetCard.from640 ? Theme.fontSizeLead : Theme.fontSizeBody)
                                          : (targetCard.from768 ? Theme.fontSizeSubtitle : targetCard.from640 ? Theme.fontSizeTitle : Theme.fontSizeLead)
        }

        Row {
            width: parent.width
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                height: 8
                radius: 4
                color: Theme.bgSurface100
                Accessible.role: Accessible.ProgressBar
                Accessible.name: "Progress " + targetCard.game.progress + "%"
                Rectangle {
                    height: parent.height
                    radius: 4
                    width: parent.width * targetCard.game.progress / 100
                    Behavior on width { NumberAnimation { duration: 300 * Theme.durationScale; easing.type: Easing.OutCubic } }
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: targetCard.game.textComplete ? NormalPalette.successLight : NormalPalette.progressFrom }
                        GradientStop { position: 1; color: targetCard.game.textComplete ? NormalPalette.success : NormalPalette.progressTo }
                    }
                }
            }
            Text {
                objectName: "progressText"
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                horizontalAlignment: Text.AlignRight
                text: targetCard.game.progress + "%"
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeSmall
                font.weight: Font.DemiBold
                color: NormalPalette.quiet
            }
        }
    }
}
