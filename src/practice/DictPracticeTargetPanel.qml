pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// The target panel of the word card: the word in one box per grapheme, what
// has been typed, and the word's figures.
Rectangle {
    id: panel
    required property DictionaryPractice practice
    required property bool wide

    objectName: "targetPanel"
    readonly property real padding: panel.wide ? 12 : 10
    height: panelColumn.implicitHeight + 2 * padding + 4
    radius: 16
    border.width: 2
    border.color: Theme.borderSurface200
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.bgSurface50 }
        GradientStop { position: 1; color: Theme.bgSurface100 }
    }

    // The stripe along the top edge, cut to the panel's round corners.
    Item {
        x: 2; y: 2
        width: panel.width - 4
        height: 4
        clip: true
        opacity: 0.8
        Rectangle {
            width: parent.width
            height: panel.height - 4
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.brand600 }
                GradientStop { position: 0.5; color: Theme.brand500 }
                GradientStop { position: 1; color: PracticePalette.stripeEnd }
            }
        }
    }

    Column {
        id: panelColumn
        x: panel.padding
        y: panel.padding + 4
        width: panel.width - 2 * panel.padding
        spacing: panel.practice.compact ? 8 : 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: pillText.implicitWidth + 16
            height: pillText.implicitHeight + 6
            radius: height / 2
            color: Theme.cardBg
            border.width: 1
            border.color: Theme.borderSurface200
            Text {
                id: pillText
                anchors.centerIn: parent
                text: "TYPE THIS WORD"
                font.family: Theme.uiFont
                font.pixelSize: PracticePalette.pillCaptionSize
                font.bold: true
                font.letterSpacing: 0.5
                color: Theme.textSurface500
                Accessible.role: Accessible.StaticText
                Accessible.name: "Type this word"
            }
        }

        // The word, one box per grapheme, centred, wrapping.
        Flow {
            id: boxes
            objectName: "wordBoxes"
            // The width of all boxes on one line; children's widths
            // only, so no loop through the Flow's own width.
            readonly property real naturalWidth: {
                let sum = 0;
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].visible && children[i].width > 0)
                        sum += children[i].width + spacing;
                }
                return Math.max(0, sum - spacing);
            }
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, naturalWidth)
            spacing: panel.practice.compact ? 3 : 8
            // Room for the enlarged boxes and the badges.
            topPadding: 8
            bottomPadding: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: panel.practice.word

            Repeater {
                model: panel.practice.boxes
                delegate: DictCharBox {
                    required property string glyph
                    required look
                    required property int index
                    objectName: "charBox" + index
                    text: glyph
                    compact: panel.practice.compact
                }
            }
        }

        // What has been typed so far.
        Rectangle {
            objectName: "inputLine"
            width: parent.width
            height: Math.max(panel.practice.compact ? 34 : 38, inputText.implicitHeight + 8)
            radius: 12
            color: Theme.cardBg
            border.width: 2
            border.color: Theme.borderSurface200
            Accessible.role: Accessible.StaticText
            Accessible.name: panel.practice.typed.length > 0 ? "Typed " + panel.practice.typed : "Start typing..."
            Text {
                id: inputText
                objectName: "inputText"
                anchors { left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12; verticalCenter: parent.verticalCenter }
                elide: Text.ElideLeft
                readonly property bool placeholderShown: panel.practice.typed.length === 0
                text: placeholderShown ? "Start typing..." : panel.practice.typed
                font.family: placeholderShown ? Theme.uiFont : Theme.karenFont
                // What has been typed shrinks a step when compact; the placeholder does not.
                font.pixelSize: placeholderShown || !panel.practice.compact ? Theme.fontSizeLead : Theme.fontSizeBodyLarge
                font.italic: placeholderShown
                font.weight: placeholderShown ? Font.Normal : Font.DemiBold
                color: placeholderShown ? Theme.surface400 : Theme.textSurface800
            }
        }

        DictPracticeWordStats {
            width: parent.width
            practice: panel.practice
        }
    }
}
