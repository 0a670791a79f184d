import QtQuick

// The soft pulse: opacity down to 0.7 and back over 2 s, for as long as the
// target is shown.
SequentialAnimation {
    id: pulse
    property Item target
    running: target !== null && target.visible
    loops: Animation.Infinite
    onStopped: if (target) target.opacity = 1
    NumberAnimation { target: pulse.target; property: "opacity"; from: 1; to: 0.7; duration: 1000; easing.type: Easing.InOutSine }
    NumberAnimation { target: pulse.target; property: "opacity"; from: 0.7; to: 1; duration: 1000; easing.type: Easing.InOutSine }
}
