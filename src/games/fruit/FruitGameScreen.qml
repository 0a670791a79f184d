import QtQuick
import QtQuick.Controls.Basic as QQC
import QtQuick.Shapes
import Tavimora.Keyboard
import Tavimora.Games.Fruit
import Tavimora.Progress
import Tavimora.Ui

// The fruit slicing game: a menu with the settings, the play screen with its
// counters and the dark arena, and the result card.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    readonly property bool narrow: windowWidth < 640
    readonly property var difficultyColors: ({ "easy": "#10B981", "medium": "#F59E0B", "hard": "#F43F5E" })

    FruitGame {
        id: game
        objectName: "fruitGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = game

    function startGame() {
        roundProgress.forget();
        game.startGame();
        game.measureArena(arenaInner.height);
    }

    FrameAnimation {
        running: game.gameState === "playing"
        onTriggered: game.advanceFrame(game.clockMs())
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Games"
            title: "Fruit Kavrel Typing"
            onBack: screen.navigate("/game")

            Text {
                visible: !screen.narrow
                text: "Slice characters by typing them"
                font.family: Theme.uiFont
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.textSurface400
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            clip: true

            // ---- Menu ----------------------------------------------------
            Flickable {
                id: menuView
                objectName: "fruitMenu"
                visible: game.gameState === "menu"
                anchors.fill: parent
                contentWidth: width
                contentHeight: menuColumn.height + 24 + 32
                QQC.ScrollBar.vertical: ThinScrollBar {}
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: menuColumn
                    x: 28
                    y: 24
                    width: menuView.width - 56
                    spacing: 24

                    SharedCard {
                        id: settingsCard
                        objectName: "fruitSettingsCard"
                        width: parent.width
                        height: settingsColumn.height + 48

                        Column {
                            id: settingsColumn
                            x: 24
                            y: 24
                            width: settingsCard.width - 48
                            spacing: 12

                            FruitMenuHeading { text: "Select Difficulty" }
                            Row {
                                width: parent.width
                                spacing: 12
                                Repeater {
                                    model: game.difficultyOptions
                                    FruitChoiceButton {
                                        required property var modelData
                                        objectName: "fruitDifficulty_" + modelData.key
                                        width: (settingsColumn.width - 24) / 3
                                        text: modelData.label
                                        selected: game.difficulty === modelData.key
                                        selectedColor: screen.difficultyColors[modelData.key]
                                        onActivated: game.selectDifficulty(modelData.key)
                                    }
                                }
                            }
                            FruitMenuNote { text: game.difficultyDescription }

                            Item { width: 1; height: 4 }
                            Rectangle { width: parent.width; height: 1; color: Theme.borderSoft }
                            Item { width: 1; height: 4 }

                            FruitMenuHeading { text: "Fruit Coming Speed" }
                            Grid {
                                id: speedGrid
                                width: parent.width
                                columns: screen.narrow ? 2 : 4
                                columnSpacing: 12
                                rowSpacing: 12
                                Repeater {
                                    model: game.speedOptions
                                    FruitChoiceButton {
                                        required property var modelData
                                        objectName: "fruitSpeed_" + modelData.key
                                        width: (speedGrid.width - (speedGrid.columns - 1) * 12) / speedGrid.columns
                                        text: modelData.label
                                        selected: game.speed === modelData.key
                                        selectedColor: "#5C7CFA"
                                        onActivated: game.selectSpeed(modelData.key)
                                    }
                                }
                            }
                            FruitMenuNote { text: game.speedDescription }
                        }
                    }

                    SharedCard {
                        id: howToCard
                        width: parent.width
                        height: howToColumn.height + 48

                        Column {
                            id: howToColumn
                            x: 24
                            y: 24
                            width: howToCard.width - 48
                            spacing: 16

                            Text {
                                text: "How to Play"
                                font.family: Theme.karenFont
                                font.pixelSize: 18
                                font.bold: true
                                color: Theme.textHeading
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            Grid {
                                id: stepsGrid
                                width: parent.width
                                columns: screen.narrow ? 1 : 3
                                columnSpacing: 16
                                rowSpacing: 12
                                Repeater {
                                    model: ["Characters fly up from the bottom of the arena like fruits",
                                            "Type the correct key to \"slice\" a character before it falls",
                                            "Build combos for bonus points. Miss 5 and the game ends!"]
                                    Row {
                                        required property string modelData
                                        required property int index
                                        width: (stepsGrid.width - (stepsGrid.columns - 1) * 16) / stepsGrid.columns
                                        spacing: 12
                                        Rectangle {
                                            width: 32
                                            height: 32
                                            radius: 8
                                            color: "#F0F4FF"
                                            Text {
                                                anchors.centerIn: parent
                                                text: index + 1
                                                font.family: Theme.karenFont
                                                font.pixelSize: 14
                                                font.bold: true
                                                color: "#4C6EF5"
                                            }
                                        }
                                        Text {
                                            width: parent.width - 44
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: modelData
                                            wrapMode: Text.Wrap
                                            font.family: Theme.karenFont
                                            font.pixelSize: 14
                                            color: Theme.textSoft
                                            Accessible.role: Accessible.StaticText
                                            Accessible.name: (index + 1) + ". " + modelData
                                        }
                                    }
                                }
                            }
                        }
                    }

                    FruitPrimaryButton {
                        objectName: "fruitStartButton"
                        width: parent.width
                        height: 56
                        text: "Start Game"
                        playIcon: true
                        onActivated: screen.startGame()
                    }
                }
            }

            // ---- Playing -------------------------------------------------
            Item {
                id: playView
                objectName: "fruitPlayView"
                visible: game.gameState === "playing"
                anchors { fill: parent; topMargin: 24; leftMargin: 28; rightMargin: 28; bottomMargin: 32 }

                SharedCard {
                    id: countersCard
                    objectName: "fruitCounters"
                    width: parent.width
                    height: statsRow.height + 6 + 32

                    // The time bar along the card's top edge. Its ends follow
                    // the card's rounded corners: each layer is the card's own
                    // shape cut to the bar's height.
                    Item {
                        id: timeBar
                        readonly property real fill: Math.round(countersCard.width * game.timePercent / 100)
                        property real shown: fill
                        readonly property color fillColor: game.timePercent > 30 ? "#5C7CFA"
                                                          : (game.timePercent > 10 ? "#FBBF24" : "#EF4444")
                        Behavior on shown {
                            enabled: game.gameState === "playing"
                            NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear }
                        }
                        width: parent.width
                        height: 6
                        clip: true
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: "Time left " + game.timePercent + "%"

                        Rectangle {
                            width: countersCard.width
                            height: countersCard.height
                            radius: 16
                            color: Theme.bgSurface100
                        }
                        Item {
                            width: Math.max(0, timeBar.shown - 3)
                            height: 6
                            clip: true
                            Rectangle {
                                width: countersCard.width
                                height: countersCard.height
                                radius: 16
                                color: timeBar.fillColor
                            }
                        }
                        Rectangle {
                            // The rounded right end.
                            visible: timeBar.shown >= 6 && timeBar.shown < timeBar.width - 16
                            x: timeBar.shown - 6
                            width: 6
                            height: 6
                            radius: 3
                            color: timeBar.fillColor
                        }
                    }

                    Row {
                        id: statsRow
                        x: 16
                        y: 6 + 16
                        width: parent.width - 32
                        spacing: 12
                        readonly property real cardWidth: (width - 4 * spacing) / 5
                        FruitStatCard {
                            objectName: "fruitTime"
                            width: statsRow.cardWidth
                            label: "Time"
                            value: game.timeLeft + "s"
                            valueColor: game.timeLeft <= 10 ? "#EF4444" : Theme.textHeading
                        }
                        FruitStatCard {
                            objectName: "fruitScore"
                            width: statsRow.cardWidth
                            label: "Score"
                            value: game.score
                            valueColor: "#4C6EF5"
                        }
                        FruitStatCard {
                            objectName: "fruitCombo"
                            width: statsRow.cardWidth
                            label: "Combo"
                            value: game.combo + "x"
                            valueColor: game.combo >= 5 ? "#F59E0B" : Theme.textHeading
                        }
                        FruitStatCard {
                            objectName: "fruitLives"
                            width: statsRow.cardWidth
                            label: "Lives"
                            hearts: game.lives
                        }
                        FruitStatCard {
                            objectName: "fruitTyped"
                            width: statsRow.cardWidth
                            label: "Typed"
                            value: game.typedDisplay.length > 0 ? game.typedDisplay : "-"
                        }
                    }
                }

                Rectangle {
                    id: arena
                    objectName: "fruitArena"
                    anchors.top: countersCard.bottom
                    anchors.topMargin: 16
                    width: parent.width
                    height: Math.max(screen.narrow ? 240 : 280, playView.height - countersCard.height - 16)
                    radius: 20
                    border.width: 2
                    border.color: "#334155"
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#0F172A" }
                        GradientStop { position: 0.4; color: "#1E293B" }
                        GradientStop { position: 1; color: "#334155" }
                    }
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Arena"

                    Item {
                        id: arenaInner
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        onHeightChanged: game.measureArena(height)

                        Repeater {
                            model: game.stars
                            Rectangle {
                                required property var modelData
                                x: modelData.x / 100 * arenaInner.width
                                y: modelData.y / 100 * arenaInner.height
                                width: 4
                                height: 4
                                radius: 2
                                color: "white"
                                opacity: 0.2
                            }
                        }

                        Repeater {
                            objectName: "fruitTiles"
                            model: game.fruits
                            FruitTile {
                                required property real xPercent
                                required property real yPx
                                x: xPercent / 100 * arenaInner.width - width / 2
                                y: yPx - height / 2
                            }
                        }

                        Repeater {
                            model: game.sliceEffects
                            FruitSliceEffect {
                                required property real xPercent
                                required property real yPx
                                x: xPercent / 100 * arenaInner.width - width / 2
                                y: yPx - height / 2
                            }
                        }

                        FruitComboBadge {
                            objectName: "fruitComboBadge"
                            visible: game.comboBadgeShown
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 16
                            combo: game.combo
                        }
                    }
                }
            }

            // ---- Result --------------------------------------------------
            Flickable {
                id: resultView
                objectName: "fruitResult"
                visible: game.gameState === "finished"
                anchors.fill: parent
                contentWidth: width
                contentHeight: Math.max(height, resultCard.height + 56)
                QQC.ScrollBar.vertical: ThinScrollBar {}
                boundsBehavior: Flickable.StopAtBounds

                SharedCard {
                    id: resultCard
                    width: Math.min(448, resultView.width - 56)
                    height: resultColumn.height + 64
                    x: (resultView.width - width) / 2
                    y: Math.max(24, (resultView.height - height) / 2)

                    Column {
                        id: resultColumn
                        x: 32
                        y: 32
                        width: resultCard.width - 64
                        spacing: 16

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 64
                            height: 64
                            radius: 16
                            color: "#F0F4FF"
                            Shape {
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                ShapePath {
                                    strokeColor: "#4C6EF5"
                                    strokeWidth: 2
                                    fillColor: "transparent"
                                    joinStyle: ShapePath.RoundJoin
                                    PathPolyline {
                                        path: {
                                            const pts = [];
                                            for (let i = 0; i <= 10; ++i) {
                                                const r = i % 2 === 0 ? 14 : 6;
                                                const a = -Math.PI / 2 + i * Math.PI / 5;
                                                pts.push(Qt.point(16 + r * Math.cos(a), 17 + r * Math.sin(a)));
                                            }
                                            return pts;
                                        }
                                    }
                                }
                            }
                        }
                        Text {
                            objectName: "fruitResultTitle"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: game.resultTitle
                            font.family: Theme.karenFont
                            font.pixelSize: 24
                            font.bold: true
                            color: Theme.textHeading
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: "Here are your results"
                            font.family: Theme.karenFont
                            font.pixelSize: 14
                            color: Theme.textMuted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            objectName: "bestLine"
                            width: parent.width
                            visible: text !== ""
                            horizontalAlignment: Text.AlignHCenter
                            text: roundProgress.bestLine
                            font.family: Theme.karenFont
                            font.pixelSize: 14
                            color: Theme.textMuted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Grid {
                            id: resultGrid
                            width: parent.width
                            columns: 2
                            columnSpacing: 12
                            rowSpacing: 12
                            readonly property real cardWidth: (width - 12) / 2
                            FruitStatCard { objectName: "fruitResultScore"; width: resultGrid.cardWidth; label: "Score"; value: game.score; valueColor: "#4C6EF5" }
                            FruitStatCard { objectName: "fruitResultMaxCombo"; width: resultGrid.cardWidth; label: "Max Combo"; value: game.maxCombo + "x" }
                            FruitStatCard { objectName: "fruitResultSliced"; width: resultGrid.cardWidth; label: "Sliced"; value: game.sliced; valueColor: "#10B981" }
                            FruitStatCard { objectName: "fruitResultMissed"; width: resultGrid.cardWidth; label: "Missed"; value: game.missed; valueColor: "#EF4444" }
                        }
                        Row {
                            width: parent.width
                            spacing: 12
                            FruitPrimaryButton {
                                objectName: "fruitPlayAgain"
                                width: (parent.width - 12) / 2
                                text: "Play Again"
                                onActivated: screen.startGame()
                            }
                            FruitSecondaryButton {
                                objectName: "fruitSettings"
                                width: (parent.width - 12) / 2
                                text: "Settings"
                                onActivated: game.openMenu()
                            }
                        }
                    }
                }
            }
        }
    }
}
