import QtQuick
import QtQuick.Shapes
import Tavimora.Games.Car
import Tavimora.Ui

// The foot of the menu: a line of encouragement over the big start button,
// its words between a star and a play mark and a flag.
Column {
    id: start
    property bool narrow: false
    signal startRequested()

    spacing: 8

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Tap Start and beat the robot car!"
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeSmall
        font.bold: true
        color: Theme.brandDeep
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    GameButton {
        objectName: "startRaceButton"
        variant: GameButton.Start
        look: GameButton.Race
        width: parent.width
        height: implicitHeight
        compact: start.narrow
        text: "Start Race"
        // The marks are as large as the words, 16 px when compact, else 19.
        leading: start.narrow ? smallMarks : marks
        trailing: start.narrow ? smallFlag : flag
        onClicked: start.startRequested()
    }

    Component { id: marks; Marks { size: CarPalette.startMarkSize } }
    Component { id: smallMarks; Marks { size: Theme.fontSizeLead } }
    Component { id: flag; Flag { font.pixelSize: CarPalette.startMarkSize } }
    Component { id: smallFlag; Flag { font.pixelSize: Theme.fontSizeLead } }

    // A star and a play mark.
    component Marks: Row {
        id: row
        property int size
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2B50"
            font.family: Theme.emojiFont
            font.pixelSize: row.size
        }
        Shape {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 16
            ShapePath {
                strokeColor: "transparent"
                fillColor: CarPalette.startInk
                startX: 1; startY: 1
                PathLine { x: 13; y: 8 }
                PathLine { x: 1; y: 15 }
                PathLine { x: 1; y: 1 }
            }
        }
    }
    component Flag: Text {
        text: "\uD83C\uDFC1"
        font.family: Theme.emojiFont
    }
}
