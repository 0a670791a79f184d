import QtQuick
import QtQuick.Controls.Basic as QQC
import Tavimora.Ui

// The scrolling body under a practice screen's top bar: its content stacks in a
// column with the page's margins, and scrolls when it outgrows the window.
Flickable {
    id: body
    default property alias content: column.data

    contentWidth: width
    contentHeight: column.height + 24 + 32
    QQC.ScrollBar.vertical: ThinScrollBar {}
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        x: 28
        y: 24
        width: body.width - 56
    }
}
