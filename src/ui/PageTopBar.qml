import QtQuick

// The bar at the top of every screen but the home and not-found screens: back
// button and title on the left, the screen's own content on the right. Its
// translucent colour lies over a blurred copy of the background.
Item {
    id: bar
    property string backLabel
    property string title
    default property alias rightContent: right.data
    signal back()

    implicitHeight: Math.max(left.implicitHeight, right.childrenRect.height) + 32
    z: 10

    FrostedBackdrop {
        anchors.fill: parent
    }
    Rectangle {
        objectName: "topBarFace"
        anchors.fill: parent
        color: Theme.topBarBg
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.topBarBorder
    }

    Row {
        id: left
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        spacing: 16
        BackButton {
            objectName: "backButton"
            label: bar.backLabel
            visible: label.length > 0
            anchors.verticalCenter: parent.verticalCenter
            onActivated: bar.back()
        }
        Text {
            objectName: "screenTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.title
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeTitle
            font.weight: Font.Bold
            font.letterSpacing: -0.18
            color: Theme.textHeading
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Item {
        id: right
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: childrenRect.width
        height: childrenRect.height
    }
}
