import QtQuick
import QtQuick.Controls.Basic as QQC
import Tavimora.Keyboard
import Tavimora.Ui

// The target of a typing card: typed graphemes green, the one being typed marked
// in blue with an underline, the rest muted. Colours change only between whole
// graphemes, so each letter is shaped with all its marks (a colour change inside
// a cluster would break it apart and show dotted circles).
Flickable {
    id: view
    property string target
    // "typed 3 of 12, next: ..." from the model, for a screen reader.
    property string placeDescription
    property int typedLength: 0
    property bool complete: false
    property int pixelSize: PracticePalette.lessonTargetSize

    contentWidth: width
    contentHeight: text.height
    implicitHeight: text.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    QQC.ScrollBar.vertical: ThinScrollBar {}

    TargetMarkup {
        id: markup
        objectName: "targetMarkup"
        target: view.target
        typedLength: view.typedLength
        correctColor: Theme.green
        currentColor: Theme.brand700
        // Muted text at half strength, blended here because rich text takes no alpha.
        pendingColor: Qt.tint(Theme.cardBg, Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 0.5))
    }

    // The current grapheme's box, under the text. Placed once the text has been
    // laid out anew: the layout (and with centred lines every position in it)
    // changes after the bindings that trigger it have run, so a position read
    // inside those bindings can be a stale one, or one past the end of the old
    // text.
    Rectangle {
        id: currentBox
        objectName: "currentBox"
        property rect start: Qt.rect(0, 0, 0, 0)
        property real glyphWidth: 0
        function place() {
            const last = text.length;
            if (markup.currentStart < 0 || markup.currentStart > last) {
                start = Qt.rect(0, 0, 0, 0);
                glyphWidth = 0;
                return;
            }
            const s = text.positionToRectangle(markup.currentStart);
            const e = text.positionToRectangle(Math.min(last, markup.currentStart + markup.currentLength));
            start = s;
            // The grapheme's own extent when it ends on the same line; at a line
            // end its measured width.
            glyphWidth = e.y === s.y && e.x > s.x ? e.x - s.x : metrics.advanceWidth;
        }
        // Once per pass, however many of the signals below fired in it.
        function schedule() { placeTimer.restart() }
        Timer {
            id: placeTimer
            interval: 0
            onTriggered: currentBox.place()
        }
        Connections {
            target: text
            function onTextChanged() { currentBox.schedule() }
            function onWidthChanged() { currentBox.schedule() }
            function onContentSizeChanged() { currentBox.schedule() }
            function onFontChanged() { currentBox.schedule() }
        }
        Connections {
            target: markup
            function onOutputChanged() { currentBox.schedule() }
        }
        Component.onCompleted: schedule()

        z: -1
        visible: markup.currentStart >= 0 && !view.complete && text.length > 0 && start.height > 0
        x: text.x + start.x - 2
        y: text.y + start.y
        width: glyphWidth + 4
        height: start.height
        radius: 4
        color: PracticePalette.brandTint
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 3
            color: Theme.brand700
        }
        TextMetrics {
            id: metrics
            font: text.font
            text: markup.currentText
        }
        onYChanged: {
            // Keep the line being typed in view when the text scrolls.
            if (y + height > view.contentY + view.height)
                view.contentY = Math.min(view.contentHeight - view.height, y + height - view.height);
            else if (y < view.contentY)
                view.contentY = Math.max(0, y);
        }
    }

    TextEdit {
        id: text
        objectName: "targetTextEdit"
        width: view.width
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignHCenter
        font.family: Theme.karenFont
        font.pixelSize: view.pixelSize
        font.bold: true
        text: markup.html
        Accessible.role: Accessible.StaticText
        Accessible.name: view.target
        Accessible.description: view.placeDescription
    }
}
