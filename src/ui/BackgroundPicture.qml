import QtQuick

// The landscape, centred and scaled to cover the item while keeping its
// proportions. It is drawn from SVG at the size shown, on a worker thread, so the
// first frame need not wait for it: until that drawing arrives, an eighth-size
// preview (drawn at once, in a few milliseconds) stands in, stretched. At the size
// drawn ahead when the program was built (the default window's) the provider
// hands over the picture itself in place of the preview, and nothing more is
// drawn or shown until the size changes. While the
// size keeps changing (a window being resized) the last drawing is stretched;
// once the size settles the picture is drawn afresh behind it and shown when
// ready, so it never blinks out.
Item {
    id: picture
    // The frosted copy for the page top bar: the same picture blurred by 16 px.
    property bool blurred: false
    readonly property real coverScale: Math.max(width / Theme.backgroundSize.width,
                                                height / Theme.backgroundSize.height)
    readonly property size coverSize: Qt.size(Math.ceil(Theme.backgroundSize.width * coverScale),
                                              Math.ceil(Theme.backgroundSize.height * coverScale))
    readonly property string source: Theme.backgroundSource + (blurred ? "?blur=16" : "")
    // The image on show; the other one draws the next size.
    property Image front: null
    readonly property bool ready: front !== null

    Accessible.ignored: true

    function draw() {
        if (coverSize.width <= 0 || coverSize.height <= 0)
            return;
        if (front === null && !blurred && preview.source == "") {
            preview.sourceSize = coverSize;
            preview.source = source + "?preview";
            // Loaded at once (the preview is not asynchronous).
            if (preview.status === Image.Ready && preview.implicitWidth === coverSize.width
                    && preview.implicitHeight === coverSize.height) {
                front = preview;
                return;
            }
        }
        const back = front === first ? second : first;
        back.sourceSize = coverSize;
        back.source = source;
    }
    onCoverSizeChanged: front === null ? draw() : resizeSettle.restart()
    onSourceChanged: draw()

    Timer {
        id: resizeSettle
        interval: 150
        onTriggered: picture.draw()
    }

    Image {
        id: preview
        width: picture.coverSize.width
        height: picture.coverSize.height
        x: Math.round((picture.width - width) / 2)
        y: Math.round((picture.height - height) / 2)
        smooth: true
        cache: false
        visible: picture.front === null || picture.front === preview
    }
    // The preview is let go once a drawing of the picture's own shows.
    onFrontChanged: if (front !== null && front !== preview) preview.source = ""

    Image {
        id: first
        width: picture.coverSize.width
        height: picture.coverSize.height
        x: Math.round((picture.width - width) / 2)
        y: Math.round((picture.height - height) / 2)
        smooth: true
        asynchronous: true
        visible: picture.front === first
        onStatusChanged: if (status === Image.Ready) picture.front = first
    }
    Image {
        id: second
        width: picture.coverSize.width
        height: picture.coverSize.height
        x: Math.round((picture.width - width) / 2)
        y: Math.round((picture.height - height) / 2)
        smooth: true
        asynchronous: true
        visible: picture.front === second
        onStatusChanged: if (status === Image.Ready) picture.front = second
    }
}
