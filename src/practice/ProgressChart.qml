pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tavimora.Ui

// Two lines over the finished exercises, oldest at the left: speed (blue,
// against maxWpm) and accuracy (green, 0–100 %). Points come scaled to 0..1.
Rectangle {
    id: chart
    property var points: []
    property int maxWpm: 10

    radius: 12
    color: Theme.cardBg
    border.width: 1
    border.color: Theme.borderSoft

    readonly property real plotLeft: 48
    readonly property real plotRight: width - 48
    readonly property real plotTop: 16
    readonly property real plotBottom: height - 30

    function pathOf(key) {
        const out = [];
        for (let i = 0; i < points.length; ++i) {
            const p = points[i];
            out.push(Qt.point(plotLeft + p.x * (plotRight - plotLeft),
                              plotBottom - p[key] * (plotBottom - plotTop)));
        }
        return out;
    }

    // Grid lines at quarters, with the speed scale at the left and the
    // accuracy scale at the right.
    Repeater {
        model: 5
        Item {
            required property int index
            readonly property real yAt: chart.plotBottom - index / 4 * (chart.plotBottom - chart.plotTop)
            Rectangle {
                x: chart.plotLeft; y: parent.yAt
                width: chart.plotRight - chart.plotLeft; height: 1
                color: Theme.borderSoft
            }
            Text {
                x: chart.plotLeft - width - 8; y: parent.yAt - height / 2
                text: Math.round(chart.maxWpm * parent.index / 4)
                font.family: Theme.uiFont; font.pixelSize: Theme.fontSizeCaption
                color: Theme.brand600
                Accessible.ignored: true
            }
            Text {
                x: chart.plotRight + 8; y: parent.yAt - height / 2
                text: (parent.index * 25) + "%"
                font.family: Theme.uiFont; font.pixelSize: Theme.fontSizeCaption
                color: Theme.green
                Accessible.ignored: true
            }
        }
    }

    Shape {
        anchors.fill: parent
        visible: chart.points.length > 1
        ShapePath {
            strokeColor: Theme.brand600
            strokeWidth: 2.5
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: chart.pathOf("wpm") }
        }
        ShapePath {
            strokeColor: Theme.green
            strokeWidth: 2.5
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: chart.pathOf("accuracy") }
        }
    }
    // Dots, so that a single exercise still shows.
    Repeater {
        model: chart.points.length <= 60 ? chart.points : []
        Item {
            id: dots
            required property var modelData
            Rectangle {
                width: 6; height: 6; radius: 3
                color: Theme.brand600
                x: chart.plotLeft + dots.modelData.x * (chart.plotRight - chart.plotLeft) - 3
                y: chart.plotBottom - dots.modelData.wpm * (chart.plotBottom - chart.plotTop) - 3
            }
            Rectangle {
                width: 6; height: 6; radius: 3
                color: Theme.green
                x: chart.plotLeft + dots.modelData.x * (chart.plotRight - chart.plotLeft) - 3
                y: chart.plotBottom - dots.modelData.accuracy * (chart.plotBottom - chart.plotTop) - 3
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        spacing: 16
        Text { text: "\u2014 WPM"; color: Theme.brand600; font.family: Theme.uiFont; font.pixelSize: Theme.fontSizeSmall; font.weight: Font.DemiBold; Accessible.ignored: true }
        Text { text: "\u2014 Accuracy"; color: Theme.green; font.family: Theme.uiFont; font.pixelSize: Theme.fontSizeSmall; font.weight: Font.DemiBold; Accessible.ignored: true }
    }
}
