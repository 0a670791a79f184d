import QtQuick

// The screen fade-in: from transparent and 8 px lower to opaque in place, once,
// ease-out. Declare it inside the item it animates.
QtObject {
    id: fade
    property Item target
    property int duration: 300

    readonly property Translate shift: Translate { y: 8 }
    // The target's transform list becomes [shift] as the fade starts, while
    // the screen is still being built. The top bar's frosted backdrop looks
    // through the transforms above it only once the screen is built, and then
    // follows the shift as it moves, so the backdrop does not depend on when
    // the shift is bound; it would miss one added after it looked.
    property bool started: false
    readonly property Binding shiftOnTarget: Binding {
        target: fade.target
        property: "transform"
        value: fade.shift
        when: fade.started
    }
    readonly property ParallelAnimation animation: ParallelAnimation {
        NumberAnimation { target: fade.target; property: "opacity"; from: 0; to: 1; duration: fade.duration * Theme.durationScale; easing.type: Easing.OutCubic }
        NumberAnimation { target: fade.shift; property: "y"; from: 8; to: 0; duration: fade.duration * Theme.durationScale; easing.type: Easing.OutCubic }
    }

    Component.onCompleted: {
        if (!target)
            return;
        target.opacity = 0;
        started = true;
        animation.start();
    }
}
