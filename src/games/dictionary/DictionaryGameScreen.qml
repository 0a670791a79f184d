import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Keyboard
import Tavimora.Progress
import Tavimora.Ui

// The dictionary typing game: menu, timed round and result card. Everything the
// game decides lives in DictionaryGame; this file lays it out.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property bool narrow: windowWidth <= 640
    readonly property color faintText: Theme.textSurface400

    DictionaryGame {
        id: game
        objectName: "dictionaryGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = game

    // A button that changes the game's state is destroyed with the part of the
    // screen it sits on, so the change waits until its click handler is done.
    function later(action) { Qt.callLater(action); }
    function startGame() {
        roundProgress.forget();
        game.startGame();
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Games"
            title: "Dictionary Typing Game"
            onBack: screen.navigate("/game")

            Text {
                objectName: "topBarLine"
                visible: screen.windowWidth >= 640
                text: "Type dictionary words against the clock"
                font.family: Theme.uiFont
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            clip: true
            readonly property int padTop: screen.narrow ? 12 : 24
            readonly property int padSide: screen.narrow ? 12 : 28
            readonly property int padBottom: screen.narrow ? 12 : 32

            Item {
                id: content
                x: body.padSide
                y: body.padTop
                width: body.width - 2 * body.padSide
                height: body.height - body.padTop - body.padBottom

                // Loading.
                Item {
                    visible: game.loading
                    width: parent.width
                    height: Math.max(300, parent.height)
                    Text {
                        objectName: "loadingText"
                        anchors.centerIn: parent
                        text: "Loading dictionary..."
                        font.family: Theme.karenFont
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: "#94a3b8"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Loader {
                    id: menuLoader
                    width: parent.width
                    active: !game.loading && game.state === "menu"
                    sourceComponent: menuComponent
                }
                Loader {
                    width: parent.width
                    active: !game.loading && game.state === "playing"
                    sourceComponent: playComponent
                }
                Loader {
                    anchors.fill: parent
                    active: !game.loading && game.state === "finished"
                    sourceComponent: resultComponent
                }
            }
        }
    }

    // A caption over a figure of the status panel.
    component StatusFigure: Column {
        property string name
        property string label
        property string value
        property color valueColor: Theme.textHeading
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value
        Text {
            text: parent.label.toUpperCase()
            font.family: Theme.karenFont
            font.pixelSize: 10
            font.bold: true
            font.letterSpacing: 0.6
            color: Theme.textMuted
        }
        Text {
            objectName: parent.name
            text: parent.value
            font.family: Theme.karenFont
            font.pixelSize: 18
            font.bold: true
            color: parent.valueColor
        }
    }

    // ---- Menu --------------------------------------------------------------

    Component {
        id: menuComponent
        Column {
            objectName: "gameMenu"
            spacing: 20

            DictGameMenuCard {
                width: parent.width
                title: "Select Difficulty"
                icon: "star"

                Column {
                    width: parent.width
                    spacing: 10

                    Row {
                        id: difficultyRow
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: game.difficulties
                            delegate: Item {
                                id: choice
                                required property int index
                                required property var modelData
                                readonly property bool selected: index === game.difficultyIndex
                                objectName: "difficulty_" + modelData.key
                                width: (difficultyRow.width - 24) / 3
                                height: label.implicitHeight + 24
                                activeFocusOnTab: true
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: modelData.label
                                Accessible.checkable: true
                                Accessible.checked: selected
                                Accessible.onPressAction: game.selectDifficulty(index)
                                Keys.onReturnPressed: game.selectDifficulty(index)
                                Keys.onEnterPressed: game.selectDifficulty(index)
                                Keys.onSpacePressed: game.selectDifficulty(index)

                                // A soft glow of the selected colour.
                                Repeater {
                                    model: choice.selected ? 3 : 0
                                    Rectangle {
                                        required property int index
                                        x: -index - 1
                                        y: 2 + index
                                        width: choice.width + 2 * (index + 1)
                                        height: choice.height
                                        radius: 12 + index + 1
                                        color: Qt.rgba(choice.modelData.color.r, choice.modelData.color.g,
                                                       choice.modelData.color.b, 0.10)
                                    }
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 12
                                    color: choice.selected ? choice.modelData.color
                                                           : (hover.hovered ? Theme.bgSurface100Hover : Theme.bgSurface50)
                                    border.width: choice.activeFocus ? 2 : (choice.selected ? 0 : 1)
                                    border.color: choice.activeFocus ? Theme.brand700 : Theme.borderSurface200
                                    Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                                }
                                Text {
                                    id: label
                                    anchors.centerIn: parent
                                    text: choice.modelData.label
                                    font.family: Theme.karenFont
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                    color: choice.selected ? "white" : Theme.textSurface500
                                }
                                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                                TapHandler { onTapped: game.selectDifficulty(choice.index) }
                            }
                        }
                    }
                    Text {
                        objectName: "difficultyDescription"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: game.difficultyDescription
                        font.family: Theme.karenFont
                        font.pixelSize: 14
                        color: screen.faintText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Row {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Word pool: " + game.poolSizeText + " words"
                        Text {
                            text: "Word pool: "
                            font.family: Theme.karenFont
                            font.pixelSize: 12
                            color: screen.faintText
                        }
                        Text {
                            objectName: "poolSize"
                            text: game.poolSizeText
                            font.family: Theme.karenFont
                            font.pixelSize: 12
                            font.bold: true
                            color: Theme.textSurface600
                        }
                        Text {
                            text: " words"
                            font.family: Theme.karenFont
                            font.pixelSize: 12
                            color: screen.faintText
                        }
                    }
                }
            }

            DictGameMenuCard {
                width: parent.width

                Item {
                    width: parent.width
                    height: Math.max(meaningText.implicitHeight, meaningSwitch.height)
                    Column {
                        id: meaningText
                        anchors { left: parent.left; right: meaningSwitch.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        spacing: 2
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: "Show English meaning"
                            font.family: Theme.karenFont
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.textSurface700
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: "Display the English translation as a hint while typing"
                            font.family: Theme.karenFont
                            font.pixelSize: 12
                            color: screen.faintText
                        }
                    }
                    Rectangle {
                        id: meaningSwitch
                        objectName: "meaningSwitch"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 48
                        height: 28
                        radius: 14
                        color: game.showMeaning ? "#5c7cfa" : "#cbd5e1"
                        border.width: activeFocus ? 2 : 0
                        border.color: Theme.brand700
                        Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                        activeFocusOnTab: true
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: "Show English meaning"
                        Accessible.checkable: true
                        Accessible.checked: game.showMeaning
                        Accessible.onPressAction: game.toggleMeaning()
                        Accessible.onToggleAction: game.toggleMeaning()
                        Keys.onReturnPressed: game.toggleMeaning()
                        Keys.onEnterPressed: game.toggleMeaning()
                        Keys.onSpacePressed: game.toggleMeaning()

                        Rectangle {
                            width: 24
                            height: 24
                            radius: 12
                            y: 2
                            x: game.showMeaning ? parent.width - width - 2 : 2
                            color: "white"
                            Behavior on x { NumberAnimation { duration: Theme.fastChange } }
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        TapHandler { onTapped: game.toggleMeaning() }
                    }
                }
            }

            DictGameMenuCard {
                width: parent.width
                title: "How to Play"
                icon: "help"

                Grid {
                    id: steps
                    readonly property bool sideBySide: screen.windowWidth >= 640
                    width: parent.width
                    columns: sideBySide ? 3 : 1
                    columnSpacing: 16
                    rowSpacing: 12
                    Repeater {
                        model: [
                            "Dictionary words appear one at a time. Type each character correctly.",
                            "Complete words earn points. Longer words and streaks give bonus points!",
                            "Press Escape to skip hard words. Type as many as you can before time runs out!"
                        ]
                        delegate: Row {
                            required property int index
                            required property string modelData
                            width: steps.sideBySide ? (steps.width - 32) / 3 : steps.width
                            spacing: 10
                            Accessible.role: Accessible.StaticText
                            Accessible.name: (index + 1) + ". " + modelData
                            Rectangle {
                                width: 28
                                height: 28
                                radius: 8
                                border.width: 1
                                border.color: Qt.rgba(95 / 255, 61 / 255, 196 / 255, 0.18)
                                gradient: Gradient {
                                    GradientStop { position: 0; color: "#ffec99" }
                                    GradientStop { position: 1; color: "#ffd43b" }
                                }
                                Text {
                                    anchors.centerIn: parent
                                    text: index + 1
                                    font.family: Theme.uiFont
                                    font.pixelSize: 11
                                    font.weight: Font.ExtraBold
                                    color: "#5f3dc4"
                                }
                            }
                            Text {
                                width: parent.width - 38
                                wrapMode: Text.Wrap
                                text: modelData
                                font.family: Theme.karenFont
                                font.pixelSize: 14
                                color: Theme.textSurface600
                            }
                        }
                    }
                }
            }

            DictGameButton {
                objectName: "startButton"
                width: parent.width
                kind: "start"
                text: "Start Game"
                onActivated: screen.later(screen.startGame)
            }
        }
    }

    // ---- Playing -----------------------------------------------------------

    Component {
        id: playComponent
        Column {
            objectName: "playScreen"
            spacing: 16

            // Status panel.
            Rectangle {
                width: parent.width
                height: statusColumn.implicitHeight + 28
                radius: 16
                color: Theme.cardBg
                border.width: 1
                border.color: Theme.borderSoft

                Column {
                    id: statusColumn
                    x: 18
                    y: 14
                    width: parent.width - 36
                    spacing: 10

                    Flow {
                        width: parent.width
                        spacing: screen.narrow ? 10 : 16
                        StatusFigure {
                            name: "statTime"
                            label: "Time"
                            value: game.timeLeft + "s"
                            valueColor: game.timeLow ? "#ef4444" : Theme.textHeading
                        }
                        StatusFigure { name: "statScore"; label: "Score"; value: "" + game.score; valueColor: "#4c6ef5" }
                        StatusFigure { name: "statWords"; label: "Words"; value: "" + game.words }
                        StatusFigure {
                            name: "statStreak"
                            label: "Streak"
                            value: game.streak + "x"
                            valueColor: game.streak >= 3 ? "#f59e0b" : Theme.textHeading
                        }
                    }

                    // Time bar.
                    Rectangle {
                        width: parent.width
                        height: 6
                        radius: 3
                        color: Theme.bgSurface100
                        Rectangle {
                            objectName: "timeBarFill"
                            height: parent.height
                            radius: 3
                            width: parent.width * game.timePercent / 100
                            color: game.timeBarColor
                            Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
                        }
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: "Time left: " + game.timeLeft + " seconds"
                    }
                }
            }

            // Word card, with the streak badge pinned to its corner.
            Item {
                width: parent.width
                height: wordCard.height

                Rectangle {
                    id: wordCard
                    objectName: "wordCard"
                    width: parent.width
                    // With an empty pool there is no word and the card stays empty.
                    height: game.hasWord ? cardColumn.implicitHeight + 64 : 120
                    radius: 20
                    border.width: 2
                    border.color: game.cardState === "correct" ? "#10b981"
                                : (game.cardState === "error" ? "#ef4444" : Theme.borderSoft)
                    color: game.cardState === "correct" ? "#ecfdf5" : Theme.cardBg
                    Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }
                    Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }

                    transform: Translate { id: shake }
                    SequentialAnimation {
                        id: shakeAnimation
                        // 0, -6, +6, -4, 0 px over 0.3 s.
                        NumberAnimation { target: shake; property: "x"; to: -6; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                        NumberAnimation { target: shake; property: "x"; to: 6; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                        NumberAnimation { target: shake; property: "x"; to: -4; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                        NumberAnimation { target: shake; property: "x"; to: 0; duration: 75 * Theme.durationScale; easing.type: Easing.OutQuad }
                    }
                    Connections {
                        target: game
                        function onCardTurnedRed() { shake.x = 0; shakeAnimation.restart(); }
                    }

                    Column {
                        id: cardColumn
                        x: 24
                        y: 32
                        width: parent.width - 48
                        visible: game.hasWord

                        // The English hint.
                        Item {
                            width: parent.width
                            height: meaningBox.height + 20
                            visible: game.showMeaning && game.meaning.length > 0
                            Rectangle {
                                id: meaningBox
                                objectName: "meaningBox"
                                width: parent.width
                                height: meaningRow.implicitHeight + 20
                                radius: 10
                                border.width: 1
                                border.color: "#dbe4ff"
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: "#eff3ff" }
                                    GradientStop { position: 1; color: "#f0f4ff" }
                                }
                                Row {
                                    id: meaningRow
                                    x: 14
                                    y: 10
                                    width: parent.width - 28
                                    spacing: 8
                                    DictGameIcon {
                                        y: 2
                                        kind: "info"
                                        size: 14
                                        color: "#4263eb"
                                    }
                                    Text {
                                        objectName: "meaningText"
                                        width: parent.width - 22
                                        wrapMode: Text.Wrap
                                        text: game.meaning
                                        font.family: Theme.karenFont
                                        font.pixelSize: 13
                                        color: "#475569"
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: "Meaning: " + text
                                    }
                                }
                            }
                        }

                        DictGameWordCells {
                            objectName: "wordCells"
                            width: parent.width
                            height: implicitHeight
                            cells: game.wordCells
                            current: game.currentCell
                            pixelSize: screen.narrow ? 36 : 48
                            Accessible.role: Accessible.StaticText
                            Accessible.name: game.word
                        }

                        Item { width: 1; height: 8 }
                        Item {
                            width: parent.width
                            height: Math.max(32, typedText.implicitHeight)
                            Text {
                                id: typedText
                                objectName: "typedText"
                                anchors.centerIn: parent
                                text: game.typed.length > 0 ? game.typed : "Type the word..."
                                font.family: Theme.karenFont
                                font.pixelSize: 22
                                font.weight: Font.DemiBold
                                color: game.typed.length > 0 ? Theme.textPrimary : Theme.textSurface300
                                Accessible.role: Accessible.StaticText
                                Accessible.name: game.typed.length > 0 ? "Typed: " + game.typed : text
                            }
                        }

                        Item { width: 1; height: 8 }
                        Rectangle {
                            width: parent.width
                            height: 4
                            radius: 2
                            color: Theme.cardBgSoft
                            Accessible.role: Accessible.ProgressBar
                            Accessible.name: "Word progress: " + game.wordProgress + "%"
                            Rectangle {
                                objectName: "wordProgressFill"
                                height: parent.height
                                radius: 2
                                width: parent.width * game.wordProgress / 100
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: "#4263eb" }
                                    GradientStop { position: 1; color: "#5c7cfa" }
                                }
                                Behavior on width { NumberAnimation { duration: 150 * Theme.durationScale } }
                            }
                        }

                        Text {
                            objectName: "wrongKeyMessage"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: game.wrongKey
                            topPadding: 8
                            text: "Wrong key - try again"
                            font.family: Theme.karenFont
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: "#ef4444"
                            Accessible.role: Accessible.AlertMessage
                            Accessible.name: text
                        }
                    }
                }

                Rectangle {
                    id: streakBadge
                    objectName: "streakBadge"
                    anchors { top: wordCard.top; topMargin: -8; right: wordCard.right; rightMargin: -8 }
                    width: badgeText.implicitWidth + 24
                    height: badgeText.implicitHeight + 8
                    radius: 20
                    z: 2
                    visible: opacity > 0
                    opacity: game.streak >= 3 ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 * Theme.durationScale } }
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#f59e0b" }
                        GradientStop { position: 1; color: "#fbbf24" }
                    }
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: game.streak + "x Streak!"
                        font.family: Theme.karenFont
                        font.pixelSize: 11
                        font.bold: true
                        color: "white"
                    }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: badgeText.text
                }
            }

            // How to skip.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: "Press Esc to skip this word"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Press "
                    font.family: Theme.karenFont
                    font.pixelSize: 12
                    color: screen.faintText
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: escText.implicitWidth + 10
                    height: escText.implicitHeight + 4
                    radius: 4
                    color: Theme.bgSurface100
                    border.width: 1
                    border.color: Theme.borderSurface300
                    Text {
                        id: escText
                        anchors.centerIn: parent
                        text: "Esc"
                        font.family: Theme.monoFont
                        font.pixelSize: 11
                        color: Theme.textSurface600
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: " to skip this word"
                    font.family: Theme.karenFont
                    font.pixelSize: 12
                    color: screen.faintText
                }
            }
        }
    }

    // ---- Result ------------------------------------------------------------

    Component {
        id: resultComponent
        Item {
            SharedCard {
                id: resultCard
                objectName: "resultCard"
                anchors.centerIn: parent
                width: Math.min(420, parent.width)
                height: resultColumn.implicitHeight + 64
                radius: 20
                ScreenFadeIn { target: resultCard; duration: 300 }

                Column {
                    id: resultColumn
                    x: 28
                    y: 32
                    width: parent.width - 56
                    spacing: 0

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64
                        height: 64
                        radius: 20
                        color: "#ecfdf5"
                        DictGameIcon {
                            anchors.centerIn: parent
                            kind: "star"
                            size: 34
                            strokeWidth: 1.8
                            color: "#059669"
                        }
                    }
                    Item { width: 1; height: 16 }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Time's Up!"
                        font.family: Theme.karenFont
                        font.pixelSize: 24
                        font.bold: true
                        color: Theme.textSurface900
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Item { width: 1; height: 6 }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "Great effort! Here are your results."
                        font.family: Theme.karenFont
                        font.pixelSize: 14
                        color: screen.faintText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "bestLine"
                        width: parent.width
                        visible: text !== ""
                        topPadding: 6
                        horizontalAlignment: Text.AlignHCenter
                        text: roundProgress.bestLine
                        font.family: Theme.karenFont
                        font.pixelSize: 14
                        color: screen.faintText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Item { width: 1; height: 20 }
                    Grid {
                        id: stats
                        width: parent.width
                        columns: 2
                        spacing: 12
                        readonly property real cellWidth: (width - 12) / 2
                        DictGameStatCard {
                            objectName: "resultScore"
                            width: stats.cellWidth
                            label: "Score"
                            value: "" + game.score
                            valueColor: "#4c6ef5"
                        }
                        DictGameStatCard {
                            objectName: "resultWords"
                            width: stats.cellWidth
                            label: "Words"
                            value: "" + game.words
                            valueColor: "#10b981"
                        }
                        DictGameStatCard {
                            objectName: "resultBestStreak"
                            width: stats.cellWidth
                            label: "Best Streak"
                            value: game.bestStreak + "x"
                        }
                        DictGameStatCard {
                            objectName: "resultAccuracy"
                            width: stats.cellWidth
                            label: "Accuracy"
                            value: game.accuracy + "%"
                        }
                    }
                    Item { width: 1; height: 20 }
                    Row {
                        id: resultButtons
                        width: parent.width
                        spacing: 12
                        DictGameButton {
                            objectName: "playAgainButton"
                            width: (resultButtons.width - 12) / 2
                            kind: "primary"
                            text: "Play Again"
                            onActivated: screen.later(screen.startGame)
                        }
                        DictGameButton {
                            objectName: "settingsButton"
                            width: (resultButtons.width - 12) / 2
                            kind: "secondary"
                            text: "Settings"
                            onActivated: screen.later(game.openMenu)
                        }
                    }
                }
            }
        }
    }
}
