import QtQuick

// What the page top bar shows through its translucent colour: the window's
// background, blurred. A blurred copy of the picture is placed exactly where the
// sharp one lies in the window and clipped to this item, so no shader has to
// blur the live scene.
Item {
    id: frost
    clip: true

    readonly property Item windowContent: Window.window ? Window.window.contentItem : null
    property point origin: Qt.point(0, 0)

    function place() {
        if (windowContent)
            origin = frost.mapToItem(windowContent, 0, 0);
    }
    Component.onCompleted: place()
    onXChanged: place()
    onYChanged: place()
    onWidthChanged: place()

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
