import QtQuick
import Tavimora.Keyboard
import Tavimora.Practice
import Tavimora.Ui

// The lesson card and the on-screen keyboard under it, drawing a
// LessonSession: the lesson screen's, or the weak-keys drill's on its own text.
Column {
    id: card

    required property LessonSession lesson
    // The figures line under a completed card; empty for none.
    property string resultLine
    property real windowWidth
    // What the completed card says when Enter does not move on; empty for the
    // lesson's "Press Enter or Esc".
    property string completeText
    property real windowHeight

    spacing: 16

    onWindowHeightChanged: lesson.updateKeyboardScale(keyboardRegion.width, windowHeight)

    Item {
        id: cardSlot
        width: parent.width
        height: cardFace.height

        Rectangle {
            id: cardFace
            objectName: "exerciseCard"
            width: parent.width
            height: cardColumn.height + 48
            radius: 20
            border.width: 2
            border.color: card.lesson.complete ? Theme.green : (card.lesson.wrongKey ? Theme.red : Theme.borderSoft)
            color: card.lesson.complete ? PracticePalette.doneTile : Theme.cardBg
            Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }

            transform: WrongKeyShake { id: shake }
            Connections {
                target: card.lesson
                function onWrongKeyEntered() { shake.start() }
            }

            Column {
                id: cardColumn
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 16

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "TYPE THIS TEXT"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeTiny
                    font.bold: true
                    font.letterSpacing: 0.72
                    color: Theme.textMuted
                    Accessible.name: "Type this text"
                }
                TargetText {
                    objectName: "targetText"
                    width: parent.width
                    height: Math.min(implicitHeight, card.windowHeight * (card.lesson.longTarget ? 0.24 : 0.28))
                    target: card.lesson.target
                    placeDescription: card.lesson.placeDescription
                    typedLength: card.lesson.typedLength
                    complete: card.lesson.complete
                    pixelSize: card.windowWidth < 640 ? Theme.fontSizeTitle : PracticePalette.lessonTargetSize
                }
                CompleteMessage {
                    objectName: "completeMessage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.lesson.complete
                    plainText: card.completeText
                }
                Text {
                    objectName: "lessonResultLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.lesson.complete && text !== ""
                    text: card.resultLine
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeNote
                    font.weight: Font.Medium
                    // Shown only on the completed card, which is pale green in both
                    // themes: the theme's soft text would vanish on it when dark.
                    color: PracticePalette.doneKeyText
                    Accessible.name: text
                }
                Text {
                    objectName: "wrongKeyMessage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.lesson.wrongKey && !card.lesson.complete
                    text: "Wrong key - try again"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeNote
                    font.weight: Font.DemiBold
                    color: Theme.red
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
        }
    }

    KeyboardRegion {
        id: keyboardRegion
        objectName: "keyboardRegion"
        width: parent.width
        height: implicitHeight
        currentUnit: card.lesson.nextUnit
        dark: Theme.dark
        // The lesson keeps its scale in its model, so its rule is tested there.
        scaleOverride: card.lesson.keyboardScale
        onWidthChanged: card.lesson.updateKeyboardScale(width, card.windowHeight)
    }
}
