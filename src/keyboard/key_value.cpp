#include "keyboard/key_value.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace tavimora {

namespace {

bool hasControlCharacter(const QString &text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString keyName(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    if (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay)
        return QStringLiteral("Dead");

#ifdef Q_OS_MACOS
    // Qt reports Command as Control and Control as Meta unless told otherwise;
    // the names follow the physical keys.
    if (!QCoreApplication::testAttribute(Qt::AA_MacDontSwapCtrlAndMeta)) {
        if (key == Qt::Key_Control)
            key = Qt::Key_Meta;
        else if (key == Qt::Key_Meta)
            key = Qt::Key_Control;
    }
#endif

    switch (key) {
    case Qt::Key_Shift: return QStringLiteral("Shift");
    case Qt::Key_Control: return QStringLiteral("Control");
    case Qt::Key_Alt: return QStringLiteral("Alt");
    case Qt::Key_AltGr: return QStringLiteral("AltGraph");
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return QStringLiteral("Meta");
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return QStringLiteral("Hyper");
    case Qt::Key_CapsLock: return QStringLiteral("CapsLock");
    case Qt::Key_NumLock: return QStringLiteral("NumLock");
    case Qt::Key_ScrollLock: return QStringLiteral("ScrollLock");
    // Shift+Tab is still the Tab key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("Tab");
    // Return and the keypad's Enter are one key to a typist.
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("Enter");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Backspace: return QStringLiteral("Backspace");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_PageUp: return QStringLiteral("PageUp");
    case Qt::Key_PageDown: return QStringLiteral("PageDown");
    case Qt::Key_Left: return QStringLiteral("ArrowLeft");
    case Qt::Key_Right: return QStringLiteral("ArrowRight");
    case Qt::Key_Up: return QStringLiteral("ArrowUp");
    case Qt::Key_Down: return QStringLiteral("ArrowDown");
    case Qt::Key_Print: return QStringLiteral("PrintScreen");
    case Qt::Key_Pause: return QStringLiteral("Pause");
    case Qt::Key_Menu: return QStringLiteral("ContextMenu");
    case Qt::Key_Clear: return QStringLiteral("Clear");
    case Qt::Key_Help: return QStringLiteral("Help");
    case Qt::Key_Cancel: return QStringLiteral("Cancel");
    case Qt::Key_VolumeUp: return QStringLiteral("AudioVolumeUp");
    case Qt::Key_VolumeDown: return QStringLiteral("AudioVolumeDown");
    case Qt::Key_VolumeMute: return QStringLiteral("AudioVolumeMute");
    case Qt::Key_MediaPlay: return QStringLiteral("MediaPlay");
    case Qt::Key_MediaPause: return QStringLiteral("MediaPause");
    case Qt::Key_MediaTogglePlayPause: return QStringLiteral("MediaPlayPause");
    case Qt::Key_MediaStop: return QStringLiteral("MediaStop");
    case Qt::Key_MediaNext: return QStringLiteral("MediaTrackNext");
    case Qt::Key_MediaPrevious: return QStringLiteral("MediaTrackPrevious");
    default: return {};
    }
}

// X11 keysyms 0x20..0x7E and 0xA0..0xFF are the Latin-1 characters themselves;
// 0x01000000 + c is Unicode character c (how Karen layouts report theirs).
QString characterOfKeysym(quint32 keysym)
{
    char32_t c = 0;
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
        c = keysym;
    else if (keysym >= 0x01000100 && keysym <= 0x0110FFFF)
        c = keysym - 0x01000000;
    if (c == 0 || QChar::category(c) == QChar::Other_Control)
        return {};
    return QString::fromUcs4(&c, 1);
}

NativeKeyCodes platformKeyCodes()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::platformName() == QLatin1String("xcb"))
        return NativeKeyCodes::X11Keysyms;
    return NativeKeyCodes::Unknown;
}

} // namespace

QString keyValueFromEvent(const QKeyEvent &event, NativeKeyCodes native)
{
    const QString text = event.text();
    if (!text.isEmpty() && !hasControlCharacter(text))
        return text;

    const int key = event.key();
    if (QString name = keyName(key); !name.isEmpty())
        return name;

    // Reached with Control held: the text is then a control character ("\x03"
    // for C) and key() is an upper-case Latin letter whatever the layout.
    if (native == NativeKeyCodes::X11Keysyms) {
        if (QString c = characterOfKeysym(event.nativeVirtualKey()); !c.isEmpty())
            return c;
    }

    // Without the layout's help, key() is all there is. Caps Lock cannot be read
    // portably, so only Shift decides the case. Key codes 0x7F..0x9F name no key
    // but are control characters as text, which must never reach a screen as
    // something typed.
    if (key >= 0x20 && key <= 0xFF && !(key >= 0x7F && key <= 0x9F)) {
        const QChar c(key);
        return QString(event.modifiers().testFlag(Qt::ShiftModifier) ? c : c.toLower());
    }
    return QStringLiteral("Unidentified");
}

QString keyValueFromEvent(const QKeyEvent &event)
{
    return keyValueFromEvent(event, platformKeyCodes());
}

} // namespace tavimora
