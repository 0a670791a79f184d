import QtQuick
import QtQuick.Controls.Basic as QQC
import QtQuick.Shapes
import Tavimora.Practice
import Tavimora.Ui

// "/progress": what the store has kept of the learner's lessons and games.
Item {
    id: screen
    signal navigate(string route)

    ProgressOverview { id: overview; objectName: "progressOverview" }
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
                    visible: overview.notice !== ""
                    width: parent.width
                    height: noticeText.implicitHeight + 24
                    radius: 12
                    color: Theme.dark ? "#3b2a0a" : "#fffbeb"
                    border.width: 1
                    border.color: Theme.dark ? "#92400e" : "#fcd34d"
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: overview.notice
                    Text {
                        id: noticeText
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                        text: overview.notice
                        wrapMode: Text.Wrap
                        font.family: Theme.uiFont
                        font.pixelSize: 13
                        color: Theme.dark ? "#fde68a" : "#92400e"
                        Accessible.ignored: true
                    }
                }

                Text {
                    objectName: "progressEmpty"
                    visible: overview.loaded && overview.empty
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    topPadding: 40
                    text: "Finish a lesson to see your progress here."
                    font.family: Theme.uiFont
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: Theme.textSoft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Row {
                    objectName: "progressSummary"
                    visible: !overview.empty
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: overview.summary
                        StatCard {
                            required property var modelData
                            width: (content.width - 3 * 14) / 4
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }

                SectionTitle { text: "Lessons"; visible: !overview.empty }
                Column {
                    objectName: "progressLessons"
                    visible: !overview.empty
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: overview.levels
                        Row {
                            id: levelRow
                            required property var modelData
                            spacing: 10
                            Text {
                                width: 120
                                height: 52
                                verticalAlignment: Text.AlignVCenter
                                text: levelRow.modelData.title
                                font.family: Theme.uiFont
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                color: Theme.textHeading
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            Repeater {
                                model: levelRow.modelData.lessons
                                Rectangle {
                                    required property var modelData
                                    width: (content.width - 120 - 4 * 10) / 4
                                    height: 52
                                    radius: 10
                                    color: modelData.completed ? (Theme.dark ? "#064e3b" : "#ecfdf5") : Theme.cardBg
                                    border.width: 1
                                    border.color: modelData.completed ? (Theme.dark ? "#047857" : "#a7f3d0") : Theme.borderSoft
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: modelData.accessibleName
                                    Column {
                                        anchors.verticalCenter: parent.verticalCenter
                                        x: 12
                                        spacing: 2
                                        Text {
                                            text: modelData.title + (modelData.completed ? " \u2713" : "")
                                            font.family: Theme.uiFont
                                            font.pixelSize: 13
                                            font.weight: Font.DemiBold
                                            color: Theme.textPrimary
                                            Accessible.ignored: true
                                        }
                                        Text {
                                            text: modelData.figures
                                            font.family: Theme.uiFont
                                            font.pixelSize: 12
                                            color: Theme.textMuted
                                            Accessible.ignored: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                SectionTitle { text: "Speed and accuracy"; visible: !overview.empty }
                ProgressChart {
                    objectName: "progressChart"
                    visible: !overview.empty
                    width: parent.width
                    height: 220
                    points: overview.chart
                    maxWpm: overview.chartMaxWpm
                    Accessible.role: Accessible.Chart
                    Accessible.name: "Speed and accuracy chart"
                    Accessible.description: overview.chartDescription
                }

                SectionTitle { text: "Keys"; visible: heatMap.hasPresses }
                Rectangle {
                    objectName: "keysPanel"
                    visible: heatMap.hasPresses
                    width: parent.width
                    height: keysColumn.implicitHeight + 32
                    radius: 12
                    color: Theme.cardBg
                    border.width: 1
                    border.color: Theme.borderSoft

                    Column {
                        id: keysColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12

                        Item {
                            width: parent.width
                            height: Math.max(modeRow.height, practiceButton.height)
                            Row {
                                id: modeRow
                                objectName: "heatModeSwitch"
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                ModeChoice { objectName: "modeAccuracy"; text: "Accuracy"; mode: "accuracy" }
                                ModeChoice { objectName: "modeSpeed"; text: "Speed"; mode: "speed" }
                            }
                            PrimaryButton {
                                id: practiceButton
                                objectName: "practiceWeakKeys"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Practice weak keys"
                                onClicked: screen.navigate("/learn/weak-keys")
                            }
                        }

                        KeyHeatMapView {
                            id: heatView
                            objectName: "keyHeatMap"
                            anchors.horizontalCenter: parent.horizontalCenter
                            map: heatMap
                            keyScale: Math.min(1.25, keysColumn.width / heatMap.boxWidth)
                        }

                        Text {
                            objectName: "heatKeyDetail"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: heatMap.selectedDescription !== ""
                                  ? heatMap.selectedDescription
                                  : "Point at a key, or Tab to the keyboard and use the arrow keys, to see its figures."
                            font.family: Theme.karenFont
                            font.pixelSize: 14
                            color: Theme.textSoft
                            Accessible.ignored: true
                        }

                        Flow {
                            objectName: "heatLegend"
                            width: parent.width
                            spacing: 14
                            Repeater {
                                model: heatMap.levelLabels
                                LegendEntry {
                                    required property int index
                                    required property string modelData
                                    swatch: heatView.heatColors[index]
                                    label: modelData
                                }
                            }
                            LegendEntry {
                                swatch: heatView.plainColor
                                label: "Not enough data (under 10 presses)"
                            }
                        }
                    }
                }

                SectionTitle { text: "Games"; visible: overview.games.length > 0 }
                Flow {
                    objectName: "progressGames"
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: overview.games
                        Rectangle {
                            id: board
                            required property var modelData
                            width: (content.width - 14) / 2
                            height: boardColumn.implicitHeight + 24
                            radius: 12
                            color: Theme.cardBg
                            border.width: 1
                            border.color: Theme.borderSoft
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.title + ", " + modelData.best + ". "
                                             + modelData.rounds.join(". ")
                            Column {
                                id: boardColumn
                                x: 14; y: 12
                                width: parent.width - 28
                                spacing: 4
                                Row {
                                    width: parent.width
                                    Text {
                                        width: parent.width - bestText.width
                                        elide: Text.ElideRight
                                        text: board.modelData.title
                                        font.family: Theme.uiFont
                                        font.pixelSize: 14
                                        font.weight: Font.Bold
                                        color: Theme.textHeading
                                        Accessible.ignored: true
                                    }
                                    Text {
                                        id: bestText
                                        text: board.modelData.best
                                        font.family: Theme.uiFont
                                        font.pixelSize: 14
                                        font.weight: Font.Bold
                                        color: Theme.brand600
                                        Accessible.ignored: true
                                    }
                                }
                                Repeater {
                                    model: board.modelData.rounds
                                    Text {
                                        required property string modelData
                                        text: modelData
                                        font.family: Theme.uiFont
                                        font.pixelSize: 12
                                        color: Theme.textMuted
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: resetRow.height
                    visible: !overview.empty
                    Row {
                        id: resetRow
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12
                        SecondaryButton {
                            objectName: "resetProgress"
                            visible: !overview.confirmingReset
                            text: "Reset progress"
                            onClicked: overview.askReset()
                        }
                        Text {
                            visible: overview.confirmingReset
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Delete every lesson and game result? This cannot be undone."
                            font.family: Theme.uiFont
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Theme.red
                            Accessible.role: Accessible.AlertMessage
                            Accessible.name: text
                        }
                        PrimaryButton {
                            objectName: "confirmReset"
                            visible: overview.confirmingReset
                            text: "Delete all progress"
                            onClicked: overview.confirmReset()
                        }
                        SecondaryButton {
                            objectName: "cancelReset"
                            visible: overview.confirmingReset
                            text: "Cancel"
                            onClicked: overview.cancelReset()
                        }
                    }
                }
            }
        }
    }

    component SectionTitle: Text {
        font.family: Theme.uiFont
        font.pixelSize: 16
        font.weight: Font.Bold
        color: Theme.textHeading
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // One side of the Accuracy / Speed switch.
    component ModeChoice: Rectangle {
        id: choice
        property string text
        property string mode
        readonly property bool checked: heatMap.mode === mode
        implicitWidth: choiceText.implicitWidth + 28
        implicitHeight: 34
        radius: 17
        color: checked ? Theme.brand600 : Theme.bgSurface100
        border.width: activeFocus ? 2 : 0
        border.color: Theme.brand700
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        Accessible.onPressAction: heatMap.mode = mode
        Keys.onReturnPressed: heatMap.mode = mode
        Keys.onEnterPressed: heatMap.mode = mode
        Keys.onSpacePressed: heatMap.mode = mode
        TapHandler { onTapped: heatMap.mode = choice.mode }
        Text {
            id: choiceText
            anchors.centerIn: parent
            text: choice.text
            font.family: Theme.uiFont
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: choice.checked ? "#ffffff" : Theme.textSurface600
            Accessible.ignored: true
        }
    }

    component LegendEntry: Row {
        property color swatch
        property string label
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: label
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 16; height: 16; radius: 4
            color: parent.swatch
            border.width: 1
            border.color: Theme.borderSoft
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            font.family: Theme.uiFont
            font.pixelSize: 12
            color: Theme.textMuted
            Accessible.ignored: true
        }
    }
}
