import QtQuick
import QtQuick.Controls.Basic
import Tavimora.Games.Normal
import Tavimora.Ui

// The box the learner types in. The game judges the keys it takes from the
// window; the rest type into the box, whose edits the game maps back.
Item {
    id: inputBox
    required property NormalGame game
    required property bool from640
    required property bool from768
    required property bool compact

    function focusInput() { input.forceActiveFocus() }
    readonly property real padH: inputBox.from640 ? 16 : 12
    readonly property int rows: inputBox.compact ? 1 : 2
    readonly property real maxHeight: inputBox.compact ? 88 : 160
    readonly property real minHeight: rows * lineMetrics.height + 24 + 4
    height: Math.min(maxHeight, Math.max(minHeight, input.contentHeight + 24 + 4))

    FontMetrics {
        id: lineMetrics
        font: input.font
    }

    // Focus ring, 4 px outside the border.
    Rectangle {
        anchors { fill: parent; margins: -4 }
        radius: 16
        color: inputBox.game.wrongKey ? NormalPalette.dangerRing : NormalPalette.focusRing
        visible: input.activeFocus
    }
    Rectangle {
        objectName: "inputFrame"
        anchors.fill: parent
        radius: 12
        color: Theme.bgSurface50
        border.width: 2
        border.color: inputBox.game.wrongKey ? NormalPalette.danger
                                             : input.activeFocus ? NormalPalette.focusBorder : Theme.borderSurface200
        Behavior on border.color { ColorAnimation { duration: 150 * Theme.durationScale } }
    }

    Flickable {
        id: inputFlick
        anchors {
            fill: parent
            leftMargin: 2 + inputBox.padH
            rightMargin: 2 + inputBox.padH
            topMargin: 2 + 12
            bottomMargin: 2 + 12
        }
        contentWidth: width
        contentHeight: input.contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        function ensureVisible(r) {
            if (contentY >= r.y)
                contentY = r.y;
            else if (contentY + height <= r.y + r.height)
                contentY = r.y + r.height - height;
        }

        TextEdit {
            id: input
            objectName: "normalInput"
            width: inputFlick.width
            height: Math.max(contentHeight, inputFlick.height)
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Theme.karenFont
            font.pixelSize: inputBox.from768 ? Theme.fontSizeTitle : inputBox.from640 ? Theme.fontSizeLead : Theme.fontSizeBody
            color: Theme.textPrimary
            selectByMouse: true
            selectionColor: NormalPalette.selection
            selectedTextColor: NormalPalette.selectedText
            activeFocusOnTab: true
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            Accessible.role: Accessible.EditableText
            Accessible.name: "Type here"

            // Edits the box makes itself are mapped by the
            // game; what the game types is shown back here.
            property bool syncing: false
            property bool editing: false
            onTextChanged: {
                if (syncing || text === inputBox.game.typed)
                    return;
                editing = true;
                inputBox.game.editInput(text);
                editing = false;
            }
            function sync() {
                if (text === inputBox.game.typed)
                    return;
                const fromEnd = text.length - cursorPosition;
                syncing = true;
                text = inputBox.game.typed;
                cursorPosition = editing ? Math.max(0, text.length - fromEnd) : text.length;
                syncing = false;
            }
            Connections {
                target: inputBox.game
                function onPanelChanged() { input.sync() }
            }
            onCursorRectangleChanged: inputFlick.ensureVisible(cursorRectangle)

            // As in a web page, Tab leaves the box.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus()
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus()

            // Control+V is typed as "v" like every letter, so
            // pasting goes through this menu (or Shift+Insert).
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: (point) => {
                    input.forceActiveFocus();
                    editMenu.popup();
                }
            }
            Menu {
                id: editMenu
                objectName: "normalInputMenu"
                MenuItem { text: "Cut"; enabled: input.selectedText.length > 0; onTriggered: input.cut() }
                MenuItem { text: "Copy"; enabled: input.selectedText.length > 0; onTriggered: input.copy() }
                MenuItem { text: "Paste"; enabled: input.canPaste; onTriggered: input.paste() }
                MenuItem { text: "Select All"; onTriggered: input.selectAll() }
            }
        }
    }

    Text {
        anchors { left: inputFlick.left; top: inputFlick.top }
        visible: input.length === 0 && !input.inputMethodComposing
        text: "Start typing here..."
        font: input.font
        color: Theme.textSurface300
    }
}
