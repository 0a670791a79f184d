import QtQuick
import QtQuick.Shapes
import Tavimora.Keyboard
import Tavimora.Practice
import Tavimora.Progress
import Tavimora.Ui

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

        PracticeScrollBody {
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }

            LessonCard {
                width: parent.width
                lesson: session
                resultLine: lessonProgress.resultLine
                windowWidth: screen.windowWidth
                windowHeight: screen.windowHeight
            }
        }
    }
}
