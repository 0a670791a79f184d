import QtQuick
import QtQuick.Controls.Basic as QQC
import QtQuick.Shapes
import Tavimora.Keyboard
import Tavimora.Practice
import Tavimora.Progress
import Tavimora.Ui

// The dictionary typing practice: type the dictionary's headwords one at a
// time, stepping through them with Prev, Next and Random.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property real windowHeight: window ? window.height : height
    readonly property bool wide: windowWidth >= 640

    DictionaryPractice {
        id: practice
        objectName: "dictionaryPractice"
        windowHeight: screen.windowHeight
        onWordFinished: result => ProgressStore.recordWord(result)
    }
    Component.onCompleted: KeyRouter.handler = practice

    component KeyCap: Rectangle {
        property alias text: capText.text
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: capText.implicitWidth + 8
        implicitHeight: capText.implicitHeight + 2
        radius: 3
        color: "#ecfdf5"
        border.width: 1
        border.color: "#6ee7b7"
        Text {
            id: capText
            anchors.centerIn: parent
            font.family: Theme.monoFont
            font.pixelSize: 9
            color: "#047857"
        }
    }
    component Words: Text {
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.uiFont
        font.pixelSize: 9
        font.weight: Font.DemiBold
        color: "#059669"
    }

    component Caption: Text {
        font.family: Theme.uiFont
        color: Theme.textSurface600
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Back"
            title: "Dictionary Typing"
            onBack: screen.navigate("/learn-typing")

            SharedCard {
                id: navPanel
                objectName: "navPanel"
                visible: screen.wide
                width: navRow.implicitWidth + 12
                height: navRow.implicitHeight + 12
                radius: 16

                Row {
                    id: navRow
                    anchors.centerIn: parent
                    spacing: 6
                    DictNavButton {
                        objectName: "prevButton"
                        anchors.verticalCenter: parent.verticalCenter
                        label: "Prev"
                        iconName: "chevronLeft"
                        enabled: practice.canPrev
                        onActivated: practice.prev()
                    }
                    DictNavButton {
                        objectName: "randomButton"
                        anchors.verticalCenter: parent.verticalCenter
                        label: "Random"
                        iconName: "shuffle"
                        tinted: true
                        onActivated: practice.random()
                    }
                    DictNavButton {
                        objectName: "retryButton"
                        anchors.verticalCenter: parent.verticalCenter
                        label: "Retry"
                        iconName: "retry"
                        onActivated: practice.retry()
                    }
                    DictNavButton {
                        objectName: "nextButton"
                        anchors.verticalCenter: parent.verticalCenter
                        label: "Next"
                        iconName: "chevronRight"
                        iconAfter: true
                        enabled: practice.canNext
                        onActivated: practice.next()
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
                        readonly property int position: practice.entryCount > 0 ? practice.currentIndex + 1 : 0
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Word " + position + " of " + practice.entryCount
                                         + ", done: " + practice.completedCount

                        Row {
                            id: counterRow
                            anchors.centerIn: parent
                            spacing: 0
                            Caption {
                                objectName: "positionText"
                                text: counter.position
                                font.pixelSize: 12
                                font.bold: true
                                color: "#4c6ef5"
                            }
                            Caption {
                                objectName: "entryCountText"
                                text: " / " + practice.entryCount
                                font.pixelSize: 12
                            }
                            Caption {
                                text: "  |  "
                                font.pixelSize: 12
                                color: "#cbd5e1"
                            }
                            Caption {
                                text: "Done: "
                                font.pixelSize: 12
                            }
                            Caption {
                                objectName: "doneText"
                                text: practice.completedCount
                                font.pixelSize: 12
                                font.bold: true
                                color: "#4c6ef5"
                            }
                        }
                    }
                }
            }
        }

        Text {
            objectName: "loadingText"
            visible: practice.loading
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; topMargin: 8 }
            height: Math.max(300, frame.height - topBar.height - 8)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "Loading dictionary..."
            font.family: Theme.uiFont
            font.pixelSize: 16
            font.weight: Font.Medium
            color: "#94a3b8"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Flickable {
            id: body
            visible: !practice.loading
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; topMargin: 8; bottom: parent.bottom }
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

                    SharedCard {
                        id: card
                        objectName: "wordCard"
                        visible: practice.hasWord
                        width: parent.width
                        height: cardColumn.implicitHeight + 2 * padding
                        radius: 16
                        readonly property real padding: screen.wide ? 6 : 4
                        // The dark face stays in every state; only the shake shows.
                        color: Theme.dark ? Theme.sharedCardBg
                                          : practice.complete ? "#ecfdf5" : "#ffffff"
                        border.color: Theme.dark ? Theme.borderSurface200
                                                 : practice.complete ? "#10b981"
                                                 : practice.wrongKey ? "#ef4444" : "#e2e8f0"
                        Accessible.role: Accessible.Grouping
                        Accessible.name: "Target word " + practice.word
                        Accessible.description: practice.placeDescription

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
                            target: practice
                            function onWrongKeyEntered() { shake.x = 0; shakeAnimation.restart(); }
                        }

                        Column {
                            id: cardColumn
                            x: card.padding
                            y: card.padding
                            width: card.width - 2 * card.padding
                            spacing: 2

                            // Header: pulsing dot, label, progress.
                            Item {
                                width: parent.width
                                height: 18
                                Rectangle {
                                    id: dot
                                    x: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 6; height: 6; radius: 3
                                    color: "#5c7cfa"
                                    SequentialAnimation on opacity {
                                        loops: Animation.Infinite
                                        NumberAnimation { from: 1; to: 0.7; duration: 1000; easing.type: Easing.InOutQuad }
                                        NumberAnimation { from: 0.7; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
                                    }
                                }
                                Text {
                                    anchors { left: dot.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                                    text: "TARGET WORD"
                                    font.family: Theme.uiFont
                                    font.pixelSize: 9
                                    font.weight: Font.DemiBold
                                    font.letterSpacing: 0.72
                                    color: "#94a3b8"
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: "Target Word"
                                }
                                Text {
                                    objectName: "percentText"
                                    anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                                    text: practice.progressPercent + "%"
                                    font.family: Theme.uiFont
                                    font.pixelSize: 9
                                    font.weight: Font.DemiBold
                                    color: "#94a3b8"
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: "Progress " + text
                                }
                            }

                            // The target panel.
                            Rectangle {
                                id: panel
                                objectName: "targetPanel"
                                readonly property real padding: screen.wide ? 12 : 10
                                width: parent.width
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
                                            GradientStop { position: 0; color: "#4c6ef5" }
                                            GradientStop { position: 0.5; color: "#5c7cfa" }
                                            GradientStop { position: 1; color: "#748ffc" }
                                        }
                                    }
                                }

                                Column {
                                    id: panelColumn
                                    x: panel.padding
                                    y: panel.padding + 4
                                    width: panel.width - 2 * panel.padding
                                    spacing: practice.compact ? 8 : 10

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
                                            font.pixelSize: 8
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
                                        spacing: practice.compact ? 3 : 8
                                        // Room for the enlarged boxes and the badges.
                                        topPadding: 8
                                        bottomPadding: 2
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: practice.word

                                        Repeater {
                                            model: practice.boxes
                                            delegate: DictCharBox {
                                                required property string glyph
                                                required property string look
                                                required property int index
                                                objectName: "charBox" + index
                                                text: glyph
                                                state_: look
                                                compact: practice.compact
                                            }
                                        }
                                    }

                                    // What has been typed so far.
                                    Rectangle {
                                        objectName: "inputLine"
                                        width: parent.width
                                        height: Math.max(practice.compact ? 34 : 38, inputText.implicitHeight + 8)
                                        radius: 12
                                        color: Theme.cardBg
                                        border.width: 2
                                        border.color: Theme.borderSurface200
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: practice.typed.length > 0 ? "Typed " + practice.typed : "Start typing..."
                                        Text {
                                            id: inputText
                                            objectName: "inputText"
                                            anchors { left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12; verticalCenter: parent.verticalCenter }
                                            elide: Text.ElideLeft
                                            readonly property bool placeholderShown: practice.typed.length === 0
                                            text: placeholderShown ? "Start typing..." : practice.typed
                                            font.family: placeholderShown ? Theme.uiFont : Theme.karenFont
                                            font.pixelSize: placeholderShown ? 16 : (practice.compact ? 15 : 16)
                                            font.italic: placeholderShown
                                            font.weight: placeholderShown ? Font.Normal : Font.DemiBold
                                            color: placeholderShown ? "#94a3b8" : Theme.textSurface800
                                        }
                                    }

                                    // Stats: length and typed share.
                                    Column {
                                        width: parent.width
                                        spacing: practice.compact ? 6 : 8
                                        Rectangle {
                                            width: parent.width
                                            height: 1
                                            color: Theme.borderSurface200
                                        }
                                        Row {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            spacing: 8
                                            Rectangle {
                                                objectName: "lengthBadge"
                                                width: lengthRow.implicitWidth + 16
                                                height: 24
                                                radius: 8
                                                color: "#eff6ff"
                                                Accessible.role: Accessible.StaticText
                                                Accessible.name: lengthText.text
                                                Row {
                                                    id: lengthRow
                                                    anchors.centerIn: parent
                                                    spacing: 5
                                                    DictIcon { name: "clock"; color: "#1e40af"; size: 12; anchors.verticalCenter: parent.verticalCenter }
                                                    Text {
                                                        id: lengthText
                                                        objectName: "lengthText"
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        text: practice.wordLength + " chars"
                                                        font.family: Theme.uiFont
                                                        font.pixelSize: 12
                                                        font.weight: Font.DemiBold
                                                        color: "#1e40af"
                                                    }
                                                }
                                            }
                                            Rectangle {
                                                objectName: "prefixBadge"
                                                width: prefixRow.implicitWidth + 16
                                                height: 24
                                                radius: 8
                                                color: practice.complete ? "#d1fae5" : Theme.bgSurface100
                                                readonly property color ink: practice.complete ? "#065f46" : Theme.textSurface600
                                                Accessible.role: Accessible.StaticText
                                                Accessible.name: practice.correctPrefixLength + " of " + practice.wordLength + " typed"
                                                Row {
                                                    id: prefixRow
                                                    anchors.centerIn: parent
                                                    spacing: 5
                                                    DictIcon { name: "check"; color: parent.parent.ink; size: 12; anchors.verticalCenter: parent.verticalCenter }
                                                    Text {
                                                        objectName: "prefixText"
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        text: practice.correctPrefixLength + " / " + practice.wordLength
                                                        font.family: Theme.uiFont
                                                        font.pixelSize: 12
                                                        font.weight: Font.DemiBold
                                                        color: parent.parent.ink
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // "Well done! Press [Enter] or [Esc] for next word."
                            Rectangle {
                                id: completeMessage
                                objectName: "completeMessage"
                                visible: practice.complete
                                width: parent.width
                                height: completeRow.implicitHeight + 10
                                radius: 10
                                color: "#ecfdf5"
                                Accessible.role: Accessible.AlertMessage
                                Accessible.name: "Well done! Press Enter or Esc for next word."

                                Row {
                                    id: completeRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    DictIcon { name: "check"; color: "#059669"; size: 11; anchors.verticalCenter: parent.verticalCenter }
                                    Words { text: "Well done! Press" }
                                    KeyCap { text: "Enter" }
                                    Words { text: "or" }
                                    KeyCap { text: "Esc" }
                                    Words { text: "for next word." }
                                }
                            }

                            Text {
                                objectName: "wrongKeyMessage"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: practice.wrongKey && !practice.complete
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

                    // No word to show: the dictionary is empty or could not be read.
                    Item {
                        id: emptyBox
                        objectName: "emptyState"
                        visible: !practice.hasWord
                        width: parent.width
                        height: emptyText.implicitHeight + 96
                        Accessible.role: Accessible.StaticText
                        Accessible.name: emptyText.text

                        Shape {
                            anchors.fill: parent
                            antialiasing: true
                            ShapePath {
                                id: dash
                                // The 2 px line runs 1 px inside the box's edge.
                                readonly property real l: 1
                                readonly property real t: 1
                                readonly property real r: emptyBox.width - 1
                                readonly property real b: emptyBox.height - 1
                                strokeColor: Theme.borderSurface300
                                strokeWidth: 2
                                strokeStyle: ShapePath.DashLine
                                dashPattern: [3, 2]
                                fillColor: "transparent"
                                startX: dash.l + 15; startY: dash.t
                                PathLine { x: dash.r - 15; y: dash.t }
                                PathArc { x: dash.r; y: dash.t + 15; radiusX: 15; radiusY: 15 }
                                PathLine { x: dash.r; y: dash.b - 15 }
                                PathArc { x: dash.r - 15; y: dash.b; radiusX: 15; radiusY: 15 }
                                PathLine { x: dash.l + 15; y: dash.b }
                                PathArc { x: dash.l; y: dash.b - 15; radiusX: 15; radiusY: 15 }
                                PathLine { x: dash.l; y: dash.t + 15 }
                                PathArc { x: dash.l + 15; y: dash.t; radiusX: 15; radiusY: 15 }
                            }
                        }
                        Text {
                            id: emptyText
                            anchors.centerIn: parent
                            width: parent.width - 48
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: "No words found. Try a different search."
                            font.family: Theme.uiFont
                            font.pixelSize: 14
                            color: Theme.textMuted
                        }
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
}
