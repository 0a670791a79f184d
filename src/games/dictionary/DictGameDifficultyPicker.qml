pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// The menu's difficulty choice: three buttons in the difficulties' colours,
// the chosen one's description and the size of its word pool.
Column {
    id: picker
    required property DictionaryGame game

    spacing: 10

    Row {
        id: difficultyRow
        width: parent.width
        spacing: 12
        Repeater {
            model: picker.game.difficulties
            delegate: Item {
                id: choice
                required property int index
                required property var modelData
                readonly property bool selected: index === picker.game.difficultyIndex
                readonly property color fill: DictGamePalette.difficultyColor(modelData.key)
                objectName: "difficulty_" + modelData.key
                width: (difficultyRow.width - 24) / 3
                height: label.implicitHeight + 24
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: picker.game.selectDifficulty(choice.index)
                Keys.onReturnPressed: picker.game.selectDifficulty(choice.index)
                Keys.onEnterPressed: picker.game.selectDifficulty(choice.index)
                Keys.onSpacePressed: picker.game.selectDifficulty(choice.index)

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
                        color: Qt.rgba(choice.fill.r, choice.fill.g, choice.fill.b, 0.10)
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: choice.selected ? choice.fill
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
                    color: choice.selected ? DictGamePalette.onColor : Theme.textSurface500
                }
                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: picker.game.selectDifficulty(choice.index) }
            }
        }
    }
    Text {
        objectName: "difficultyDescription"
        width: parent.width
        wrapMode: Text.Wrap
        text: picker.game.difficultyDescription
        font.family: Theme.karenFont
        font.pixelSize: 14
        color: Theme.textSurface400
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        Accessible.role: Accessible.StaticText
        Accessible.name: "Word pool: " + picker.game.poolSizeText + " words"
        Text {
            text: "Word pool: "
            font.family: Theme.karenFont
            font.pixelSize: 12
            color: Theme.textSurface400
        }
        Text {
            objectName: "poolSize"
            text: picker.game.poolSizeText
            font.family: Theme.karenFont
            font.pixelSize: 12
            font.bold: true
            color: Theme.textSurface600
        }
        Text {
            text: " words"
            font.family: Theme.karenFont
            font.pixelSize: 12
            color: Theme.textSurface400
        }
    }
}
