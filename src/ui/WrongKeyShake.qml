import QtQuick

// The shake of a card on a wrong key: 6 px left, 6 right, 4 left and back,
// 75 ms each. Set it as the card's transform and start it from the model's
// signal:
//
//   transform: WrongKeyShake { id: shake }
//   Connections { target: game; function onWrongKeyPressed() { shake.start() } }
Translate {
    id: shake
    property int easingType: Easing.OutQuad
    readonly property int stepMs: 75 * Theme.durationScale

    // A new wrong key starts the shake over from the middle.
    function start() {
        x = 0;
        animation.restart();
    }

    readonly property SequentialAnimation animation: SequentialAnimation {
        NumberAnimation { target: shake; property: "x"; to: -6; duration: shake.stepMs; easing.type: shake.easingType }
        NumberAnimation { target: shake; property: "x"; to: 6; duration: shake.stepMs; easing.type: shake.easingType }
        NumberAnimation { target: shake; property: "x"; to: -4; duration: shake.stepMs; easing.type: shake.easingType }
        NumberAnimation { target: shake; property: "x"; to: 0; duration: shake.stepMs; easing.type: shake.easingType }
    }
}
