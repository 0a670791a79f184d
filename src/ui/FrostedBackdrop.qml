import QtQuick

// What the page top bar shows through its translucent colour: the window's
// background, blurred. A blurred copy of the picture is placed exactly where the
// sharp one lies in the window and clipped to this item, so no shader has to
// blur the live scene.
Item {
    id: frost
    clip: true

    readonly property Item windowContent: Window.window ? Window.window.contentItem : null

    // Where this item lies in the window, kept up to date when it or an item
    // above it moves, is reparented, scaled or turned, or one of their
    // Translates (the screen fade-in's shift) moves. The bare reads are what
    // make the binding depend on those properties, so it is worked out again
    // only when one of them changes: nothing runs while nothing moves.
    readonly property point origin: {
        const content = frost.windowContent;
        if (!content)
            return Qt.point(0, 0);
        for (let item = frost; item && item !== content; item = item.parent) {
            item.x; item.y; item.scale; item.rotation;
        }
        for (const shift of frost.shifts) {
            shift.x; shift.y;
        }
        return frost.mapToItem(content, 0, 0);
    }

    // The Translates on this item and those above it. An item's list of
    // transforms signals no change, so it is not read in the binding but looked
    // through once the screen is built (the fade-in adds its shift as it starts).
    property var shifts: []
    function findShifts() {
        const found = [];
        for (let item = frost; item; item = item.parent) {
            for (let i = 0; i < item.transform.length; ++i) {
                const shift = item.transform[i] as Translate;
                if (shift)
                    found.push(shift);
            }
        }
        shifts = found;
    }
    // Fires once, after the screen's creation is over.
    Timer {
        id: findShiftsLater
        interval: 0
        onTriggered: frost.findShifts()
    }
    Component.onCompleted: findShiftsLater.start()
    onWindowContentChanged: findShiftsLater.start()

    Item {
        x: -frost.origin.x
        y: -frost.origin.y
        width: frost.windowContent ? frost.windowContent.width : frost.width
        height: frost.windowContent ? frost.windowContent.height : frost.height

        BackgroundPicture {
            anchors.fill: parent
            blurred: true
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.bgOverlay
        }
    }
}
