pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// The keyboard drawn as a heat map of a KeyHeatMap, scaled to `keyScale`.
// One node for a screen reader, named by the key it describes: Tab gives it
// the focus and the arrow keys walk the keys; the pointer selects by hovering.
Item {
    id: root

    required property KeyHeatMap map
    property real keyScale: 1

    readonly property var heatColors: PracticePalette.heatLevels
    readonly property color plainColor: PracticePalette.heatPlain

    implicitWidth: Math.ceil(map.boxWidth * keyScale)
    implicitHeight: Math.ceil(map.boxHeight * keyScale)

    activeFocusOnTab: true
    Keys.onRightPressed: map.selectNext()
    Keys.onDownPressed: map.selectNext()
    Keys.onLeftPressed: map.selectPrevious()
    Keys.onUpPressed: map.selectPrevious()
    onActiveFocusChanged: if (activeFocus && map.selectedKey < 0) map.selectNext()

    Accessible.role: Accessible.Graphic
    Accessible.name: map.selectedDescription !== "" ? map.selectedDescription : "Keyboard heat map"
    Accessible.description: "Arrow keys move from key to key"
    Accessible.focusable: true

    Item {
        objectName: "heatMapBox"
        width: root.map.boxWidth
        height: root.map.boxHeight
        scale: root.keyScale
        transformOrigin: Item.TopLeft

        Rectangle {
            anchors.fill: parent
            radius: 16
            border.width: root.activeFocus ? 2 : 1
            border.color: root.activeFocus ? Theme.brand600 : (Theme.dark ? Theme.surface700 : Theme.surface200)
            color: PracticePalette.heatTray
        }

        HoverHandler {
            onHoveredChanged: if (!hovered) root.map.select(-1)
        }

        Repeater {
            model: root.map
            delegate: HeatKey {
                heatColors: root.heatColors
                plainColor: root.plainColor
                dark: Theme.dark
                selected: index === root.map.selectedKey
                onPointed: row => root.map.select(row)
            }
        }
    }
}
