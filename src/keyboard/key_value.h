#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QKeyEvent;
QT_END_NAMESPACE

namespace tavimora {

// What nativeVirtualKey() of a key event holds. Only X11 keysyms are used: they
// carry the layout's character with Shift and Caps Lock applied even while
// Control is held, when the event's text is a control character.
enum class NativeKeyCodes { Unknown, X11Keysyms };

// The key value of a key press: the character the layout produced ("q", "Q",
// "&", " ", or a Karen character under a Karen layout), or the key's web-style
// name ("Shift", "Enter", "ArrowLeft", "F5", ...). A letter typed with Control
// or Alt held gives the letter alone. Keys with neither give "Unidentified".
QString keyValueFromEvent(const QKeyEvent &event);
// As above, for an event whose native codes are known to be of the given kind.
QString keyValueFromEvent(const QKeyEvent &event, NativeKeyCodes native);

} // namespace tavimora
