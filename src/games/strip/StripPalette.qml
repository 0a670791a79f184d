import QtQuick

// The colours of one game's keyboard strip (GameKeyboardStrip holds one per
// game), typed so the strip and its keys are checked against these names.
QtObject {
    required property string title
    required property color panel
    required property color panelBorder
    required property color titleColor
    required property color keyBorder
    required property color keyFace
    required property color blankFace
    required property color spaceFace
    required property color spaceLabel
    required property color targetBorder
    required property color targetFace
    required property color targetText
    required property color targetRing
}
