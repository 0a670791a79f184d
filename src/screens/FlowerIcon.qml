import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// The footer's 20 x 20 flower: three overlapping round petals, a dark violet bud
// on top and a small dot at the centre.
Item {
    id: flower
    width: 20
    height: 20
    Accessible.ignored: true
    layer.enabled: true
    layer.samples: 4
    layer.smooth: true

    function circle(cx, cy, r) {
        return "M" + (cx - r) + " " + cy + " A" + r + " " + r + " 0 1 0 " + (cx + r) + " " + cy
             + " A" + r + " " + r + " 0 1 0 " + (cx - r) + " " + cy + " Z";
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: Theme.flowerBud
            strokeColor: "transparent"
            PathSvg { path: "M10 2 C12 2.6 12.4 5 10 7 C7.6 5 8 2.6 10 2 Z" }
        }
        ShapePath {
            fillColor: Theme.flowerPetal
            strokeColor: Theme.flowerPetalEdge
            strokeWidth: 0.6
            PathSvg { path: flower.circle(6.6, 12.4, 3.9) }
        }
        ShapePath {
            fillColor: Theme.flowerPetal
            strokeColor: Theme.flowerPetalEdge
            strokeWidth: 0.6
            PathSvg { path: flower.circle(13.4, 12.4, 3.9) }
        }
        ShapePath {
            fillColor: Theme.flowerPetal
            strokeColor: Theme.flowerPetalEdge
            strokeWidth: 0.6
            PathSvg { path: flower.circle(10, 9.2, 3.9) }
        }
        ShapePath {
            fillColor: Theme.flowerDot
            strokeColor: "transparent"
            PathSvg { path: flower.circle(10, 11.4, 1.4) }
        }
    }
}
