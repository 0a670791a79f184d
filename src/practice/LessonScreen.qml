import QtQuick
import QtQuick.Controls.Basic as QQC
import QtQuick.Shapes
import Tavimora.Keyboard
import Tavimora.Practice
import Tavimora.Progress
import Tavimora.Screens

// The lesson screen: pick a level and an exercise, type the text.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property real windowHeight: window ? window.height : height

    LessonSession {
        id: session
        objectName: "lessonSession"
        onExerciseFinished: result => lessonProgress.record(result)
    }
    LessonProgress {
        id: lessonProgress
        exerciseLabels: session.exerciseLabels
        level: session.levelIndex
    }
    Component.onCompleted: KeyRouter.handler = session
    onWindowHeightChanged: session.updateKeyboardScale(keyboardRegion.width, windowHeight)

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Learn Back"
            title: "Learn Typing"
            onBack: screen.navigate("/learn-typing")

            Row {
                spacing: 12
                ProgressBox {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: screen.windowWidth >= 640
                    percent: session.progressPercent
                    complete: session.complete
                }
                ModernSelect {
                    objectName: "levelSelect"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    accessibleName: "Difficulty Level"
                    model: session.levelLabels
                    currentIndex: session.levelIndex
                    onActivated: index => session.selectLevel(index)
                }
                ModernSelect {
                    objectName: "exerciseSelect"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 140
                    accessibleName: "Exercise"
                    model: lessonProgress.markedLabels
                    currentIndex: session.exerciseIndex
                    onActivated: index => session.selectExercise(index)
                }
                RetryButton {
                    objectName: "retryButton"
                    anchors.verticalCenter: parent.verticalCenter
                    onActivated: session.retry()
                }
            }
        }

        Flickable {
            id: body
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            contentWidth: width
            contentHeight: column.height + 24 + 32
            QQC.ScrollBar.vertical: ThinScrollBar {}
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: 28
                y: 24
                width: body.width - 56
                spacing: 16

                Item {
                    id: cardSlot
                    width: parent.width
                    height: card.height

                    Rectangle {
                        id: card
                        objectName: "exerciseCard"
                        readonly property string state_: session.complete ? "done" : (session.wrongKey ? "error" : "")
                        width: parent.width
                        height: cardColumn.height + 48
                        radius: 20
                        border.width: 2
                        border.color: session.complete ? "#10b981" : (session.wrongKey ? "#ef4444" : Theme.borderSoft)
                        color: session.complete ? "#ecfdf5" : Theme.cardBg
                        Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }

                        transform: Translate { id: shake }
                        SequentialAnimation {
                            id: shakeAnimation
                            // 0, -6, +6, -4, 0 px at 0, 25, 50, 75 and 100 % of 0.3 s.
                            NumberAnimation { target: shake; property: "x"; to: -6; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                            NumberAnimation { target: shake; property: "x"; to: 6; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                            NumberAnimation { target: shake; property: "x"; to: -4; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                            NumberAnimation { target: shake; property: "x"; to: 0; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                        }
                        Connections {
                            target: session
                            function onWrongKeyEntered() { shake.x = 0; shakeAnimation.restart(); }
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
                                font.pixelSize: 9
                                font.bold: true
                                font.letterSpacing: 0.72
                                color: Theme.textMuted
                                Accessible.name: "Type this text"
                            }
                            TargetText {
                                objectName: "targetText"
                                width: parent.width
                                height: Math.min(implicitHeight, screen.windowHeight * (session.longTarget ? 0.24 : 0.28))
                                target: session.target
                                placeDescription: session.placeDescription
                                typedLength: session.typedLength
                                complete: session.complete
                                pixelSize: screen.windowWidth < 640 ? 18 : 21
                            }
                            CompleteMessage {
                                objectName: "completeMessage"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: session.complete
                            }
                            Text {
                                objectName: "lessonResultLine"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: session.complete && text !== ""
                                text: lessonProgress.resultLine
                                font.family: Theme.uiFont
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                // Shown only on the completed card, which is pale green in both
                                // themes: the theme's soft text would vanish on it when dark.
                                color: "#047857"
                                Accessible.name: text
                            }
                            Text {
                                objectName: "wrongKeyMessage"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: session.wrongKey && !session.complete
                                text: "Wrong key - try again"
                                font.family: Theme.uiFont
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: "#ef4444"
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
                    currentUnit: session.nextUnit
                    dark: Theme.dark
                    targetLength: session.target.length
                    windowInnerHeight: screen.windowHeight
                    // The lesson keeps its scale in its model, so its rule is tested there.
                    scaleOverride: session.keyboardScale
                    onWidthChanged: session.updateKeyboardScale(width, screen.windowHeight)
                }
            }
        }
    }
}
