import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavimora.Keyboard
import Tavimora.Games.Normal
import Tavimora.Progress
import Tavimora.Ui

// The normal typing game: 60-second rounds, five texts, 10 points a text.
// Everything the game decides lives in NormalGame; this file lays it out.
Item {
    id: screen
    objectName: "normalGameScreen"
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property real windowHeight: window ? window.height : height
    readonly property bool windowActive: window ? window.active : true
    readonly property bool narrow: windowWidth <= 640
    readonly property bool from640: windowWidth >= 640
    readonly property bool from768: windowWidth >= 768
    readonly property bool running: game.state === NormalGame.Running
    readonly property bool finished: game.state === NormalGame.Finished
    readonly property bool compact: game.compactLayout

    NormalGame {
        id: game
        objectName: "normalGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }

    Component.onCompleted: {
        KeyRouter.handler = game;
        game.setWindowInnerHeight(windowHeight);
        game.setWindowActive(windowActive);
    }
    onWindowHeightChanged: game.setWindowInnerHeight(windowHeight)
    onWindowActiveChanged: game.setWindowActive(windowActive)

    // A new typing panel takes the keyboard focus into the input box, so the
    // keys the game leaves to the box (those typing several code points) work
    // without a click.
    function panelAppeared() {
        if (!game.panelActive)
            return;
        input.forceActiveFocus();
        game.setKeyboardArea(keyboardArea.width, keyboardArea.height);
    }
    Connections {
        target: game
        function onPanelReplaced() { Qt.callLater(screen.panelAppeared) }
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        // ---- top bar: title and controls, then the time bar ----
        Rectangle {
            id: topBar
            objectName: "normalTopBar"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: topColumn.implicitHeight + 32
            color: Theme.topBarBg
            z: 10

            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.topBarBorder
            }

            Column {
                id: topColumn
                x: 28
                y: 16
                width: parent.width - 56
                spacing: 12

                Item {
                    id: firstRow
                    width: parent.width
                    // Narrow windows put the controls on a row of their own.
                    height: screen.narrow ? titleRow.height + 10 + controls.height
                                          : Math.max(titleRow.height, controls.height)

                    Row {
                        id: titleRow
                        y: screen.narrow ? 0 : (parent.height - height) / 2
                        spacing: 16
                        BackButton {
                            objectName: "backButton"
                            anchors.verticalCenter: parent.verticalCenter
                            label: "Games"
                            onActivated: screen.navigate("/game")
                        }
                        Text {
                            objectName: "screenTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Normal Typing Game"
                            font.family: Theme.uiFont
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            font.letterSpacing: -0.18
                            color: Theme.textHeading
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }

                    Row {
                        id: controls
                        anchors.right: parent.right
                        y: screen.narrow ? titleRow.height + 10 : (parent.height - height) / 2
                        spacing: 8
                        NormalChip {
                            objectName: "timeChip"
                            anchors.verticalCenter: parent.verticalCenter
                            narrow: screen.narrow
                            caption: "Time"
                            value: game.timeLeft + "s"
                            widestValue: "00s"
                            valueColor: game.timeLow ? "#ef4444" : Theme.textSurface900
                        }
                        NormalChip {
                            objectName: "scoreChip"
                            anchors.verticalCenter: parent.verticalCenter
                            narrow: screen.narrow
                            caption: "Score"
                            value: game.score
                            widestValue: "000"
                            valueColor: "#4c6ef5"
                        }
                        NormalChip {
                            objectName: "completedChip"
                            anchors.verticalCenter: parent.verticalCenter
                            narrow: screen.narrow
                            caption: "Completed"
                            value: game.completed
                            widestValue: "00"
                            valueColor: Theme.textSurface900
                        }
                        NormalActionButton {
                            objectName: "actionButton"
                            anchors.verticalCenter: parent.verticalCenter
                            look: screen.running ? "running" : screen.finished ? "finished" : "idle"
                            onActivated: {
                                roundProgress.forget();
                                game.startRound();
                            }
                        }
                    }
                }

                NormalTimeBar {
                    objectName: "timeBar"
                    width: parent.width
                    height: 6
                    percent: game.timeBarPercent
                    tone: game.timeBarTone
                }
            }
        }

        // ---- body: status line, then the placeholder or the typing panel ----
        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            clip: true
            readonly property real padTop: screen.narrow ? 10 : 12
            readonly property real padSide: screen.narrow ? 10 : 18
            readonly property real padBottom: screen.narrow ? 10 : 14

            Row {
                id: status
                objectName: "statusLine"
                x: body.padSide
                y: body.padTop
                height: 20
                spacing: 8
                readonly property string message: screen.running ? "Type the highlighted text as fast as possible."
                                                : screen.finished ? "Round finished! Check your results above."
                                                : "Press Start Game to begin a 60-second challenge."
                readonly property color ink: screen.running ? "#4c6ef5" : screen.finished ? "#10b981" : "#94a3b8"
                Accessible.role: Accessible.StaticText
                Accessible.name: message

                Rectangle {
                    id: statusDot
                    anchors.verticalCenter: parent.verticalCenter
                    visible: screen.running
                    width: 6
                    height: 6
                    radius: 3
                    color: "#4c6ef5"
                }
                NormalPulse { target: statusDot }
                NormalIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: screen.finished
                    kind: "check"
                    size: 16
                    strokeWidth: 2.5
                    color: "#10b981"
                }
                Text {
                    objectName: "statusText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: status.message
                    font.family: Theme.uiFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: status.ink
                }
            }

            NormalPlaceholder {
                objectName: "placeholderCard"
                visible: !screen.running
                x: body.padSide
                y: status.y + status.height + 10
                width: body.width - 2 * body.padSide
                height: implicitHeight
                message: screen.finished ? "Great session! Start a new game to practice more."
                                         : "Ready to test your speed? Hit Start Game!"
                bestLine: screen.finished ? roundProgress.bestLine : ""
            }

            Item {
                id: panelArea
                objectName: "typingPanel"
                visible: screen.running
                x: body.padSide
                y: status.y + status.height + 10
                width: body.width - 2 * body.padSide
                height: body.height - y - body.padBottom

                ColumnLayout {
                    id: panel
                    width: Math.min(1024, parent.width)
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: screen.from640 ? 8 : 6

                    // ---- target card ----
                    SharedCard {
                        id: targetCard
                        objectName: "targetCard"
                        readonly property real pad: screen.from640 ? 10 : 8
                        Layout.fillWidth: true
                        Layout.preferredHeight: targetColumn.implicitHeight + 2 * pad

                        Column {
                            id: targetColumn
                            x: targetCard.pad
                            y: targetCard.pad
                            width: targetCard.width - 2 * targetCard.pad
                            spacing: 6

                            Item {
                                width: parent.width
                                height: Math.max(caption.height, figures.height)
                                Row {
                                    id: caption
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    Rectangle {
                                        id: targetDot
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 8
                                        height: 8
                                        radius: 4
                                        color: "#5c7cfa"
                                    }
                                    NormalPulse { target: targetDot }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "TARGET TEXT"
                                        font.family: Theme.karenFont
                                        font.pixelSize: 12
                                        font.weight: Font.DemiBold
                                        font.letterSpacing: 1.2
                                        color: "#94a3b8"
                                        Accessible.role: Accessible.Heading
                                        Accessible.name: "Target Text"
                                    }
                                }
                                Row {
                                    id: figures
                                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                    spacing: 12
                                    Repeater {
                                        model: [
                                            { icon: "clock", name: "wpmFigure", text: game.wpm + " WPM", label: "Speed" },
                                            { icon: "checkCircle", name: "accuracyFigure", text: game.accuracy + "%", label: "Accuracy" },
                                            { icon: "alertCircle", name: "errorsFigure", text: game.errors + " errors", label: "Errors" }
                                        ]
                                        delegate: Row {
                                            required property var modelData
                                            spacing: 4
                                            Accessible.role: Accessible.StaticText
                                            Accessible.name: modelData.label + ": " + modelData.text
                                            NormalIcon {
                                                anchors.verticalCenter: parent.verticalCenter
                                                kind: modelData.icon
                                                size: 14
                                                color: Theme.textSurface500
                                            }
                                            Text {
                                                objectName: modelData.name
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: modelData.text
                                                font.family: Theme.karenFont
                                                font.pixelSize: screen.from640 ? 12 : 11
                                                font.weight: Font.Medium
                                                color: Theme.textSurface500
                                            }
                                        }
                                    }
                                }
                            }

                            NormalTargetLine {
                                objectName: "targetLine"
                                width: parent.width
                                height: Math.min(implicitHeight, screen.compact ? 74 : 108)
                                html: game.targetHtml
                                plainText: game.currentText
                                boxStart: game.highlightBoxStart
                                boxLength: game.highlightBoxLength
                                pixelSize: screen.compact ? (screen.from640 ? 16 : 14)
                                                          : (screen.from768 ? 20 : screen.from640 ? 18 : 16)
                            }

                            Row {
                                width: parent.width
                                spacing: 8
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 48
                                    height: 8
                                    radius: 4
                                    color: Theme.bgSurface100
                                    Accessible.role: Accessible.ProgressBar
                                    Accessible.name: "Progress " + game.progress + "%"
                                    Rectangle {
                                        height: parent.height
                                        radius: 4
                                        width: parent.width * game.progress / 100
                                        Behavior on width { NumberAnimation { duration: 300 * Theme.durationScale; easing.type: Easing.OutCubic } }
                                        gradient: Gradient {
                                            orientation: Gradient.Horizontal
                                            GradientStop { position: 0; color: game.textComplete ? "#34d399" : "#748ffc" }
                                            GradientStop { position: 1; color: game.textComplete ? "#10b981" : "#4c6ef5" }
                                        }
                                    }
                                }
                                Text {
                                    objectName: "progressText"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 40
                                    horizontalAlignment: Text.AlignRight
                                    text: game.progress + "%"
                                    font.family: Theme.karenFont
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: "#94a3b8"
                                }
                            }
                        }
                    }

                    // ---- keyboard area: the keyboard centred, scaled, clipped ----
                    Item {
                        id: keyboardArea
                        objectName: "keyboardArea"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        onWidthChanged: game.setKeyboardArea(width, height)
                        onHeightChanged: game.setKeyboardArea(width, height)

                        OnScreenKeyboard {
                            objectName: "normalKeyboard"
                            x: (keyboardArea.width - width) / 2
                            // Scaled about the middle of its top edge; the scaled
                            // box is centred in the area while it fits.
                            y: Math.max(0, (keyboardArea.height - height * scale) / 2)
                            transformOrigin: Item.Top
                            scale: game.keyboardScale
                            currentUnit: game.keyboardCurrentUnit
                            compositeUnit: game.keyboardCompositeUnit
                            dark: Theme.dark
                            karenFontFamily: Theme.karenFont
                        }
                    }

                    // ---- input card ----
                    SharedCard {
                        id: inputCard
                        objectName: "inputCard"
                        readonly property real pad: screen.from640 ? 10 : 8
                        Layout.fillWidth: true
                        Layout.preferredHeight: inputColumn.implicitHeight + 2 * pad

                        Column {
                            id: inputColumn
                            x: inputCard.pad
                            y: inputCard.pad
                            width: inputCard.width - 2 * inputCard.pad
                            spacing: 8

                            Item {
                                width: parent.width
                                height: screen.from640 ? Math.max(label.height, buttons.height)
                                                       : label.height + 6 + buttons.height
                                Row {
                                    id: label
                                    y: screen.from640 ? (parent.height - height) / 2 : 0
                                    spacing: 6
                                    NormalIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        kind: "input"
                                        size: 16
                                        color: Theme.textSurface600
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "Type here"
                                        font.family: Theme.karenFont
                                        font.pixelSize: 14
                                        font.weight: Font.DemiBold
                                        color: Theme.textSurface600
                                    }
                                }
                                Row {
                                    id: buttons
                                    anchors.right: parent.right
                                    y: screen.from640 ? (parent.height - height) / 2 : label.height + 6
                                    spacing: 6
                                    NormalSmallButton {
                                        objectName: "copyButton"
                                        label: "Copy"
                                        icon: "copy"
                                        wide: screen.from640
                                        onActivated: game.copyTyped()
                                    }
                                    NormalSmallButton {
                                        objectName: "clearButton"
                                        label: "Clear"
                                        icon: "cross"
                                        danger: true
                                        wide: screen.from640
                                        onActivated: game.clearTyped()
                                    }
                                }
                            }

                            Item {
                                id: inputBox
                                width: parent.width
                                readonly property real padH: screen.from640 ? 16 : 12
                                readonly property int rows: screen.compact ? 1 : 2
                                readonly property real maxHeight: screen.compact ? 88 : 160
                                readonly property real minHeight: rows * lineMetrics.height + 24 + 4
                                height: Math.min(maxHeight, Math.max(minHeight, input.contentHeight + 24 + 4))

                                FontMetrics {
                                    id: lineMetrics
                                    font: input.font
                                }

                                // Focus ring, 4 px outside the border.
                                Rectangle {
                                    anchors { fill: parent; margins: -4 }
                                    radius: 16
                                    color: game.wrongKey ? "#fee2e2" : "#dbe4ff"
                                    visible: input.activeFocus
                                }
                                Rectangle {
                                    objectName: "inputFrame"
                                    anchors.fill: parent
                                    radius: 12
                                    color: Theme.bgSurface50
                                    border.width: 2
                                    border.color: game.wrongKey ? "#ef4444"
                                                : input.activeFocus ? "#748ffc" : Theme.borderSurface200
                                    Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }
                                }

                                Flickable {
                                    id: inputFlick
                                    anchors {
                                        fill: parent
                                        leftMargin: 2 + inputBox.padH
                                        rightMargin: 2 + inputBox.padH
                                        topMargin: 2 + 12
                                        bottomMargin: 2 + 12
                                    }
                                    contentWidth: width
                                    contentHeight: input.contentHeight
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    interactive: contentHeight > height

                                    function ensureVisible(r) {
                                        if (contentY >= r.y)
                                            contentY = r.y;
                                        else if (contentY + height <= r.y + r.height)
                                            contentY = r.y + r.height - height;
                                    }

                                    TextEdit {
                                        id: input
                                        objectName: "normalInput"
                                        width: inputFlick.width
                                        height: Math.max(contentHeight, inputFlick.height)
                                        textFormat: TextEdit.PlainText
                                        wrapMode: TextEdit.Wrap
                                        font.family: Theme.karenFont
                                        font.pixelSize: screen.from768 ? 18 : screen.from640 ? 16 : 14
                                        color: Theme.textPrimary
                                        selectByMouse: true
                                        selectionColor: "#bac8ff"
                                        selectedTextColor: "#0f172a"
                                        activeFocusOnTab: true
                                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                                        Accessible.role: Accessible.EditableText
                                        Accessible.name: "Type here"

                                        // Edits the box makes itself are mapped by the
                                        // game; what the game types is shown back here.
                                        property bool syncing: false
                                        property bool editing: false
                                        onTextChanged: {
                                            if (syncing || text === game.typed)
                                                return;
                                            editing = true;
                                            game.editInput(text);
                                            editing = false;
                                        }
                                        function sync() {
                                            if (text === game.typed)
                                                return;
                                            const fromEnd = text.length - cursorPosition;
                                            syncing = true;
                                            text = game.typed;
                                            cursorPosition = editing ? Math.max(0, text.length - fromEnd) : text.length;
                                            syncing = false;
                                        }
                                        Connections {
                                            target: game
                                            function onPanelChanged() { input.sync() }
                                        }
                                        onCursorRectangleChanged: inputFlick.ensureVisible(cursorRectangle)

                                        // As in a web page, Tab leaves the box.
                                        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus()
                                        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus()

                                        // Control+V is typed as "v" like every letter, so
                                        // pasting goes through this menu (or Shift+Insert).
                                        TapHandler {
                                            acceptedButtons: Qt.RightButton
                                            onTapped: (point) => {
                                                input.forceActiveFocus();
                                                editMenu.popup();
                                            }
                                        }
                                        Menu {
                                            id: editMenu
                                            objectName: "normalInputMenu"
                                            MenuItem { text: "Cut"; enabled: input.selectedText.length > 0; onTriggered: input.cut() }
                                            MenuItem { text: "Copy"; enabled: input.selectedText.length > 0; onTriggered: input.copy() }
                                            MenuItem { text: "Paste"; enabled: input.canPaste; onTriggered: input.paste() }
                                            MenuItem { text: "Select All"; onTriggered: input.selectAll() }
                                        }
                                    }
                                }

                                Text {
                                    anchors { left: inputFlick.left; top: inputFlick.top }
                                    visible: input.length === 0 && !input.inputMethodComposing
                                    text: "Start typing here..."
                                    font: input.font
                                    color: Theme.textSurface300
                                }
                            }

                            Row {
                                objectName: "helpLine"
                                spacing: 6
                                readonly property string message: game.textComplete ? "Well done! Exercise complete."
                                                                : game.wrongKey ? "Wrong key - try again" : "Keep typing..."
                                Accessible.role: Accessible.StaticText
                                Accessible.name: message
                                NormalIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: game.textComplete
                                    kind: "check"
                                    size: 16
                                    strokeWidth: 2.5
                                    color: "#10b981"
                                }
                                Text {
                                    objectName: "helpText"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: parent.message
                                    font.family: Theme.karenFont
                                    font.pixelSize: 14
                                    font.weight: Font.Medium
                                    color: game.textComplete ? "#10b981" : "#94a3b8"
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- toasts: bottom centre, newest on top ----
    Column {
        objectName: "toastColumn"
        anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        spacing: 8
        z: 100
        Repeater {
            model: game.toasts
            delegate: NormalToast {
                required property var modelData
                objectName: "normalToast"
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                toastId: modelData.id
                message: modelData.message
                onCloseRequested: game.closeToast(toastId)
                onPointerOver: hovered => game.setToastHovered(toastId, hovered)
            }
        }
    }
}
