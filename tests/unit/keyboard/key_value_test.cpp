#include "gui_app.h"
#include "keyboard/key_value.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

using namespace tavimora;
using namespace Qt::StringLiterals;

namespace {

struct KeyCase {
    const char *what;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 keysym;
    QString expected;
};

QKeyEvent press(const KeyCase &c)
{
    return QKeyEvent(QEvent::KeyPress, c.key, c.modifiers, 0, c.keysym, 0, c.text);
}

} // namespace

TEST(KeyValue, CharacterKeysGiveTheirTextAndOtherKeysTheirNames)
{
    tavimora::test::guiApp();
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const KeyCase cases[] = {
        {"letter", Qt::Key_Q, none, "q", 0x71, "q"},
        {"Caps Lock, no Shift", Qt::Key_Q, none, "Q", 0x51, "Q"},
        {"Shift+7", Qt::Key_Ampersand, Qt::ShiftModifier, "&", 0x26, "&"},
        {"space", Qt::Key_Space, none, " ", 0x20, " "},
        {"Alt+letter", Qt::Key_X, Qt::AltModifier, "x", 0x78, "x"},
        {"Karen layout", Qt::Key_unknown, none, u"\u1000"_s, 0x1001000, u"\u1000"_s},
        {"Return", Qt::Key_Return, none, "\r", 0xff0d, "Enter"},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 0xff8d, "Enter"},
        {"Tab", Qt::Key_Tab, none, "\t", 0xff09, "Tab"},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 0xfe20, "Tab"},
        {"Escape", Qt::Key_Escape, none, "\x1b", 0xff1b, "Escape"},
        {"Backspace", Qt::Key_Backspace, none, "\b", 0xff08, "Backspace"},
        {"Delete", Qt::Key_Delete, none, "\x7f", 0xffff, "Delete"},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", 0xffe1, "Shift"},
        {"Control", Qt::Key_Control, Qt::ControlModifier, "", 0xffe3, "Control"},
        {"Alt", Qt::Key_Alt, Qt::AltModifier, "", 0xffe9, "Alt"},
        {"Super", Qt::Key_Super_L, none, "", 0xffeb, "Meta"},
        {"Caps Lock", Qt::Key_CapsLock, none, "", 0xffe5, "CapsLock"},
        {"left arrow", Qt::Key_Left, none, "", 0xff51, "ArrowLeft"},
        {"down arrow", Qt::Key_Down, none, "", 0xff54, "ArrowDown"},
        {"F5", Qt::Key_F5, none, "", 0xffc2, "F5"},
        {"F12", Qt::Key_F12, none, "", 0xffc9, "F12"},
        {"Page Up", Qt::Key_PageUp, none, "", 0xff55, "PageUp"},
        {"unknown key", Qt::Key_unknown, none, "", 0, "Unidentified"},
        // Codes 0x7F..0x9F are no keys but C1 controls as text: never typed text.
        {"key code 0x85", 0x85, none, "", 0, "Unidentified"},
        {"key code 0x9F, Shift", 0x9F, Qt::ShiftModifier, "", 0, "Unidentified"},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keyValueFromEvent(press(c), NativeKeyCodes::X11Keysyms), c.expected);
        EXPECT_EQ(keyValueFromEvent(press(c), NativeKeyCodes::Unknown), c.expected);
    }
}

// With Control held the text is a control character and key() is an upper-case
// Latin letter whatever the layout and Shift state; the letter still counts.
TEST(KeyValue, LetterUnderControlIsTheLetterAlone)
{
    tavimora::test::guiApp();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        KeyCase key;
        QString withoutKeysym;
    } cases[] = {
        {{"Control+C", Qt::Key_C, ctrl, "\x03", 0x63, "c"}, "c"},
        {{"Control+Shift+C", Qt::Key_C, ctrlShift, "\x03", 0x43, "C"}, "C"},
        // Caps Lock shows only in the keysym
        {{"Control+C, Caps Lock", Qt::Key_C, ctrl, "\x03", 0x43, "C"}, "c"},
        {{"Control+Shift+7", Qt::Key_Ampersand, ctrlShift, "", 0x26, "&"}, "&"},
        {{"Control+7", Qt::Key_7, ctrl, "", 0x37, "7"}, "7"},
        // Control with a Karen layout: key() is Latin, the keysym is the layout's
        {{"Control+Karen", Qt::Key_C, ctrl, "\x03", 0x1001001, u"\u1001"_s}, "c"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key.what);
        EXPECT_EQ(keyValueFromEvent(press(c.key), NativeKeyCodes::X11Keysyms), c.key.expected);
        EXPECT_EQ(keyValueFromEvent(press(c.key), NativeKeyCodes::Unknown), c.withoutKeysym);
    }

    // Off X11 the native code is something else (Windows: VK_C is 0x43) and
    // must not be read as a keysym.
    tavimora::test::guiApp();
    ASSERT_NE(QGuiApplication::platformName(), u"xcb"_s);
    EXPECT_EQ(keyValueFromEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_C, ctrl, 0, 0x43, 0, "\x03")), "c");
}
