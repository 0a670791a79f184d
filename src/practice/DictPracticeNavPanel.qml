import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// The top bar's navigation: Prev, Random, Retry and Next, and the counter of
// the word's place and of the words done.
SharedCard {
    id: navPanel
    required property DictionaryPractice practice

    objectName: "navPanel"
    width: navRow.implicitWidth + 12
    height: navRow.implicitHeight + 12
    radius: 16

    component Caption: Text {
        font.family: Theme.uiFont
        color: Theme.textSurface600
    }

    Row {
        id: navRow
        anchors.centerIn: parent
        spacing: 6
        DictNavButton {
            objectName: "prevButton"
            anchors.verticalCenter: parent.verticalCenter
            label: "Prev"
            iconName: "chevronLeft"
            enabled: navPanel.practice.canPrev
            onActivated: navPanel.practice.prev()
        }
        DictNavButton {
            objectName: "randomButton"
            anchors.verticalCenter: parent.verticalCenter
            label: "Random"
            iconName: "shuffle"
            tinted: true
            onActivated: navPanel.practice.random()
        }
        DictNavButton {
            objectName: "retryButton"
            anchors.verticalCenter: parent.verticalCenter
            label: "Retry"
            iconName: "retry"
            onActivated: navPanel.practice.retry()
        }
        DictNavButton {
            objectName: "nextButton"
            anchors.verticalCenter: parent.verticalCenter
            label: "Next"
            iconName: "chevronRight"
            iconAfter: true
            enabled: navPanel.practice.canNext
            onActivated: navPanel.practice.next()
        }
        Rectangle {
            id: counter
            objectName: "counter"
            anchors.verticalCenter: parent.verticalCenter
            width: counterRow.implicitWidth + 20
            height: 30
            radius: 8
            color: Theme.bgSurface50
            border.width: 1
            border.color: Theme.borderSurface200
            // With nothing loaded there is no position to show.
            readonly property int position: navPanel.practice.entryCount > 0 ? navPanel.practice.currentIndex + 1 : 0
            Accessible.role: Accessible.StaticText
            Accessible.name: "Word " + position + " of " + navPanel.practice.entryCount
                             + ", done: " + navPanel.practice.completedCount

            Row {
                id: counterRow
                anchors.centerIn: parent
                spacing: 0
                Caption {
                    objectName: "positionText"
                    text: counter.position
                    font.pixelSize: Theme.fontSizeSmall
                    font.bold: true
                    color: Theme.brand600
                }
                Caption {
                    objectName: "entryCountText"
                    text: " / " + navPanel.practice.entryCount
                    font.pixelSize: Theme.fontSizeSmall
                }
                Caption {
                    text: "  |  "
                    font.pixelSize: Theme.fontSizeSmall
                    color: Theme.surface300
                }
                Caption {
                    text: "Done: "
                    font.pixelSize: Theme.fontSizeSmall
                }
                Caption {
                    objectName: "doneText"
                    text: navPanel.practice.completedCount
                    font.pixelSize: Theme.fontSizeSmall
                    font.bold: true
                    color: Theme.brand600
                }
            }
        }
    }
}
