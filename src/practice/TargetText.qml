import QtQuick
import Tavimora.Keyboard
import Tavimora.Screens

// The target of a typing card: typed graphemes green, the one being typed marked
// in blue with an underline, the rest muted. Colours change only between whole
// graphemes, so each letter is shaped with all its marks (a colour change inside
// a cluster would break it apart and show dotted circles).
Flickable {
    id: view
    property string target
    property int typedLength: 0
    property bool complete: false
    property int pixelSize: 21

    contentWidth: width
    contentHeight: text.height
    implicitHeight: text.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height

    TargetMarkup {
        id: markup
        target: view.target
        typedLength: view.typedLength
        correctColor: "#10b981"
        currentColor: "#4263eb"
        // Muted text at half strength, blended here because rich text takes no alpha.
        pendingColor: Qt.tint(Theme.cardBg, Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 0.5))
    }

    // The current grapheme's box, under the text.
    Rectangle {
        id: currentBox
        // Read again whenever the text is laid out anew.
        readonly property rect start: {
            markup.html;
            text.contentWidth;
            text.contentHeight;
            return markup.currentStart >= 0 ? text.positionToRectangle(markup.currentStart) : Qt.rect(0, 0, 0, 0);
        }
        readonly property rect end: {
            markup.html;
            text.contentWidth;
            text.contentHeight;
            return markup.currentStart >= 0
                    ? text.positionToRectangle(markup.currentStart + markup.currentLength) : Qt.rect(0, 0, 0, 0);
        }
        // The grapheme's own extent when it ends on the same line; at a line end
        // its measured width.
        readonly property real glyphWidth: end.y === start.y && end.x > start.x ? end.x - start.x
                                                                                : metrics.advanceWidth
        z: -1
        visible: markup.currentStart >= 0 && !view.complete && text.length > 0
        x: text.x + start.x - 2
        y: text.y + start.y
        width: glyphWidth + 4
        height: start.height
        radius: 4
        color: "#eff3ff"
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 3
            color: "#4263eb"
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
    }
}
