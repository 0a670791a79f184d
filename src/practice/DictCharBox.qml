import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// One box of the word being typed. It holds a whole grapheme, so a letter keeps
// its marks and is shaped as one. Looks: Correct (green, enlarged, with a
// check badge), Current (blue, pulsing) and Pending (grey, faded).
Item {
    id: box
    property string text
    property int look: DictionaryWordBoxes.Pending
    property bool compact: false

    readonly property bool correct: look === DictionaryWordBoxes.Correct
    readonly property bool current: look === DictionaryWordBoxes.Current

    implicitWidth: Math.max(compact ? 28 : 32, glyph.implicitWidth + 12)
    implicitHeight: compact ? 36 : 42

    Accessible.role: Accessible.StaticText
    Accessible.name: (text === " " ? "space" : text) + ", " + (correct ? "correct" : current ? "current" : "pending")

    // The face carries the state's colours; they change over 0.2 s.
    Rectangle {
        id: face
        property color topColor: box.correct ? PracticePalette.doneBadge : box.current ? PracticePalette.currentFrom : Theme.bgSurface50
        property color bottomColor: box.correct ? PracticePalette.doneBoxTo : box.current ? PracticePalette.currentTo : Theme.bgSurface50
        Behavior on topColor { ColorAnimation { duration: 200 * Theme.durationScale } }
        Behavior on bottomColor { ColorAnimation { duration: 200 * Theme.durationScale } }

        anchors.fill: parent
        radius: 12
        border.width: 2
        border.color: box.correct ? Theme.green : box.current ? PracticePalette.currentBorder : Theme.borderSurface200
        Behavior on border.color { ColorAnimation { duration: 200 * Theme.durationScale } }
        opacity: box.correct || box.current ? 1 : 0.7
        Behavior on opacity { NumberAnimation { duration: 200 * Theme.durationScale } }
        gradient: Gradient {
            GradientStop { position: 0; color: face.topColor }
            GradientStop { position: 1; color: face.bottomColor }
        }

        Text {
            id: glyph
            anchors.centerIn: parent
            text: box.text
            font.family: Theme.karenFont
            font.pixelSize: box.compact ? Theme.fontSizeSubtitle : Theme.fontSizeStat
            font.bold: true
            color: box.correct ? PracticePalette.doneInk : box.current ? PracticePalette.currentInk : Theme.surface400
            Behavior on color { ColorAnimation { duration: 200 * Theme.durationScale } }
        }
    }

    // 105 % once typed; the current box breathes between 100 and 108 %.
    scale: correct ? 1.05 : 1
    Behavior on scale { enabled: !pulse.running; NumberAnimation { duration: 200 * Theme.durationScale } }
    SequentialAnimation {
        id: pulse
        running: box.current
        loops: Animation.Infinite
        NumberAnimation { target: box; property: "scale"; from: 1; to: 1.08; duration: 750; easing.type: Easing.InOutQuad }
        NumberAnimation { target: box; property: "scale"; from: 1.08; to: 1; duration: 750; easing.type: Easing.InOutQuad }
        onRunningChanged: if (!running) box.scale = Qt.binding(() => box.correct ? 1.05 : 1)
    }

    Rectangle {
        objectName: "checkBadge"
        visible: box.correct
        width: 20
        height: 20
        radius: 10
        x: parent.width - width + 8
        y: -8
        color: Theme.green
        Text {
            anchors.centerIn: parent
            text: "✓"
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeSmall
            font.bold: true
            color: PracticePalette.onColor
        }
    }
}
