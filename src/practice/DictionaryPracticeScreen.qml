import QtQuick
import QtQuick.Controls.Basic as QQC
import Tavimora.Keyboard
import Tavimora.Practice
import Tavimora.Progress
import Tavimora.Ui

// The dictionary typing practice: type the dictionary's headwords one at a
// time, stepping through them with Prev, Next and Random.
GameScreenFrame {
    id: screen
    title: "Dictionary Typing"
    backLabel: "Back"
    backRoute: "/learn-typing"
    model: practice
    // The body runs to the window's edges; its column keeps the side margins.
    bodyTopPadding: 8
    bodySidePadding: 0
    bodyBottomPadding: 0

    readonly property bool wide: windowWidth >= 640

    topBarContent: [
        DictPracticeNavPanel {
            visible: screen.wide
            practice: practice
        }
    ]

    DictionaryPractice {
        id: practice
        objectName: "dictionaryPractice"
        windowHeight: screen.windowHeight
        onWordFinished: result => ProgressStore.recordWord(result)
    }

    Text {
        objectName: "loadingText"
        visible: practice.loading
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(300, parent.height)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Loading dictionary..."
        font.family: Theme.uiFont
        font.pixelSize: Theme.fontSizeLead
        font.weight: Font.Medium
        color: Theme.surface400
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flickable {
        id: body
        visible: !practice.loading
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height + 8)
        QQC.ScrollBar.vertical: ThinScrollBar {}
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            readonly property real sideMargin: screen.wide ? 28 : 12
            // The body's height without its bottom margin: the card on top and
            // the keyboard region under it share it.
            readonly property real available: body.height - 8
            x: sideMargin
            width: body.width - 2 * sideMargin
            spacing: 6

            Item {
                id: cardSlot
                width: parent.width
                height: practice.hasWord ? card.height : emptyBox.height

                DictPracticeWordCard {
                    id: card
                    visible: practice.hasWord
                    width: parent.width
                    practice: practice
                    wide: screen.wide
                }

                DictPracticeEmptyState {
                    id: emptyBox
                    visible: !practice.hasWord
                    width: parent.width
                }
            }

            // The on-screen keyboard, in a centred frame the keyboard is scaled
            // into from its top left corner. At least 170 px high, at most half
            // the body, otherwise what the card leaves.
            Item {
                id: keyboardRegion
                objectName: "keyboardRegion"
                width: parent.width
                height: Math.max(170, Math.min(column.available - cardSlot.height - column.spacing,
                                               column.available / 2))
                // The keyboard inside is the one node a screen reader hears.
                Accessible.ignored: true

                onWidthChanged: practice.updateKeyboardRegion(width, height)
                onHeightChanged: practice.updateKeyboardRegion(width, height)
                Component.onCompleted: practice.updateKeyboardRegion(width, height)

                Item {
                    objectName: "keyboardFrame"
                    anchors.centerIn: parent
                    width: practice.keyboardFrameWidth
                    height: practice.keyboardFrameHeight
                    OnScreenKeyboard {
                        objectName: "onScreenKeyboard"
                        transformOrigin: Item.TopLeft
                        scale: practice.keyboardScale
                        currentUnit: practice.nextUnit
                        dark: Theme.dark
                        karenFontFamily: Theme.karenFont
                    }
                }
            }
        }
    }
}
