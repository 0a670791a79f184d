import QtQuick
import Tavimora.Ui

// "/404" and "/_not-found". It keeps to the system's own colours rather than the
// theme: black on white, or white on black when the system prefers dark.
Item {
    id: screen
    signal navigate(string route)

    readonly property bool dark: ThemeController.systemDark
    readonly property color ink: dark ? Theme.white : Theme.black

    Rectangle {
        objectName: "notFoundPage"
        anchors.fill: parent
        color: screen.dark ? Theme.black : Theme.white
    }

    Row {
        id: message
        anchors.centerIn: parent
        spacing: 20
        ScreenFadeIn { target: message; duration: Theme.screenFadeIn }

        Item {
            width: code.implicitWidth + 23
            height: 49
            Text {
                id: code
                anchors.verticalCenter: parent.verticalCenter
                text: "404"
                font.family: Theme.systemFont
                font.pixelSize: Theme.fontSizeStat
                font.weight: Font.Medium
                color: screen.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: Qt.rgba(screen.ink.r, screen.ink.g, screen.ink.b, 0.3)
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            height: 49
            verticalAlignment: Text.AlignVCenter
            text: "This page could not be found."
            font.family: Theme.systemFont
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.Normal
            color: screen.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
