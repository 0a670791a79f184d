import QtQuick
import QtQuick.Controls.Basic as QQC
import Tavimora.Ui

// The text to type, coloured by the game: typed letters green or red, the
// highlighted unit blue on a light box with an underline, the rest grey. The
// game colours whole graphemes only, so every letter is shaped with its marks.
// Longer texts scroll inside the line, following the highlighted unit.
Flickable {
    id: view
    property string html
    property string plainText
    property int boxStart: -1
    property int boxLength: 0
    property int pixelSize: Theme.fontSizeLead

    contentWidth: width
    contentHeight: text.height
    implicitHeight: text.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    QQC.ScrollBar.vertical: ThinScrollBar {}

    Accessible.role: Accessible.StaticText
    Accessible.name: plainText

    Rectangle {
        id: box
        objectName: "normalTargetBox"
        // Placed once the text has been laid out anew: a position read inside
        // the bindings that change the text can be a stale one, or one past the
        // end of the old text.
        property bool inText: false
        property rect first: Qt.rect(0, 0, 0, 0)
        property rect last: Qt.rect(0, 0, 0, 0)
        function place() {
            inText = view.boxStart >= 0 && view.boxStart + view.boxLength <= text.length;
            first = inText ? text.positionToRectangle(view.boxStart) : Qt.rect(0, 0, 0, 0);
            last = inText ? text.positionToRectangle(view.boxStart + view.boxLength) : Qt.rect(0, 0, 0, 0);
        }
        // Several changes in one go place it once, on the next turn of the
        // event loop.
        function schedule() { placeLater.start() }
        Timer { id: placeLater; interval: 0; onTriggered: box.place() }
        Connections {
            target: text
            function onTextChanged() { box.schedule() }
            function onWidthChanged() { box.schedule() }
            function onContentSizeChanged() { box.schedule() }
            function onFontChanged() { box.schedule() }
        }
        Connections {
            target: view
            function onBoxStartChanged() { box.schedule() }
            function onBoxLengthChanged() { box.schedule() }
        }
        Component.onCompleted: schedule()
        visible: inText
        x: text.x + first.x - 2
        y: text.y + first.y
        width: (last.y === first.y && last.x > first.x ? last.x - first.x : metrics.advanceWidth) + 4
        height: first.height
        radius: 4
        color: NormalPalette.highlightBox
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 2
            color: NormalPalette.highlightLine
        }
        TextMetrics {
            id: metrics
            font.family: text.font.family
            font.pixelSize: text.font.pixelSize
            font.weight: Font.DemiBold
            text: view.boxStart >= 0 ? view.plainText.substr(view.boxStart, view.boxLength) : ""
        }
        onYChanged: {
            if (y + height > view.contentY + view.height)
                view.contentY = Math.min(view.contentHeight - view.height, y + height - view.height);
            else if (y < view.contentY)
                view.contentY = Math.max(0, y);
        }
    }

    TextEdit {
        id: text
        objectName: "normalTargetText"
        // Room for the box's 2 px side padding at the ends of a line.
        x: 2
        width: view.width - 4
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        font.family: Theme.karenFont
        font.pixelSize: view.pixelSize
        text: "<style>" + NormalPalette.targetLineCss + "</style>" + view.html
    }
}
