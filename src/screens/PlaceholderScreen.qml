import QtQuick
import Tavimora.Screens
import Tavimora.Ui

// A route whose screen is not part of this build yet: its page frame and top bar
// as the route table gives them, over an empty body.
Item {
    id: screen
    property string route
    signal navigate(string route)

    PageFrame {
        anchors.fill: parent
        backLabel: Routes.backLabelFor(screen.route)
        title: Routes.titleFor(screen.route)
        subtitle: Routes.subtitleFor(screen.route)
        onBack: screen.navigate(Routes.backTargetFor(screen.route))
    }
}
