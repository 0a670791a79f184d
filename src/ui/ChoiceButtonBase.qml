import QtQuick
import QtQuick.Templates as T

// ChoiceButton's properties, enums and keys: what its faces read (they cannot
// name ChoiceButton, which loads them). The enums read as ChoiceButton.Tile
// and so on.
//
// Tab alone gives it the focus; focused, Enter, Return and Space act on the press.
T.RadioButton {
    id: control

    enum Look { Plain, Tile, Dict }
    enum Hue { Emerald, Blue, Amber, Rose }

    property int look: ChoiceButtonBase.Plain
    property bool selected: false
    // Plain and Dict: the selected face's colour.
    property color selectedColor: Theme.brand600
    // Tile: the emoji over the label, and the gradient of the chosen face.
    property string emoji
    property int hue: ChoiceButtonBase.Blue

    readonly property var gradientStops: Theme.choiceTileGradients[hue]

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 0
    // The model keeps its choices apart, not the parent item.
    autoExclusive: false
    checked: selected
    // A click toggles `checked`; the model decides what stays chosen.
    onToggled: checked = Qt.binding(() => control.selected)

    // The template keeps `hovered` while disabled under a pointer left over it.
    readonly property bool pointed: hovered && enabled

    Accessible.name: text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    background: null
    contentItem: null
    indicator: null
}
