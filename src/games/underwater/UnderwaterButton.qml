import QtQuick
import Tavimora.Games.Arena

// A button of the underwater game's body, in the sea's cyans.
ArenaButton {
    borderColor: "#A5F3FC"
    focusBorderColor: "#0E7490"
    textColor: "#155E75"
}
