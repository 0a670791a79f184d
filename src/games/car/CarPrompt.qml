pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Car
import Tavimora.Ui

// What to type now, with the flash of the last key, the wrong-key shake and
// the streak badge.
Item {
    id: panel
    required property CarGame game
    property bool narrow: false

    height: prompt.height

    // Glow of the flash, as translucent layers.
    Repeater {
        model: [6, 3]
        Rectangle {
            required property int modelData
            anchors { fill: prompt; margins: -modelData }
            radius: 20 + modelData
            color: panel.game.flash === CarGame.Correct ? CarPalette.correctGlow
                 : panel.game.flash === CarGame.Wrong ? CarPalette.wrongGlow : "transparent"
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
        border.color: panel.game.flash === CarGame.Correct ? Theme.green : panel.game.flash === CarGame.Wrong ? Theme.red : Theme.borderSoft
        color: panel.game.flash === CarGame.Correct ? CarPalette.correctFace : panel.game.flash === CarGame.Wrong ? CarPalette.wrongFace : Theme.cardBg
        Behavior on color { ColorAnimation { duration: 150 * Theme.durationScale } }
        Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }

        transform: WrongKeyShake { id: shake; easingType: Easing.Linear }
        Connections {
            target: panel.game
            function onWrongKeyPressed() { shake.start() }
        }

        Column {
            id: promptColumn
            x: 20; y: 28
            width: parent.width - 40
            spacing: 8
            // On a flash the card turns pale in either theme, so
            // its text turns dark with it.
            readonly property color ink: panel.game.flash !== CarGame.NoFlash ? CarPalette.flashInk : Theme.textHeading

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "TYPE THIS CHARACTER"
                font.family: Theme.karenFont
                font.pixelSize: Theme.fontSizeMini
                font.bold: true
                font.letterSpacing: 1
                color: panel.game.flash !== CarGame.NoFlash ? CarPalette.flashCaption : Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: "Type this character"
            }
            Text {
                objectName: "promptTarget"
                anchors.horizontalCenter: parent.horizontalCenter
                height: Math.max(implicitHeight, panel.narrow ? 52 : 64)
                verticalAlignment: Text.AlignVCenter
                text: panel.game.target
                font.family: Theme.karenFont
                font.pixelSize: panel.narrow ? CarPalette.promptTargetSizeNarrow : CarPalette.promptTargetSize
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
                visible: panel.game.keyByKeyPool
                width: typedRow.width
                height: 28
                Row {
                    id: typedRow
                    anchors.centerIn: parent
                    spacing: 6
                    visible: panel.game.typed !== ""
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Typed:"
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeCaption
                        font.bold: true
                        color: panel.game.flash !== CarGame.NoFlash ? CarPalette.flashCaption : Theme.textMuted
                    }
                    Text {
                        objectName: "promptTyped"
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.game.typed
                        font.family: Theme.karenFont
                        font.pixelSize: Theme.fontSizeSubtitle
                        font.bold: true
                        color: Theme.brand600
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
                color: CarPalette.hintPill
                border.width: 1
                border.color: CarPalette.hintPillEdge
                Text {
                    id: pill
                    anchors.centerIn: parent
                    text: "Esc = Skip Word"
                    font.family: Theme.karenFont
                    font.pixelSize: Theme.fontSizeCaption
                    font.bold: true
                    color: Theme.brandDeep
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    // Streak badge, 10 px outside the card's top right corner.
    StreakBadge {
        anchors { right: prompt.right; rightMargin: -10; top: prompt.top; topMargin: -10 }
        streak: panel.game.streak
        hot: panel.game.streakBonus
    }
}
