pragma ComponentBehavior: Bound
import QtQuick
import Tavimora.Games.Dictionary
import Tavimora.Ui

// The word to type, one cell per grapheme in centred lines that wrap. A cell is
// a whole grapheme so that each letter is shaped with its marks: a mark in a cell
// of its own would be drawn on a dotted circle.
Item {
    id: row
    property var cells: []
    property int current: 0
    property int pixelSize: DictGamePalette.wordSize
    readonly property int gap: 2

    implicitHeight: laidOutHeight
    property real laidOutHeight: 0

    function layoutCells() {
        const lines = [];
        let line = [];
        let lineWidth = 0;
        for (let i = 0; i < repeater.count; ++i) {
            const cell = repeater.itemAt(i);
            if (!cell)
                continue;
            if (line.length > 0 && lineWidth + gap + cell.width > width) {
                lines.push({ items: line, width: lineWidth });
                line = [];
                lineWidth = 0;
            }
            lineWidth += (line.length > 0 ? gap : 0) + cell.width;
            line.push(cell);
        }
        if (line.length > 0)
            lines.push({ items: line, width: lineWidth });
        let y = 0;
        for (const l of lines) {
            let x = Math.max(0, (width - l.width) / 2);
            let h = 0;
            for (const cell of l.items) {
                cell.x = x;
                cell.y = y;
                x += cell.width + gap;
                h = Math.max(h, cell.height);
            }
            y += h + gap;
        }
        laidOutHeight = Math.max(0, y - gap);
    }
    // Lays the cells out once, after every change of this pass has landed.
    function relayout() { layoutTimer.restart(); }
    Timer {
        id: layoutTimer
        interval: 0
        onTriggered: row.layoutCells()
    }

    onWidthChanged: relayout()
    onCellsChanged: relayout()

    Repeater {
        id: repeater
        model: row.cells
        delegate: Rectangle {
            id: cell
            required property int index
            required property string modelData
            readonly property bool isCurrent: index === row.current
            objectName: "wordCell" + index
            width: glyph.implicitWidth + (isCurrent ? 4 : 0)
            height: glyph.height
            radius: 4
            color: isCurrent ? DictGamePalette.currentCell : "transparent"
            onWidthChanged: row.relayout()
            onHeightChanged: row.relayout()

            Text {
                id: glyph
                x: cell.isCurrent ? 2 : 0
                text: cell.modelData
                font.family: Theme.karenFont
                font.pixelSize: row.pixelSize
                font.weight: Font.ExtraBold
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.2
                color: cell.index < row.current ? Theme.green : (cell.isCurrent ? Theme.brand700 : Theme.textMuted)
                opacity: cell.index > row.current ? 0.5 : 1
            }
            Rectangle {
                visible: cell.isCurrent
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 3
                color: Theme.brand700
            }
        }
    }
}
