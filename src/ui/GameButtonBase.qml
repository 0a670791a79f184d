import QtQuick
import QtQuick.Templates as T

// GameButton's properties, enums and keys: what its faces read. The faces see
// this type rather than GameButton, which loads them (a file cannot name a
// type that in turn names it). The enums read as GameButton.Primary and so on.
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

    property int variant: GameButtonBase.Primary
    property int look: GameButtonBase.Plain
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
    property color borderColor: Theme.gameButtonBorder
    property color focusBorderColor: Theme.gameButtonFocusBorder
    property color textColor: Theme.gameButtonText
    property int textSize: variant === GameButtonBase.Small ? (compact ? 11 : 12)
                         : variant === GameButtonBase.Start ? (look === GameButtonBase.Race ? (compact ? 16 : 19)
                                                               : look === GameButtonBase.Arena ? 18 : 17)
                         : 14
    property string fontFamily: look === GameButtonBase.Plain || look === GameButtonBase.Normal ? Theme.uiFont : Theme.karenFont

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 0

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
}
