pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Ui

// One lane of a track: its label and the road with the car on it. The race
// track shows road marks and the progress fill; the menu preview shows neither.
Row {
    id: lane
    property string label
    property color labelColor
    property real labelWidth: 36
    property real roadHeight: 38
    property color roadColor: CarPalette.road
    property color roadBorder: CarPalette.roadEdge
    property real progress: 0
    property color carBody
    property color carGlass
    property real carWidth: 40
    property real carHeight: 24
    property bool marks: true
    property bool fill: true
    // The menu preview parks the car at 2 % of its road.
    property bool parked: false
    property string accessibleName

    spacing: 10

    Text {
        width: lane.labelWidth
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: lane.label
        font.family: Theme.karenFont
        font.pixelSize: Theme.fontSizeMini
        font.weight: Font.ExtraBold
        font.letterSpacing: 0.4
        color: lane.labelColor
        Accessible.ignored: true
    }

    Rectangle {
        id: road
        objectName: lane.objectName + "Road"
        width: lane.width - lane.labelWidth - lane.spacing
        height: lane.roadHeight
        radius: 10
        color: lane.roadColor
        border.width: 1
        border.color: lane.roadBorder
        clip: true
        Accessible.role: Accessible.ProgressBar
        Accessible.name: lane.accessibleName

        Repeater {
            model: lane.marks ? Math.max(0, Math.floor(road.width / 42)) : 0
            Rectangle {
                required property int index
                x: (index + 1) * 42 - 1
                width: 2
                height: road.height
                color: CarPalette.roadMark
            }
        }

        Rectangle {
            visible: lane.fill
            height: road.height
            width: road.width * lane.progress / 100
            radius: 10
            color: lane.carBody
            opacity: 0.15
            Behavior on width { NumberAnimation { duration: 200 * Theme.durationScale; easing.type: Easing.OutQuad } }
        }

        CarSprite {
            objectName: lane.objectName + "Car"
            width: lane.carWidth
            height: lane.carHeight
            anchors.verticalCenter: parent.verticalCenter
            // The car stops short of the line while its fill runs to the end.
            x: lane.parked ? road.width * 0.02 : road.width * Math.min(95, lane.progress) / 100 - 16
            body: lane.carBody
            glass: lane.carGlass
            Behavior on x { NumberAnimation { duration: 200 * Theme.durationScale; easing.type: Easing.OutQuad } }
        }
    }
}
