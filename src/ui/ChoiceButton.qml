import QtQuick
import QtQuick.Templates as T

// One choice of a setting, read as a radio button. `selected` is the model's:
// a click only asks for the choice.
//
//   ChoiceButton { text: "Easy"; selected: game.mode === "easy"; selectedColor: "#10b981"
//                  onClicked: game.mode = "easy" }                       // Plain
//   ChoiceButton { look: ChoiceButton.Tile; emoji: "\u{1F422}"; hue: ChoiceButton.Emerald
//                  text: "Easy"; selected: ...; onClicked: ... }         // emoji over label
//
// Tab alone gives it the focus; focused, Enter, Return and Space act on the press.
T.RadioButton {
    id: control

    enum Look { Plain, Tile }
    enum Hue { Emerald, Blue, Amber, Rose }

    property int look: ChoiceButton.Plain
    property bool selected: false
    // Plain: the selected face's colour.
    property color selectedColor: Theme.brand600
    // Tile: the emoji over the label, and the gradient of the chosen face.
    property string emoji
    property int hue: ChoiceButton.Blue

    readonly property var gradientStops: [["#059669", "#10b981"], ["#4263eb", "#5c7cfa"],
                                          ["#d97706", "#f59e0b"], ["#e11d48", "#f43f5e"]][hue]

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 0
    // The model keeps its choices apart, not the parent item.
    autoExclusive: false
    checked: selected
    // A click toggles `checked`; the model decides what stays chosen.
    onToggled: checked = Qt.binding(() => control.selected)

    // The template keeps `hovered` while disabled under a pointer left over it.
    readonly property bool pointed: hovered && enabled

    implicitWidth: face.item ? face.item.implicitWidth : 0
    implicitHeight: face.item ? face.item.implicitHeight : 0

    Accessible.name: text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    background: null
    contentItem: null
    indicator: null

    Loader {
        id: face
        anchors.fill: parent
        sourceComponent: control.look === ChoiceButton.Tile ? tileFace : plainFace
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    // Filled in its colour when selected, a light outlined face otherwise.
    Component {
        id: plainFace
        Rectangle {
            implicitWidth: plainText.implicitWidth + 32
            implicitHeight: 44
            radius: 12
            color: control.selected ? control.selectedColor : (control.pointed ? Theme.bgSurface100Hover : Theme.bgSurface50)
            border.width: control.activeFocus ? 2 : 1
            border.color: control.activeFocus ? Theme.brand600 : (control.selected ? control.selectedColor : Theme.borderSurface200)
            Behavior on color { ColorAnimation { duration: Theme.fastChange } }
            Text {
                id: plainText
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: control.text
                color: control.selected ? "white" : Theme.textSurface500
                font.family: Theme.karenFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }

    // An emoji over the label; the chosen one wears its hue's gradient and
    // rises with a tinted shadow.
    Component {
        id: tileFace
        Item {
            implicitWidth: column.implicitWidth + 20
            implicitHeight: column.implicitHeight + 20
            transform: Translate {
                y: control.selected || control.pointed ? -2 : 0
                Behavior on y { NumberAnimation { duration: 150 * Theme.durationScale } }
            }
            Rectangle {
                visible: control.selected || control.pointed
                anchors { fill: tileRect; topMargin: 3; bottomMargin: -4; leftMargin: 1; rightMargin: 1 }
                radius: 13
                color: control.selected ? "#40" + control.gradientStops[0].substring(1) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.08)
            }
            Rectangle {
                id: tileRect
                anchors.fill: parent
                radius: 12
                border.width: 2
                border.color: control.selected ? "transparent"
                                               : (control.activeFocus ? Theme.brand600 : (control.pointed ? "#94a3b8" : "#e2e8f0"))
                color: control.pointed ? "#ffffff" : Qt.rgba(1, 1, 1, 0.88)
                Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }
            }
            Rectangle {
                anchors.fill: parent
                visible: control.selected
                radius: 12
                border.width: control.activeFocus ? 2 : 0
                border.color: "#ffffff"
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: control.gradientStops[0] }
                    GradientStop { position: 1; color: control.gradientStops[1] }
                }
            }
            Column {
                id: column
                anchors.centerIn: parent
                spacing: 4
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 30
                    height: 30
                    radius: 9
                    color: control.selected ? Qt.rgba(1, 1, 1, 0.25) : "#ffffff"
                    Text {
                        anchors.centerIn: parent
                        text: control.emoji
                        font.family: Theme.emojiFont
                        font.pixelSize: 16
                        Accessible.ignored: true
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: control.text
                    font.family: Theme.karenFont
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: control.selected ? "#ffffff" : "#334155"
                    Accessible.ignored: true
                }
            }
        }
    }
}
