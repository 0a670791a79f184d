import QtQuick
import Tavimora.Games.Arena

// A button of the bird game's body, in the sky's blues.
ArenaButton {
    borderColor: "#BAE6FD"
    focusBorderColor: "#0284C7"
    textColor: "#0369A1"
}
