pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// The keyboard coloured by how well each key goes, with the Accuracy / Speed
// switch, the chosen key's figures and the legend.
Rectangle {
    id: panel
    required property KeyHeatMap map
    signal practiceRequested()

    height: keysColumn.implicitHeight + 32
    radius: 12
    color: Theme.cardBg
    border.width: 1
    border.color: Theme.borderSoft

    Column {
        id: keysColumn
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(modeRow.height, practiceButton.height)
            Row {
                id: modeRow
                objectName: "heatModeSwitch"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ModeChoice { map: panel.map; objectName: "modeAccuracy"; text: "Accuracy"; mode: "accuracy" }
                ModeChoice { map: panel.map; objectName: "modeSpeed"; text: "Speed"; mode: "speed" }
            }
            PrimaryButton {
                id: practiceButton
                objectName: "practiceWeakKeys"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "Practice weak keys"
                onClicked: panel.practiceRequested()
            }
        }

        KeyHeatMapView {
            id: heatView
            objectName: "keyHeatMap"
            anchors.horizontalCenter: parent.horizontalCenter
            map: panel.map
            keyScale: Math.min(1.25, keysColumn.width / panel.map.boxWidth)
        }

        Text {
            objectName: "heatKeyDetail"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.map.selectedDescription !== ""
                  ? panel.map.selectedDescription
                  : "Point at a key, or Tab to the keyboard and use the arrow keys, to see its figures."
            font.family: Theme.karenFont
            font.pixelSize: Theme.fontSizeBody
            color: Theme.textSoft
            Accessible.ignored: true
        }

        Flow {
            objectName: "heatLegend"
            width: parent.width
            spacing: 14
            Repeater {
                model: panel.map.levelLabels
                LegendEntry {
                    required property int index
                    required property string modelData
                    swatch: heatView.heatColors[index]
                    label: modelData
                }
            }
            LegendEntry {
                swatch: heatView.plainColor
                label: "Not enough data (under 10 presses)"
            }
        }
    }

    // One side of the Accuracy / Speed switch.
    // (Inline components see no ids of this file: each use names the map.)
    component ModeChoice: Rectangle {
        id: choice
        required property KeyHeatMap map
        property string text
        property string mode
        readonly property bool checked: map.mode === mode
        implicitWidth: choiceText.implicitWidth + 28
        implicitHeight: 34
        radius: 17
        color: checked ? Theme.brand600 : Theme.bgSurface100
        border.width: activeFocus ? 2 : 0
        border.color: Theme.brand700
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        Accessible.onPressAction: choice.map.mode = choice.mode
        Keys.onReturnPressed: choice.map.mode = choice.mode
        Keys.onEnterPressed: choice.map.mode = choice.mode
        Keys.onSpacePressed: choice.map.mode = choice.mode
        TapHandler { onTapped: choice.map.mode = choice.mode }
        Text {
            id: choiceText
            anchors.centerIn: parent
            text: choice.text
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeNote
            font.weight: Font.DemiBold
            color: choice.checked ? PracticePalette.onColor : Theme.textSurface600
            Accessible.ignored: true
        }
    }

    component LegendEntry: Row {
        property color swatch
        property string label
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: label
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 16; height: 16; radius: 4
            color: parent.swatch
            border.width: 1
            border.color: Theme.borderSoft
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textMuted
            Accessible.ignored: true
        }
    }
}
