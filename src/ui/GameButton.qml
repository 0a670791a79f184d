import QtQuick
import QtQuick.Templates as T

// The games' push button. The variant says what kind of button it is; the look
// says whose drawing it wears, since each game family draws its shadow, lift
// and focus ring its own way. Outline buttons take a game's artwork colours.
//
//   GameButton { text: "Play Again"; look: GameButton.Race; onClicked: game.startRace() }
//   GameButton { text: "Settings"; variant: GameButton.Secondary; look: GameButton.Dict }
//   GameButton { text: "Easy"; variant: GameButton.Outline; selectable: true; selected: easy
//                fill: BirdPalette.buttonFill; ... }
//   GameButton { text: "Copy"; variant: GameButton.Small; look: GameButton.Normal; leading: copyIcon }
//
// Tab alone gives it the focus, so a click leaves the keys with the screen;
// focused, Enter, Return and Space act at once on the press. A selectable
// button is read as a checkable button and shows `selected`, which the model
// owns: a click asks the model. (Not the template's `checkable`: that would
// read it as a check box.)
T.Button {
    id: control

    enum Variant { Primary, Secondary, Start, Outline, Small, Success }
    enum Look { Plain, Race, Dict, Fruit, Normal, Arena }

    property int variant: GameButton.Primary
    property int look: GameButton.Plain
    // Drawn before the text (an icon); for the race start also `trailing`.
    property Component leading: null
    property Component trailing: null
    // The model's choice, for selectable buttons.
    property bool selectable: false
    property bool selected: false
    // Small: red under the pointer. Start with the race look: the narrow size.
    property bool danger: false
    property bool compact: false
    property real minimumWidth: 0
    // Outline and arena Start colours (a game's artwork) and text. The arena
    // Start runs from `fill` through `fillMiddle` to `fillEnd`.
    property color fill: "white"
    property color fillMiddle: fill
    property color fillEnd: fill
    property color borderColor: "#BAE6FD"
    property color focusBorderColor: "#0284C7"
    property color textColor: "#0369A1"
    property int textSize: variant === GameButton.Small ? (compact ? 11 : 12)
                         : variant === GameButton.Start ? (look === GameButton.Race ? (compact ? 16 : 19) : look === GameButton.Arena ? 18 : 17) : 14
    property string fontFamily: look === GameButton.Plain || look === GameButton.Normal ? Theme.uiFont : Theme.karenFont

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 0

    implicitWidth: Math.max(minimumWidth, face.item ? face.item.implicitWidth : 0)
    implicitHeight: face.item ? face.item.implicitHeight : 0
    opacity: enabled || (look !== GameButton.Plain && look !== GameButton.Arena) ? 1 : 0.6

    Accessible.name: text
    Accessible.checkable: selectable
    Accessible.checked: selectable && selected
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    // The template keeps `hovered` while disabled under a pointer left over it.
    readonly property bool pointed: hovered && enabled
    readonly property bool raised: pointed && !pressed

    background: null
    contentItem: null

    Loader {
        id: face
        anchors.fill: parent
        sourceComponent: {
            switch (control.variant) {
            case GameButton.Outline: return outlineFace;
            case GameButton.Small: return smallFace;
            case GameButton.Start:
                return control.look === GameButton.Race ? raceStartFace
                     : control.look === GameButton.Arena ? arenaStartFace : dictFace;
            case GameButton.Secondary:
                return control.look === GameButton.Race ? raceFace
                     : control.look === GameButton.Dict ? dictFace
                     : control.look === GameButton.Fruit ? fruitSecondaryFace : plainSecondaryFace;
            default:
                return control.look === GameButton.Race ? raceFace
                     : control.look === GameButton.Dict ? dictFace
                     : control.look === GameButton.Fruit ? fruitFace
                     : control.look === GameButton.Normal ? normalFace : plainFace;
            }
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    // The leading item, the text and the trailing item in a row.
    // (Inline components see no ids of this file: each use names its button.)
    component Label: Row {
        id: label
        required property GameButton button
        property color color: "#ffffff"
        property int weight: Font.DemiBold
        spacing: 8
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: label.button.leading
            active: label.button.leading !== null
            visible: active
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: label.button.text
            font.family: label.button.fontFamily
            font.pixelSize: label.button.textSize
            font.weight: label.weight
            color: label.color
            Accessible.ignored: true
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: label.button.trailing
            active: label.button.trailing !== null
            visible: active
        }
    }

    // The shared blue button: a soft shadow, a 1 px lift under the pointer and
    // a ring 3 px outside when focused.
    Component {
        id: plainFace
        Item {
            implicitWidth: plainRow.implicitWidth + 36
            implicitHeight: 40
            Item {
                width: parent.width
                height: parent.height
                y: control.pressed ? 0 : (control.pointed ? -1 : 0)
                Behavior on y { NumberAnimation { duration: Theme.fastChange } }
                // 0 2px 8px at 25 % at rest, 0 4px 12px at 35 % under the
                // pointer, 0 1px 4px at 20 % pressed.
                SoftShadow {
                    anchors.fill: parent
                    radius: 10
                    color: "#4263eb"
                    offsetY: control.pressed ? 1 : (control.pointed ? 4 : 2)
                    blur: control.pressed ? 4 : (control.pointed ? 12 : 8)
                    strength: control.pressed ? 0.20 : (control.pointed ? 0.35 : 0.25)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    border.width: 1
                    border.color: "transparent"
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: 0
                            color: control.pointed ? "#3b5bdb" : "#4263eb"
                            Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                        }
                        GradientStop {
                            position: 1
                            color: control.pointed ? "#4c6ef5" : "#5c7cfa"
                            Behavior on color { ColorAnimation { duration: Theme.fastChange } }
                        }
                    }
                }
                FocusRing { button: control; outside: true; ringColor: Theme.brand600 }
                Label { id: plainRow; button: control; anchors.centerIn: parent }
            }
        }
    }
    Component {
        id: plainSecondaryFace
        Item {
            implicitWidth: plainSecondaryRow.implicitWidth + 36
            implicitHeight: 40
            Rectangle {
                objectName: "secondaryButtonFace"
                anchors.fill: parent
                radius: 10
                color: control.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
                border.width: 1
                border.color: Theme.dark ? "#334155" : "transparent"
                Behavior on color { ColorAnimation { duration: Theme.fastChange } }
            }
            FocusRing { button: control; outside: true; ringColor: Theme.brand600 }
            Label { id: plainSecondaryRow; button: control; anchors.centerIn: parent; color: Theme.textSurface600 }
        }
    }

    // The race's result buttons: one shadow layer under the primary face, the
    // ring drawn on the face.
    Component {
        id: raceFace
        Item {
            readonly property bool primary: control.variant !== GameButton.Secondary
            implicitWidth: raceRow.implicitWidth + 36
            implicitHeight: 40
            transform: Translate { y: control.raised ? -1 : 0 }
            Rectangle {
                visible: parent.primary
                anchors { fill: raceFaceRect; topMargin: control.pointed ? 4 : 2; bottomMargin: control.pointed ? -4 : -2 }
                radius: 12
                color: Qt.rgba(66 / 255, 99 / 255, 235 / 255, control.pressed ? 0.12 : (control.pointed ? 0.22 : 0.16))
                Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
            }
            Rectangle {
                id: raceFaceRect
                anchors.fill: parent
                radius: 10
                border.width: 1
                border.color: !parent.primary && Theme.dark ? "#334155" : "transparent"
                color: control.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
                Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
            }
            Rectangle {
                anchors.fill: parent
                visible: parent.primary
                radius: 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: control.pointed ? "#3b5bdb" : "#4263eb" }
                    GradientStop { position: 1; color: control.pointed ? "#4c6ef5" : "#5c7cfa" }
                }
            }
            FocusRing { button: control; ringColor: Theme.brand600 }
            Label {
                id: raceRow
                button: control
                anchors.centerIn: parent
                color: parent.primary ? "#ffffff" : Theme.textSurface600
            }
        }
    }

    // The dictionary game's buttons: three stacked shadow layers, the face rises
    // under the pointer while the shadow stays; Start is the menu's large one.
    Component {
        id: dictFace
        Item {
            id: dict
            readonly property bool start: control.variant === GameButton.Start
            readonly property bool primary: control.variant !== GameButton.Secondary
            readonly property real lift: !control.pointed ? 0 : (start ? 2 : 1)
            implicitWidth: dictRow.implicitWidth + 36
            implicitHeight: start ? Math.max(54, dictRow.implicitHeight + 28) : Math.max(40, dictRow.implicitHeight + 16)
            Repeater {
                model: dict.primary ? 3 : 0
                Rectangle {
                    required property int index
                    x: -index - 1
                    y: dict.lift === 0 ? 2 + index : 3 + 2 * index
                    width: dict.width + 2 * (index + 1)
                    height: dict.height
                    radius: dictFaceRect.radius + index + 1
                    color: Qt.rgba(66 / 255, 99 / 255, 235 / 255, control.pointed ? 0.10 : 0.07)
                }
            }
            Rectangle {
                id: dictFaceRect
                width: parent.width
                height: parent.height
                y: -dict.lift
                radius: dict.start ? 16 : 10
                border.width: control.activeFocus ? 2 : (dict.primary ? 0 : 1)
                border.color: control.activeFocus ? Theme.brand700 : (Theme.dark ? Theme.borderSoft : "transparent")
                color: control.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
                gradient: dict.primary ? blue : null
                Behavior on y { NumberAnimation { duration: Theme.fastChange } }
                Gradient {
                    id: blue
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: control.pointed && !dict.start ? "#3b5bdb" : "#4263eb" }
                    GradientStop { position: 1; color: control.pointed && !dict.start ? "#4c6ef5" : "#5c7cfa" }
                }
                Label {
                    id: dictRow
                    button: control
                    anchors.centerIn: parent
                    weight: dict.start ? Font.Bold : Font.DemiBold
                    color: dict.primary ? "white" : Theme.textSurface600
                }
            }
        }
    }

    // The fruit game's buttons: two shadow layers that follow the face; the
    // focus shows as a white border on the face.
    Component {
        id: fruitFace
        Item {
            implicitWidth: fruitRow.implicitWidth + 36
            implicitHeight: 40
            Rectangle {
                x: -2
                y: fruitFaceRect.y + (control.pressed ? 1 : (control.raised ? 4 : 2))
                width: parent.width + 4
                height: parent.height
                radius: 12
                color: Qt.rgba(66 / 255, 99 / 255, 235 / 255, control.pressed ? 0.10 : (control.raised ? 0.16 : 0.12))
                Behavior on y { NumberAnimation { duration: Theme.fastChange } }
            }
            Rectangle {
                x: 0
                y: fruitFaceRect.y + (control.pressed ? 0.5 : (control.raised ? 2 : 1))
                width: parent.width
                height: parent.height
                radius: 11
                color: Qt.rgba(66 / 255, 99 / 255, 235 / 255, control.pressed ? 0.10 : (control.raised ? 0.19 : 0.13))
            }
            Rectangle {
                id: fruitFaceRect
                width: parent.width
                height: parent.height
                y: control.raised ? -1 : 0
                radius: 10
                Behavior on y { NumberAnimation { duration: Theme.fastChange } }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: control.raised ? Theme.brandDeep : Theme.brand700 }
                    GradientStop { position: 1; color: control.raised ? Theme.brand600 : Theme.brand500 }
                }
                border.width: control.activeFocus ? 2 : 0
                border.color: Qt.rgba(1, 1, 1, 0.7)
                Label { id: fruitRow; button: control; anchors.centerIn: parent; color: "white" }
            }
        }
    }
    Component {
        id: fruitSecondaryFace
        Rectangle {
            implicitWidth: fruitSecondaryRow.implicitWidth + 36
            implicitHeight: 40
            radius: 10
            color: control.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50
            border.width: control.activeFocus ? 2 : 1
            border.color: control.activeFocus ? Theme.brand600 : (Theme.dark ? "#334155" : "transparent")
            Behavior on color { ColorAnimation { duration: Theme.fastChange } }
            Label { id: fruitSecondaryRow; button: control; anchors.centerIn: parent; color: Theme.textSurface600 }
        }
    }

    // The normal game's round button: two shadow layers in its own colour, blue
    // or (Success) green, and a pale ring 3 px outside.
    Component {
        id: normalFace
        Item {
            id: normal
            readonly property bool success: control.variant === GameButton.Success
            readonly property color shadowColor: success ? "#10b981" : "#4263eb"
            readonly property real shadowStrength: control.pressed ? 0.6 : control.pointed ? 1.4 : 1
            implicitWidth: Math.max(132, normalRow.implicitWidth + 36)
            implicitHeight: 40
            transform: Translate {
                y: control.raised ? -1 : 0
                Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
            }
            Rectangle {
                anchors { fill: normalFaceRect; topMargin: 3; bottomMargin: -6; leftMargin: -2; rightMargin: -2 }
                radius: 13
                color: Qt.rgba(normal.shadowColor.r, normal.shadowColor.g, normal.shadowColor.b, 0.08 * normal.shadowStrength)
            }
            Rectangle {
                anchors { fill: normalFaceRect; topMargin: 1; bottomMargin: -3; leftMargin: -1; rightMargin: -1 }
                radius: 11
                color: Qt.rgba(normal.shadowColor.r, normal.shadowColor.g, normal.shadowColor.b, 0.14 * normal.shadowStrength)
            }
            Rectangle {
                id: normalFaceRect
                anchors.fill: parent
                radius: 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: normal.success ? "#10b981" : (control.pointed ? "#3b5bdb" : "#4263eb")
                    }
                    GradientStop {
                        position: 1
                        color: normal.success ? "#059669" : (control.pointed ? "#4c6ef5" : "#5c7cfa")
                    }
                }
                FocusRing { button: control; outside: true; ringColor: normal.success ? "#6ee7b7" : "#bac8ff" }
            }
            Label { id: normalRow; button: control; anchors.centerIn: parent; color: "white" }
        }
    }

    // Small outlined buttons beside a text (the normal game's Copy and Clear).
    Component {
        id: smallFace
        Rectangle {
            readonly property bool hot: control.pointed && control.danger
            implicitWidth: smallRow.implicitWidth + 20
            implicitHeight: smallRow.implicitHeight + 10
            radius: 8
            color: hot ? "#fef2f2" : (control.pointed ? Theme.bgSurface50Hover : Theme.cardBg)
            border.width: control.activeFocus ? 2 : 1
            border.color: control.activeFocus ? Theme.brand400 : (hot ? "#fecaca" : Theme.borderSurface200)
            Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
            Label {
                id: smallRow
                button: control
                anchors.centerIn: parent
                spacing: 5
                weight: Font.Medium
                color: parent.hot ? "#ef4444" : Theme.textSurface500
            }
        }
    }

    // A button of an arena game's body, in the game's own colours.
    Component {
        id: outlineFace
        Rectangle {
            implicitWidth: outlineText.implicitWidth + 36
            implicitHeight: 44
            radius: 12
            color: control.fill
            border.width: control.activeFocus ? 2 : 1
            border.color: control.activeFocus ? control.focusBorderColor : control.borderColor
            Behavior on color { ColorAnimation { duration: 150 } }
            opacity: control.pointed ? 0.92 : 1
            Text {
                id: outlineText
                anchors.centerIn: parent
                text: control.text
                color: control.textColor
                font.family: control.fontFamily
                font.pixelSize: control.textSize
                font.weight: Font.Bold
                Accessible.ignored: true
            }
        }
    }

    // An arena menu's start under its card, 56 px high, rising 2 px under the
    // pointer.
    Component {
        id: arenaStartFace
        Item {
            implicitWidth: arenaStartText.implicitWidth + 36
            implicitHeight: 56
            Rectangle {
                width: parent.width
                height: parent.height
                y: control.pointed ? -2 : 0
                Behavior on y { NumberAnimation { duration: 150 } }
                radius: 16
                border.width: control.activeFocus ? 3 : 2
                border.color: control.activeFocus ? control.focusBorderColor : control.borderColor
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: control.fill }
                    GradientStop { position: 0.5; color: control.fillMiddle }
                    GradientStop { position: 1; color: control.fillEnd }
                }
                Text {
                    id: arenaStartText
                    anchors.centerIn: parent
                    text: control.text
                    color: control.textColor
                    font.family: control.fontFamily
                    font.pixelSize: control.textSize
                    font.weight: Font.Black
                    Accessible.ignored: true
                }
            }
        }
    }

    // The race menu's big yellow start with its breathing glow.
    Component {
        id: raceStartFace
        Item {
            implicitWidth: raceStartRow.implicitWidth + 36
            implicitHeight: control.compact ? 52 : 60
            transform: [
                Scale {
                    origin.x: control.width / 2
                    origin.y: control.height / 2
                    xScale: control.pointed ? 1.01 : 1
                    yScale: xScale
                    Behavior on xScale { NumberAnimation { duration: 150 * Theme.durationScale } }
                },
                Translate {
                    y: control.pointed ? -3 : 0
                    Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
                }
            ]
            // The glow swells and settles every 1.8 s for as long as it shows.
            Rectangle {
                property real spread: 4
                anchors { fill: raceStartRect; margins: -spread; topMargin: -spread + 4; bottomMargin: -spread - 4 }
                radius: 18 + spread
                color: Qt.rgba(250 / 255, 176 / 255, 5 / 255, 0.22)
                SequentialAnimation on spread {
                    loops: Animation.Infinite
                    NumberAnimation { from: 3; to: 9; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 9; to: 3; duration: 900; easing.type: Easing.InOutSine }
                }
            }
            Rectangle {
                anchors { fill: raceStartRect; topMargin: 2; bottomMargin: -3 }
                radius: 19
                color: Qt.rgba(245 / 255, 159 / 255, 0, 0.25)
            }
            Rectangle {
                id: raceStartRect
                anchors.fill: parent
                radius: 18
                border.width: 2
                border.color: control.activeFocus ? Theme.brand600 : "#f59f00"
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#ffe066" }
                    GradientStop { position: 0.45; color: "#ffd43b" }
                    GradientStop { position: 1; color: "#fcc419" }
                }
            }
            Label {
                id: raceStartRow
                button: control
                anchors.centerIn: parent
                spacing: 10
                weight: Font.Bold
                color: "#4f3200"
            }
        }
    }

    // The focus ring: on the face's edge, or 3 px outside it.
    component FocusRing: Rectangle {
        required property GameButton button
        property bool outside: false
        property color ringColor
        anchors.fill: parent
        anchors.margins: outside ? -3 : 0
        radius: outside ? 13 : 10
        color: "transparent"
        border.width: 2
        border.color: ringColor
        visible: button.activeFocus
    }
}
