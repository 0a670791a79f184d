import QtQuick

// The program's one window. Size, title and limits are applied from the
// window configuration in C++ before the window is shown.
Window {
    id: root
    visible: false
    color: "#fffbeb"

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "karenGreeting"
            text: "ကညီကလုၥ် တၢ်စံၣ်စိၤ"
            font.family: "Padauk"
            font.pixelSize: 48
            color: "#1f2937"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tavimora Typing Tutor"
            font.pixelSize: 20
            color: "#4b5563"
        }
    }
}
