import QtQuick

// One choice of a setting, read as a radio button. `selected` is the model's:
// a click only asks for the choice.
//
//   ChoiceButton { text: "Easy"; selected: game.mode === "easy"; selectedColor: Theme.green
//                  onClicked: game.mode = "easy" }                       // Plain
//   ChoiceButton { look: ChoiceButton.Tile; emoji: "\u{1F422}"; hue: ChoiceButton.Emerald
//                  text: "Easy"; selected: ...; onClicked: ... }         // emoji over label
//   ChoiceButton { look: ChoiceButton.Dict; selectedColor: DictGamePalette.easy
//                  text: "Easy"; selected: ...; onClicked: ... }         // glowing when chosen
//
// Its properties, enums and keys are ChoiceButtonBase's; this file picks the
// face, made from its file with the button handed in (as GameButton does).
ChoiceButtonBase {
    id: control

    implicitWidth: face.item ? (face.item as Item).implicitWidth : 0
    implicitHeight: face.item ? (face.item as Item).implicitHeight : 0

    readonly property string faceFile: look === ChoiceButton.Tile ? "ChoiceButtonTileFace.qml"
                                     : look === ChoiceButton.Dict ? "ChoiceButtonDictFace.qml" : "ChoiceButtonPlainFace.qml"
    function showFace() { face.setSource(faceFile, { button: control }); }
    onFaceFileChanged: showFace()
    Component.onCompleted: showFace()

    Loader {
        id: face
        anchors.fill: parent
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
