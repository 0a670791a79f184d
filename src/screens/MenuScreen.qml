import QtQuick
import Tavimora.Screens
import Tavimora.Ui

// The practice menu and the games menu: the page top bar, and under it the
// route's menu cards centred in the rest of the window. Only the cards fade in.
Item {
    id: screen
    // The menu's own route; its title, back button and cards come from the route
    // table.
    property string route
    signal navigate(string route)

    PageTopBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        backLabel: Routes.backLabelFor(screen.route)
        title: Routes.titleFor(screen.route)
        onBack: screen.navigate(Routes.backTargetFor(screen.route))
    }

    Item {
        id: area
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        Item {
            id: block
            objectName: "menuBlock"
            anchors.centerIn: parent
            width: Math.min(960, area.width - 48)
            height: grid.height
            ScreenFadeIn { target: block; duration: Theme.menuFadeIn }

            CardGrid {
                id: grid
                width: parent.width
                gap: 14
                compact: true
                cards: Routes.menuCardsFor(screen.route)
                onChosen: route => screen.navigate(route)
            }
        }
    }
}
