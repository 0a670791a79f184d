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
// Its properties, enums and keys are GameButtonBase's; this file picks the face.
GameButtonBase {
    id: control

    implicitWidth: Math.max(minimumWidth, face.item ? (face.item as Item).implicitWidth : 0)
    implicitHeight: face.item ? (face.item as Item).implicitHeight : 0
    opacity: enabled || (look !== GameButton.Plain && look !== GameButton.Arena) ? 1 : 0.6

    readonly property string faceFile: {
        switch (variant) {
        case GameButton.Outline: return "GameButtonOutlineFace.qml";
        case GameButton.Small: return "GameButtonSmallFace.qml";
        case GameButton.Start:
            return look === GameButton.Race ? "GameButtonRaceStartFace.qml"
                 : look === GameButton.Arena ? "GameButtonArenaStartFace.qml" : "GameButtonDictFace.qml";
        case GameButton.Secondary:
            return look === GameButton.Race ? "GameButtonRaceFace.qml"
                 : look === GameButton.Dict ? "GameButtonDictFace.qml"
                 : look === GameButton.Fruit ? "GameButtonFruitSecondaryFace.qml" : "GameButtonPlainSecondaryFace.qml";
        default:
            return look === GameButton.Race ? "GameButtonRaceFace.qml"
                 : look === GameButton.Dict ? "GameButtonDictFace.qml"
                 : look === GameButton.Fruit ? "GameButtonFruitFace.qml"
                 : look === GameButton.Normal ? "GameButtonNormalFace.qml" : "GameButtonPlainFace.qml";
        }
    }
    // The face is made from its file with the button handed in, not from a
    // Component here: a Component's body would reach `control` through this
    // file's scope, which qmllint cannot check, and a Component bound to the
    // file (ComponentBehavior: Bound) is one a Loader of Qt 6.4 cannot make.
    function showFace() { face.setSource(faceFile, { button: control }); }
    onFaceFileChanged: showFace()
    Component.onCompleted: showFace()

    Loader {
        id: face
        anchors.fill: parent
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
