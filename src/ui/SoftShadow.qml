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
    property int layers: 6

    readonly property real layerAlpha: 1 - Math.pow(1 - strength, 1 / layers)

    Repeater {
        model: shadow.layers
        Rectangle {
            required property int index
            // From -blur to +blur around the box's edge.
            readonly property real spread: shadow.blur * ((2 * index + 1) / shadow.layers - 1)
            x: -spread
            y: shadow.offsetY - spread
            width: Math.max(0, shadow.width + 2 * spread)
            height: Math.max(0, shadow.height + 2 * spread)
            radius: Math.max(0, shadow.radius + spread)
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, shadow.layerAlpha)
        }
    }
}
