pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Ui

// The numbered steps of "How to Play".
Grid {
    id: steps
    // Three steps side by side, or one under the other.
    property bool sideBySide: true
    columns: sideBySide ? 3 : 1
    columnSpacing: 16
    rowSpacing: 12
    Repeater {
        model: [
            "Dictionary words appear one at a time. Type each character correctly.",
            "Complete words earn points. Longer words and streaks give bonus points!",
            "Press Escape to skip hard words. Type as many as you can before time runs out!"
        ]
        delegate: Row {
            id: step
            required property int index
            required property string modelData
            width: steps.sideBySide ? (steps.width - 32) / 3 : steps.width
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: (index + 1) + ". " + modelData
            Rectangle {
                width: 28
                height: 28
                radius: 8
                border.width: 1
                border.color: DictGamePalette.stepBorder
                gradient: Gradient {
                    GradientStop { position: 0; color: DictGamePalette.stepFrom }
                    GradientStop { position: 1; color: DictGamePalette.stepTo }
                }
                Text {
                    anchors.centerIn: parent
                    text: step.index + 1
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeCaption
                    font.weight: Font.ExtraBold
                    color: DictGamePalette.stepNumber
                }
            }
            Text {
                width: parent.width - 38
                wrapMode: Text.Wrap
                text: step.modelData
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeBody
                color: Theme.textSurface600
            }
        }
    }
}
