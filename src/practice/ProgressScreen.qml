pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as QQC
import Tavimora.Practice
import Tavimora.Ui

// "/progress": what the store has kept of the learner's lessons and games.
Item {
    id: screen
    signal navigate(string route)

    ProgressOverview { id: progressOverview; objectName: "progressOverview" }
    KeyHeatMap { id: heatMap; objectName: "keyHeatMapModel" }

    PageFrame {
        anchors.fill: parent
        backLabel: "Home"
        title: "My Progress"
        onBack: screen.navigate("/")
        bodySidePadding: 0
        bodyTopPadding: 0
        bodyBottomPadding: 0

        Flickable {
            id: flick
            objectName: "progressBody"
            anchors.fill: parent
            contentHeight: content.height + 56
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            QQC.ScrollBar.vertical: ThinScrollBar {}

            Column {
                id: content
                x: Math.max(24, (flick.width - width) / 2)
                y: 24
                width: Math.min(960, flick.width - 48)
                spacing: 20

                // Why nothing is being kept, or where an unreadable file went.
                Rectangle {
                    objectName: "progressNotice"
                    visible: progressOverview.notice !== ""
                    width: parent.width
                    height: noticeText.implicitHeight + 24
                    radius: 12
                    color: PracticePalette.noticeFace
                    border.width: 1
                    border.color: PracticePalette.noticeBorder
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: progressOverview.notice
                    Text {
                        id: noticeText
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                        text: progressOverview.notice
                        wrapMode: Text.Wrap
                        font.family: Theme.uiFont
                        font.pixelSize: Theme.fontSizeNote
                        color: PracticePalette.noticeText
                        Accessible.ignored: true
                    }
                }

                Text {
                    objectName: "progressEmpty"
                    visible: progressOverview.loaded && progressOverview.empty
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    topPadding: 40
                    text: "Finish a lesson to see your progress here."
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeTitle
                    font.weight: Font.DemiBold
                    color: Theme.textSoft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Row {
                    objectName: "progressSummary"
                    visible: !progressOverview.empty
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: progressOverview.summary
                        StatCard {
                            required property var modelData
                            width: (content.width - 3 * 14) / 4
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }

                SectionTitle { text: "Lessons"; visible: !progressOverview.empty }
                ProgressLessons {
                    objectName: "progressLessons"
                    visible: !progressOverview.empty
                    width: parent.width
                    overview: progressOverview
                }

                SectionTitle { text: "Speed and accuracy"; visible: !progressOverview.empty }
                ProgressChart {
                    objectName: "progressChart"
                    visible: !progressOverview.empty
                    width: parent.width
                    height: 220
                    points: progressOverview.chart
                    maxWpm: progressOverview.chartMaxWpm
                    Accessible.role: Accessible.Chart
                    Accessible.name: "Speed and accuracy chart"
                    Accessible.description: progressOverview.chartDescription
                }

                SectionTitle { text: "Keys"; visible: heatMap.hasPresses }
                ProgressKeysPanel {
                    objectName: "keysPanel"
                    visible: heatMap.hasPresses
                    width: parent.width
                    map: heatMap
                    onPracticeRequested: screen.navigate("/learn/weak-keys")
                }

                SectionTitle { text: "Games"; visible: progressOverview.games.length > 0 }
                ProgressGames {
                    objectName: "progressGames"
                    width: parent.width
                    overview: progressOverview
                }

                ProgressResetRow {
                    width: parent.width
                    visible: !progressOverview.empty
                    overview: progressOverview
                }
            }
        }
    }

    component SectionTitle: Text {
        font.family: Theme.uiFont
        font.pixelSize: Theme.fontSizeLead
        font.weight: Font.Bold
        color: Theme.textHeading
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
