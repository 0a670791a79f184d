import QtQuick
import QtQuick.Shapes
import Tavimora.Keyboard
import Tavimora.Games.Car
import Tavimora.Progress
import Tavimora.Ui

// The racing car game: pick a difficulty, count down, race the computer's car
// by typing, and read the result. The CarGame model decides everything; this
// file lays it out.
Item {
    id: screen
    signal navigate(string route)

    readonly property Window window: Window.window
    readonly property real windowWidth: window ? window.width : width
    // Layout switches: "from 640 px wide" and "at most 640 px wide".
    readonly property bool narrow: windowWidth < 640
    readonly property bool small: windowWidth <= 640

    CarGame {
        id: game
        objectName: "raceGame"
        onRoundFinished: round => roundProgress.record(round)
    }
    RoundProgress { id: roundProgress }
    Component.onCompleted: KeyRouter.handler = game

    function startRace() {
        roundProgress.forget();
        game.startRace();
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: 300 }

        PageTopBar {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: "Games"
            title: "Racing Car Typing"
            onBack: screen.navigate("/game")

            Text {
                visible: screen.windowWidth >= 640
                text: "Type faster than the AI car"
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

            Item {
                id: content
                x: screen.small ? 12 : 28
                y: screen.small ? 12 : 24
                width: body.width - 2 * x
                height: body.height - y - (screen.small ? 12 : 32)

                Loader {
                    id: view
                    objectName: "raceView"
                    anchors.fill: parent
                    sourceComponent: game.state === "menu" ? menuView
                                   : game.state === "countdown" ? countdownView
                                   : game.state === "playing" ? raceView : resultView
                }
            }
        }
    }

    // ---------------------------------------------------------------- menu
    Component {
        id: menuView
        Column {
            id: menu
            objectName: "raceMenu"
            spacing: 12
            ScreenFadeIn { target: menu; duration: 300 }

            Row {
                id: cards
                width: parent.width
                spacing: screen.narrow ? 8 : 10
                readonly property real cardHeight: Math.max(difficultyCard.implicitHeight, previewCard.implicitHeight)

                CarMenuCard {
                    id: difficultyCard
                    width: (cards.width - cards.spacing) * 1.35 / 2.35
                    height: cards.cardHeight
                    from: "#fff9f0"; to: "#fff3d9"; borderColor: "#ffd8a8"
                    discFrom: "#ffd43b"; discTo: "#fab005"
                    title: "Select Difficulty"
                    icon: "star"

                    Column {
                        width: parent.width
                        spacing: 10
                        Grid {
                            id: buttons
                            width: parent.width
                            columns: screen.narrow ? 2 : 4
                            spacing: 8
                            Repeater {
                                model: game.difficulties
                                CarDifficultyButton {
                                    required property var modelData
                                    required property int index
                                    objectName: "difficulty_" + modelData.key
                                    width: (buttons.width - (buttons.columns - 1) * buttons.spacing) / buttons.columns
                                    emoji: modelData.emoji
                                    label: modelData.label
                                    hue: modelData.color
                                    selected: index === game.difficultyIndex
                                    onActivated: game.selectDifficulty(index)
                                }
                            }
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: game.description
                            font.family: Theme.karenFont
                            font.pixelSize: 12
                            color: "#64748b"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Flow {
                            width: parent.width
                            spacing: 14
                            Repeater {
                                model: [["Time: ", game.timeLimit + "s"], ["AI: ", game.aiLabel],
                                        ["Penalty: ", game.penaltyLabel]]
                                Text {
                                    required property var modelData
                                    textFormat: Text.StyledText
                                    text: modelData[0] + "<b><font color=\"#334155\">" + modelData[1] + "</font></b>"
                                    font.family: Theme.karenFont
                                    font.pixelSize: 12
                                    color: "#64748b"
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: modelData[0] + modelData[1]
                                }
                            }
                        }
                    }
                }

                CarMenuCard {
                    id: previewCard
                    width: cards.width - cards.spacing - difficultyCard.width
                    height: cards.cardHeight
                    from: "#f0f9ff"; to: "#e0f2fe"; borderColor: "#bae6fd"
                    discFrom: "#38bdf8"; discTo: "#0ea5e9"
                    title: "Race Preview"
                    icon: "car"

                    Rectangle {
                        width: parent.width
                        height: previewLanes.height + 20
                        radius: 12
                        border.width: 2
                        border.color: Qt.rgba(56 / 255, 189 / 255, 248 / 255, 0.35)
                        clip: true
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#1e3a8a" }
                            GradientStop { position: 0.55; color: "#1d4ed8" }
                            GradientStop { position: 1; color: "#2563eb" }
                        }
                        // Two faint light spots.
                        Rectangle {
                            x: parent.width * 0.12; y: -parent.height * 0.3
                            width: parent.height * 1.1; height: width; radius: width / 2
                            color: Qt.rgba(1, 1, 1, 0.06)
                        }
                        Rectangle {
                            x: parent.width * 0.7; y: parent.height * 0.45
                            width: parent.height * 0.9; height: width; radius: width / 2
                            color: Qt.rgba(147 / 255, 197 / 255, 253 / 255, 0.08)
                        }
                        Column {
                            id: previewLanes
                            x: 10; y: 10
                            width: parent.width - 20
                            spacing: 8
                            CarLane {
                                width: parent.width
                                label: "YOU"; labelColor: "#91a7ff"
                                labelWidth: 30; roadHeight: 30
                                roadColor: Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.22)
                                roadBorder: Qt.rgba(1, 1, 1, 0.18)
                                marks: false; fill: false; parked: true
                                carWidth: 36; carHeight: 22
                                carBody: "#4c6ef5"; carGlass: "#5c7cfa"
                                accessibleName: "Your car"
                            }
                            CarLane {
                                width: parent.width
                                label: "AI"; labelColor: "#fde68a"
                                labelWidth: 30; roadHeight: 30
                                roadColor: Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.22)
                                roadBorder: Qt.rgba(1, 1, 1, 0.18)
                                marks: false; fill: false; parked: true
                                carWidth: 36; carHeight: 22
                                carBody: "#f59e0b"; carGlass: "#fbbf24"
                                accessibleName: "AI car"
                            }
                        }
                    }
                }
            }

            CarMenuCard {
                width: parent.width
                from: "#f0fdf4"; to: "#dcfce7"; borderColor: "#bbf7d0"
                discFrom: "#34d399"; discTo: "#10b981"
                verticalPadding: 12
                title: "How to Play"
                icon: "circle"

                Grid {
                    id: steps
                    width: parent.width
                    columns: screen.narrow ? 1 : 3
                    spacing: 8
                    Repeater {
                        model: ["Type the character shown on screen.",
                                "Correct keys move your car. Streak gives bonus speed.",
                                "Wrong keys lose progress. `Esc` skips to next word."]
                        Row {
                            required property string modelData
                            required property int index
                            width: (steps.width - (steps.columns - 1) * steps.spacing) / steps.columns
                            spacing: 8
                            Rectangle {
                                width: 28; height: 28; radius: 8
                                border.width: 1
                                border.color: Qt.rgba(95 / 255, 61 / 255, 196 / 255, 0.18)
                                gradient: Gradient {
                                    GradientStop { position: 0; color: "#ffec99" }
                                    GradientStop { position: 1; color: "#ffd43b" }
                                }
                                Text {
                                    anchors.centerIn: parent
                                    text: index + 1
                                    font.family: Theme.karenFont
                                    font.pixelSize: 11
                                    font.weight: Font.ExtraBold
                                    color: "#5f3dc4"
                                }
                            }
                            Text {
                                width: parent.width - 36
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.WordWrap
                                text: modelData
                                font.family: Theme.karenFont
                                font.pixelSize: 12
                                color: "#475569"
                                Accessible.role: Accessible.StaticText
                                Accessible.name: (index + 1) + ". " + modelData
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 8
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Tap Start and beat the robot car!"
                    font.family: Theme.karenFont
                    font.pixelSize: 12
                    font.bold: true
                    color: "#3b5bdb"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                CarStartButton {
                    objectName: "startRaceButton"
                    width: parent.width
                    height: implicitHeight
                    narrow: screen.narrow
                    onActivated: screen.startRace()
                }
            }
        }
    }

    // ----------------------------------------------------------- countdown
    Component {
        id: countdownView
        Item {
            id: countdown
            height: Math.max(400, content.height)
            opacity: 0
            NumberAnimation on opacity { from: 0; to: 1; duration: 200 * Theme.durationScale }

            Column {
                anchors.centerIn: parent
                spacing: 8
                Text {
                    id: figure
                    objectName: "countdownFigure"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: game.count > 0 ? game.count : "GO!"
                    font.family: Theme.karenFont
                    font.pixelSize: screen.narrow ? 72 : 96
                    font.weight: Font.Black
                    color: Theme.textHeading
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    // Pops in once as the countdown appears.
                    scale: 0.5
                    opacity: 0
                    SequentialAnimation {
                        running: true
                        ParallelAnimation {
                            NumberAnimation { target: figure; property: "scale"; from: 0.5; to: 1.15; duration: 480 * Theme.durationScale; easing.type: Easing.OutQuad }
                            NumberAnimation { target: figure; property: "opacity"; from: 0; to: 1; duration: 480 * Theme.durationScale }
                        }
                        NumberAnimation { target: figure; property: "scale"; to: 1; duration: 320 * Theme.durationScale; easing.type: Easing.InOutQuad }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Get ready to type..."
                    font.family: Theme.karenFont
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    color: "#94a3b8"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    // ---------------------------------------------------------------- race
    Component {
        id: raceView
        Column {
            id: race
            spacing: 16
            ScreenFadeIn { target: race; duration: 300 }

            // Status panel: four figures and the time bar.
            Rectangle {
                objectName: "statusPanel"
                width: parent.width
                height: statusColumn.height + 28
                radius: 16
                color: Theme.cardBg
                border.width: 1
                border.color: Theme.borderSoft

                Column {
                    id: statusColumn
                    x: 18; y: 14
                    width: parent.width - 36
                    spacing: 10
                    Flow {
                        width: parent.width
                        spacing: screen.narrow ? 10 : 16
                        Repeater {
                            model: [
                                { name: "Time", value: game.timeLeft + "s", tint: game.timeLow ? "#ef4444" : "" },
                                { name: "Score", value: "" + game.score, tint: "#4c6ef5" },
                                { name: "Streak", value: game.streak + "x", tint: game.streak >= 5 ? "#f59e0b" : "" },
                                { name: "Errors", value: "" + game.errors, tint: "" }
                            ]
                            Column {
                                required property var modelData
                                objectName: "status" + modelData.name
                                spacing: 2
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.name + ": " + modelData.value
                                Text {
                                    text: modelData.name.toUpperCase()
                                    font.family: Theme.karenFont
                                    font.pixelSize: 10
                                    font.bold: true
                                    font.letterSpacing: 0.5
                                    color: Theme.textMuted
                                }
                                Text {
                                    text: modelData.value
                                    font.family: Theme.karenFont
                                    font.pixelSize: 18
                                    font.bold: true
                                    color: modelData.tint !== "" ? modelData.tint : Theme.textHeading
                                }
                            }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 6
                        radius: 3
                        color: "#f1f5f9"
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: "Time left"
                        Rectangle {
                            objectName: "timeBarFill"
                            height: parent.height
                            radius: 3
                            width: parent.width * game.timeBarPercent / 100
                            color: game.timeBarColor
                            Behavior on width { NumberAnimation { duration: 1000 * Theme.durationScale; easing.type: Easing.Linear } }
                        }
                    }
                }
            }

            // The track: two lanes on dark tarmac and the finish line.
            Rectangle {
                id: track
                objectName: "raceTrack"
                width: parent.width
                readonly property real pad: screen.narrow ? 14 : 20
                height: lanes.height + 2 * pad
                radius: 16
                border.width: 2
                border.color: "#334155"
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1e293b" }
                    GradientStop { position: 1; color: "#334155" }
                }

                Column {
                    id: lanes
                    x: track.pad; y: track.pad
                    width: track.width - 2 * track.pad
                    spacing: 12
                    CarLane {
                        objectName: "playerLane"
                        width: parent.width
                        label: "YOU"; labelColor: "#91a7ff"
                        progress: game.playerProgress
                        carBody: "#4c6ef5"; carGlass: "#5c7cfa"
                        accessibleName: "Your car: " + game.playerPercent + "%"
                    }
                    CarLane {
                        objectName: "aiLane"
                        width: parent.width
                        label: "AI"; labelColor: "#fde68a"
                        progress: game.aiProgress
                        carBody: "#f59e0b"; carGlass: "#fbbf24"
                        accessibleName: "AI car: " + game.aiPercent + "%"
                    }
                }

                // Finish line: 6 px white and 6 px dark stripes, down the whole track.
                Item {
                    x: track.width - 20 - 4
                    y: 2
                    width: 4
                    height: track.height - 4
                    clip: true
                    opacity: 0.4
                    Column {
                        Repeater {
                            model: Math.max(0, Math.ceil(track.height / 6))
                            Rectangle {
                                required property int index
                                width: 4; height: 6
                                color: index % 2 ? "#1e293b" : "#ffffff"
                            }
                        }
                    }
                }
            }

            // The prompt: what to type now.
            Item {
                width: parent.width
                height: prompt.height

                // Glow of the flash, as translucent layers.
                Repeater {
                    model: [6, 3]
                    Rectangle {
                        required property int modelData
                        anchors { fill: prompt; margins: -modelData }
                        radius: 20 + modelData
                        color: game.flash === "correct" ? Qt.rgba(16 / 255, 185 / 255, 129 / 255, 0.08)
                             : game.flash === "wrong" ? Qt.rgba(239 / 255, 68 / 255, 68 / 255, 0.08) : "transparent"
                        Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
                    }
                }

                Rectangle {
                    id: prompt
                    objectName: "promptCard"
                    width: parent.width
                    height: promptColumn.height + 56
                    radius: 20
                    border.width: 2
                    border.color: game.flash === "correct" ? "#10b981" : game.flash === "wrong" ? "#ef4444" : Theme.borderSoft
                    color: game.flash === "correct" ? "#ecfdf5" : game.flash === "wrong" ? "#fef2f2" : Theme.cardBg
                    Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
                    Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }

                    transform: Translate { id: shake }
                    SequentialAnimation {
                        id: shakeAnimation
                        NumberAnimation { target: shake; property: "x"; to: -6; duration: 75 * Theme.durationScale }
                        NumberAnimation { target: shake; property: "x"; to: 6; duration: 75 * Theme.durationScale }
                        NumberAnimation { target: shake; property: "x"; to: -4; duration: 75 * Theme.durationScale }
                        NumberAnimation { target: shake; property: "x"; to: 0; duration: 75 * Theme.durationScale }
                    }
                    Connections {
                        target: game
                        function onWrongKeyPressed() { shake.x = 0; shakeAnimation.restart(); }
                    }

                    Column {
                        id: promptColumn
                        x: 20; y: 28
                        width: parent.width - 40
                        spacing: 8
                        // On a flash the card turns pale in either theme, so
                        // its text turns dark with it.
                        readonly property color ink: game.flash !== "" ? "#0f172a" : Theme.textHeading

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "TYPE THIS CHARACTER"
                            font.family: Theme.karenFont
                            font.pixelSize: 10
                            font.bold: true
                            font.letterSpacing: 1
                            color: game.flash !== "" ? "#64748b" : Theme.textMuted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Type this character"
                        }
                        Text {
                            objectName: "promptTarget"
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: Math.max(implicitHeight, screen.narrow ? 52 : 64)
                            verticalAlignment: Text.AlignVCenter
                            text: game.target
                            font.family: Theme.karenFont
                            font.pixelSize: screen.narrow ? 42 : 56
                            font.weight: Font.ExtraBold
                            color: promptColumn.ink
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Target: " + text
                        }
                        // What has been typed of a letter that takes several
                        // keys. Shown as its own text: colouring part of one
                        // grapheme would tear its marks off their letter.
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: game.keyByKeyPool
                            width: typedRow.width
                            height: 28
                            Row {
                                id: typedRow
                                anchors.centerIn: parent
                                spacing: 6
                                visible: game.typed !== ""
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Typed:"
                                    font.family: Theme.karenFont
                                    font.pixelSize: 11
                                    font.bold: true
                                    color: game.flash !== "" ? "#64748b" : Theme.textMuted
                                }
                                Text {
                                    objectName: "promptTyped"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: game.typed
                                    font.family: Theme.karenFont
                                    font.pixelSize: 20
                                    font.bold: true
                                    color: "#4c6ef5"
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: "Typed so far: " + text
                                }
                            }
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: pill.implicitWidth + 20
                            height: pill.implicitHeight + 6
                            radius: height / 2
                            color: Qt.rgba(76 / 255, 110 / 255, 245 / 255, 0.12)
                            border.width: 1
                            border.color: Qt.rgba(76 / 255, 110 / 255, 245 / 255, 0.25)
                            Text {
                                id: pill
                                anchors.centerIn: parent
                                text: "Esc = Skip Word"
                                font.family: Theme.karenFont
                                font.pixelSize: 11
                                font.bold: true
                                color: "#3b5bdb"
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                }

                // Streak badge, 10 px outside the card's top right corner.
                Rectangle {
                    objectName: "streakBadge"
                    anchors { right: prompt.right; rightMargin: -10; top: prompt.top; topMargin: -10 }
                    width: badgeText.implicitWidth + 24
                    height: badgeText.implicitHeight + 8
                    radius: 20
                    opacity: game.streak >= 3 ? 1 : 0
                    visible: opacity > 0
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
                        color: "#ffffff"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }

    // -------------------------------------------------------------- result
    Component {
        id: resultView
        Item {
            Item {
                id: resultSlot
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(0, (parent.height - height) / 2)
                width: Math.min(420, parent.width)
                height: resultColumn.height + 64
                ScreenFadeIn { target: resultSlot; duration: 300 }

                SharedCard {
                    objectName: "resultCard"
                    anchors.fill: parent
                    radius: 20
                    color: Theme.cardBg
                    border.color: Theme.borderSoft

                    Column {
                        id: resultColumn
                        x: 28; y: 32
                        width: parent.width - 56
                        spacing: 16

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 64; height: 64; radius: 20
                            color: game.victory ? "#ecfdf5" : "#fff7ed"
                            Accessible.role: Accessible.Graphic
                            Accessible.name: game.victory ? "Star" : "Sad face"
                            Shape {
                                anchors.centerIn: parent
                                width: 32; height: 32
                                ShapePath {
                                    strokeColor: game.victory ? "#059669" : "#d97706"
                                    strokeWidth: 2.2
                                    fillColor: "transparent"
                                    capStyle: ShapePath.RoundCap
                                    joinStyle: ShapePath.RoundJoin
                                    PathSvg {
                                        path: game.victory
                                              ? "M16 3 L19.8 11.2 L28.6 12.2 L22 18.2 L23.8 27 L16 22.6 L8.2 27 L10 18.2 L3.4 12.2 L12.2 11.2 Z"
                                              : "M16 4 A12 12 0 1 1 15.99 4 Z M11 13 L11 13.5 M21 13 L21 13.5 M10.5 22.5 Q16 17.5 21.5 22.5"
                                    }
                                }
                            }
                        }

                        Column {
                            width: parent.width
                            spacing: 4
                            Text {
                                objectName: "resultTitle"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: game.victory ? "Victory!" : "Defeat"
                                font.family: Theme.karenFont
                                font.pixelSize: 24
                                font.bold: true
                                color: Theme.textSurface900
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            Text {
                                objectName: "resultLine"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: game.resultLine
                                font.family: Theme.karenFont
                                font.pixelSize: 14
                                color: Theme.textSurface400
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                            Text {
                                objectName: "bestLine"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: text !== ""
                                text: roundProgress.bestLine
                                font.family: Theme.karenFont
                                font.pixelSize: 14
                                color: Theme.textSurface400
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }

                        Column {
                            width: parent.width
                            spacing: 12
                            Repeater {
                                model: [
                                    { who: "You", ink: "#4c6ef5", value: game.playerProgress, shown: game.playerPercent,
                                      from: "#748ffc", to: "#4c6ef5" },
                                    { who: "AI", ink: "#f59e0b", value: game.aiProgress, shown: game.aiPercent,
                                      from: "#fcd34d", to: "#f59e0b" }
                                ]
                                Column {
                                    required property var modelData
                                    width: parent.width
                                    spacing: 6
                                    Accessible.role: Accessible.ProgressBar
                                    Accessible.name: modelData.who + ": " + modelData.shown + "%"
                                    Item {
                                        width: parent.width
                                        height: whoText.implicitHeight
                                        Text {
                                            id: whoText
                                            text: modelData.who
                                            font.family: Theme.karenFont
                                            font.pixelSize: 12
                                            font.weight: Font.DemiBold
                                            color: modelData.ink
                                        }
                                        Text {
                                            anchors.right: parent.right
                                            objectName: "result" + modelData.who + "Percent"
                                            text: modelData.shown + "%"
                                            font.family: Theme.karenFont
                                            font.pixelSize: 12
                                            font.weight: Font.DemiBold
                                            color: "#94a3b8"
                                        }
                                    }
                                    Rectangle {
                                        width: parent.width
                                        height: 12
                                        radius: 6
                                        color: Theme.bgSurface100
                                        Rectangle {
                                            height: parent.height
                                            radius: 6
                                            width: parent.width * modelData.value / 100
                                            gradient: Gradient {
                                                orientation: Gradient.Horizontal
                                                GradientStop { position: 0; color: modelData.from }
                                                GradientStop { position: 1; color: modelData.to }
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Row {
                            id: stats
                            width: parent.width
                            spacing: 12
                            readonly property real cardWidth: (width - 3 * spacing) / 4
                            CarStatCard {
                                objectName: "resultScore"
                                width: stats.cardWidth
                                label: "Score"; value: game.score; valueColor: "#4c6ef5"
                            }
                            CarStatCard {
                                objectName: "resultStreak"
                                width: stats.cardWidth
                                label: "Streak"; value: game.bestStreak + "x"
                            }
                            CarStatCard {
                                objectName: "resultCorrect"
                                width: stats.cardWidth
                                label: "Correct"; value: game.correctKeys; valueColor: "#10b981"
                            }
                            CarStatCard {
                                objectName: "resultErrors"
                                width: stats.cardWidth
                                label: "Errors"; value: game.errors; valueColor: "#ef4444"
                            }
                        }

                        Row {
                            width: parent.width
                            spacing: 12
                            CarButton {
                                objectName: "raceAgainButton"
                                width: (parent.width - parent.spacing) / 2
                                text: "Race Again"
                                primary: true
                                onActivated: screen.startRace()
                            }
                            CarButton {
                                objectName: "changeDifficultyButton"
                                width: (parent.width - parent.spacing) / 2
                                text: "Change Difficulty"
                                primary: false
                                onActivated: game.changeDifficulty()
                            }
                        }
                    }
                }
            }
        }
    }
}
