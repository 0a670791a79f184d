import QtQuick

// The games' push button. The variant says what kind of button it is; the look
// says whose drawing it wears, since each game family draws its shadow, lift
// and focus ring its own way (one GameButton*Face file each). Outline buttons
// take a game's artwork colours.
//
//   GameButton { text: "Play Again"; look: GameButton.Race; onClicked: game.startRace() }
//   GameButton { text: "Settings"; variant: GameButton.Secondary; look: GameButton.Dict }
//   GameButton { text: "Easy"; variant: GameButton.Outline; selectable: true; selected: easy
//                fill: BirdPalette.buttonFill; ... }
//   GameButton { text: "Copy"; variant: GameButton.Small; look: GameButton.Normal; leading: copyIcon }
//
// The properties it shares with every face (leading, selectable, compact,
// fill, textSize, ...) and its key handling are GameButtonBase's.
GameButtonBase {
    id: control

    enum Variant { Primary, Secondary, Start, Outline, Small, Success }
    enum Look { Plain, Race, Dict, Fruit, Normal, Arena }

    property int variant: GameButton.Primary
    property int look: GameButton.Plain
    textSize: variant === GameButton.Small ? (compact ? 11 : 12)
            : variant === GameButton.Start ? (look === GameButton.Race ? (compact ? 16 : 19) : look === GameButton.Arena ? 18 : 17) : 14
    fontFamily: look === GameButton.Plain || look === GameButton.Normal ? Theme.uiFont : Theme.karenFont

    implicitWidth: Math.max(minimumWidth, face.item ? face.item.implicitWidth : 0)
    implicitHeight: face.item ? face.item.implicitHeight : 0
    opacity: enabled || (look !== GameButton.Plain && look !== GameButton.Arena) ? 1 : 0.6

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

    Component { id: plainFace; GameButtonPlainFace { button: control } }
    Component { id: plainSecondaryFace; GameButtonPlainSecondaryFace { button: control } }
    Component {
        id: raceFace
        GameButtonRaceFace { button: control; primary: control.variant !== GameButton.Secondary }
    }
    Component {
        id: dictFace
        GameButtonDictFace {
            button: control
            start: control.variant === GameButton.Start
            primary: control.variant !== GameButton.Secondary
        }
    }
    Component { id: fruitFace; GameButtonFruitFace { button: control } }
    Component { id: fruitSecondaryFace; GameButtonFruitSecondaryFace { button: control } }
    Component {
        id: normalFace
        GameButtonNormalFace { button: control; success: control.variant === GameButton.Success }
    }
    Component { id: smallFace; GameButtonSmallFace { button: control } }
    Component { id: outlineFace; GameButtonOutlineFace { button: control } }
    Component { id: arenaStartFace; GameButtonArenaStartFace { button: control } }
    Component { id: raceStartFace; GameButtonRaceStartFace { button: control } }
}
