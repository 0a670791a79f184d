import QtQuick
import Tavimora.Practice
import Tavimora.Progress
import Tavimora.Ui

// The lesson screen: pick a level and an exercise, type the text.
GameScreenFrame {
    id: screen
    title: "Learn Typing"
    backLabel: "Learn Back"
    backRoute: "/learn-typing"
    model: session
    // The scrolling body keeps the page's margins inside itself.
    bodyTopPadding: 0
    bodySidePadding: 0
    bodyBottomPadding: 0

    topBarContent: [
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
    ]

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

    PracticeScrollBody {
        anchors.fill: parent

        LessonCard {
            width: parent.width
            lesson: session
            resultLine: lessonProgress.resultLine
            windowWidth: screen.windowWidth
            windowHeight: screen.windowHeight
        }
    }
}
