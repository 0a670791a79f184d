import QtQuick
import Tavimora.Keyboard
import Tavimora.Practice
import Tavimora.Ui

// "/learn/weak-keys": a lesson card on a text made of the learner's weakest
// units, judged exactly as a lesson is.
GameScreenFrame {
    id: screen
    // Set by the app frame: the practice menu or the progress screen.
    property string backTarget: "/learn-typing"

    title: "Weak Keys"
    backLabel: "Back"
    backRoute: backTarget
    // The scrolling body keeps the page's margins inside itself.
    bodyTopPadding: 0
    bodySidePadding: 0
    bodyBottomPadding: 0

    topBarContent: [
        Row {
            spacing: 12
            visible: drill.status === WeakKeysDrill.Ready
            // The drilled units, as the keys carry them.
            Row {
                objectName: "drilledUnits"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: drill.unitsDescription
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Drilling"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.DemiBold
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
                Repeater {
                    model: drill.units
                    Rectangle {
                        required property string modelData
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(30, unitText.implicitWidth + 14)
                        height: 30
                        radius: 8
                        color: Theme.dark ? PracticePalette.chipDark : PracticePalette.chipLight
                        border.width: 1
                        border.color: Theme.dark ? PracticePalette.chipDarkBorder : PracticePalette.chipLightBorder
                        Text {
                            id: unitText
                            anchors.centerIn: parent
                            text: parent.modelData
                            textFormat: Text.PlainText
                            font.family: Theme.karenFont
                            font.pixelSize: PracticePalette.weakKeyChipSize
                            color: Theme.textPrimary
                            Accessible.ignored: true
                        }
                    }
                }
            }
            ProgressBox {
                anchors.verticalCenter: parent.verticalCenter
                visible: screen.windowWidth >= 640
                percent: drill.card.progressPercent
                complete: drill.card.complete
            }
            RetryButton {
                objectName: "retryButton"
                anchors.verticalCenter: parent.verticalCenter
                onActivated: drill.card.retry()
            }
            PrimaryButton {
                objectName: "newDrill"
                anchors.verticalCenter: parent.verticalCenter
                text: "New drill"
                onClicked: drill.newDrill()
            }
        }
    ]

    WeakKeysDrill {
        id: drill
        objectName: "weakKeysDrill"
    }
    // Keys go to the card only while it shows a drill: with no drill there is
    // nothing to type, and nothing to count.
    Binding {
        target: KeyRouter
        property: "handler"
        value: drill.status === WeakKeysDrill.Ready ? drill.card : null
    }

    PracticeScrollBody {
        anchors.fill: parent

        Text {
            objectName: "weakKeysLoading"
            visible: drill.status === WeakKeysDrill.Loading
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            topPadding: 40
            text: "Finding your weak keys\u2026"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeLead
            color: Theme.textSoft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Column {
            objectName: "notEnoughData"
            visible: drill.status === WeakKeysDrill.NotEnoughData
            width: parent.width
            topPadding: 40
            spacing: 18
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Not enough typing yet to know your weak keys. Each key needs at least 10 presses: type a few lessons first."
                font.family: Theme.uiFont
                font.pixelSize: Theme.fontSizeLead
                font.weight: Font.DemiBold
                color: Theme.textSoft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PrimaryButton {
                objectName: "startBeginner"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Start Beginner 1"
                onClicked: screen.navigate("/learn")
            }
        }

        LessonCard {
            objectName: "weakKeysCard"
            visible: drill.status === WeakKeysDrill.Ready
            width: parent.width
            lesson: drill.card
            completeText: "Well done! New drill makes another from your weakest keys now."
            windowWidth: screen.windowWidth
            windowHeight: screen.windowHeight
        }
    }
}
