pragma ComponentBehavior: Bound
import QtQuick

// A box shadow (offset, blur, colour, strength) drawn as a stack of translucent
// rounded rectangles spreading from inside the box to one blur length outside,
// so it fades out softly without a shader. Fill it over the box that casts it.
Item {
    id: shadow
    property real radius: 0
    property real offsetY: 0
    property real blur: 8
    property color color: "black"
    // Opacity where the shadow is full, e.g. 0.08 for "at 8 %".
    property real strength: 0.1
    // At most six. The layers are declared one by one rather than repeated from a
    // model: a Repeater's delegate model and contexts, for every shadow of a screen,
    // cost more memory than the rectangles they make.
    property int layers: 6

    readonly property real layerAlpha: 1 - Math.pow(1 - strength, 1 / layers)

    component Layer: Rectangle {
        required property int index
        // From -blur to +blur around the box's edge.
        readonly property real spread: shadow.blur * ((2 * index + 1) / shadow.layers - 1)
        visible: index < shadow.layers
        x: -spread
        y: shadow.offsetY - spread
        width: Math.max(0, shadow.width + 2 * spread)
        height: Math.max(0, shadow.height + 2 * spread)
        radius: Math.max(0, shadow.radius + spread)
        color: shadow.layerColor
    }
    readonly property color layerColor: Qt.rgba(color.r, color.g, color.b, layerAlpha)
    Layer { index: 0 }
    Layer { index: 1 }
    Layer { index: 2 }
    Layer { index: 3 }
    Layer { index: 4 }
    Layer { index: 5 }
}
