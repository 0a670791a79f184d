import QtQuick

// The soft pulse: the target's opacity goes from 1 down to 0.7 at the half of a
// 2 s cycle and back, ease-in-out, for as long as `running` is true (by default
// while the target is visible). Declare it inside the item it animates.
QtObject {
    id: pulse
    property Item target
    property bool running: target ? target.visible : false

    readonly property SequentialAnimation animation: SequentialAnimation {
        running: pulse.running && pulse.target !== null
        loops: Animation.Infinite
        NumberAnimation { target: pulse.target; property: "opacity"; from: 1; to: 0.7; duration: 1000; easing.type: Easing.InOutSine }
        NumberAnimation { target: pulse.target; property: "opacity"; from: 0.7; to: 1; duration: 1000; easing.type: Easing.InOutSine }
        onStopped: if (pulse.target) pulse.target.opacity = 1
    }
}
