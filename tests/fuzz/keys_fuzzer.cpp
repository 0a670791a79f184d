// The key path from a window event to a typing unit, on anything: key events
// built from the bytes (any key code and modifiers, text with control
// characters, lone surrogate halves or nothing), then the key map, the prefix
// rule and the grapheme functions on arbitrary UTF-16.

#include "fuzz_support.h"
#include "keyboard/key_map.h"
#include "keyboard/key_value.h"
#include "keyboard/text_units.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

using namespace tavimora;
using tavimora::fuzz::ByteReader;

// Key codes worth hitting often: the named keys, letters, and the ends of the
// ranges the key value code tests.
constexpr int kInterestingKeys[] = {
    0, 0x20, 0x41, 0x5A, 0x61, 0x7E, 0x7F, 0xA0, 0xFF, 0x100, Qt::Key_Tab, Qt::Key_Backtab,
    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Shift, Qt::Key_Control,
    Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock, Qt::Key_F1, Qt::Key_F35, Qt::Key_Dead_Grave,
    Qt::Key_Dead_Longsolidusoverlay, Qt::Key_unknown, Qt::Key_Left, Qt::Key_MediaPlay,
};

QString eventText(ByteReader &in)
{
    switch (in.byte() % 6) {
    case 0: return {};
    case 1: return QString(QChar(char16_t(in.byte() % 0x20))); // a control character
    case 2: return QString(QChar(char16_t(0xD800 + in.byte()))); // a lone high half
    case 3: return QString(QChar(char16_t(0xDC00 + in.byte()))); // a lone low half
    default: return in.utf16(in.byte() % 6);
    }
}

void checkKeyValue(ByteReader &in)
{
    const uint8_t pick = in.byte();
    const int key = pick < 128 ? kInterestingKeys[pick % std::size(kInterestingKeys)] : int(in.u32());
    const auto modifiers = Qt::KeyboardModifiers::fromInt(int(in.u32() & 0x7E000000u));
    const QString text = eventText(in);
    const quint32 nativeKey = in.byte() & 1 ? in.u32() : 0x01000000u + in.u16();
    const bool autoRepeat = in.byte() & 1;
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, in.u32(), nativeKey, in.u32(), text, autoRepeat);

    for (NativeKeyCodes native : {NativeKeyCodes::Unknown, NativeKeyCodes::X11Keysyms}) {
        const QString value = keyValueFromEvent(event, native);
        // Every press has a value, and a value never carries a control
        // character: that would reach a model as "typed" text.
        FUZZ_CHECK(!value.isEmpty());
        for (QChar c : value)
            FUZZ_CHECK(c.category() != QChar::Other_Control);
        if (!text.isEmpty() && value != text) {
            // The text is passed over only when it holds a control character.
            bool control = false;
            for (QChar c : text)
                control = control || c.category() == QChar::Other_Control;
            FUZZ_CHECK(control);
        }
        (void)mapKey(value);
    }
}

void checkText(ByteReader &in)
{
    const QString target = in.utf16(in.byte() % 40);
    const QString typed = in.utf16(in.byte() % 40);
    const QString unit = in.utf16(in.byte() % 5);

    FUZZ_CHECK(mapKey(unit).size() >= 0);
    const bool accepts = prefixAccepts(target, typed, unit);
    if (accepts) {
        FUZZ_CHECK(!unit.isEmpty());
        FUZZ_CHECK(QStringView(target).sliced(typed.size()).startsWith(unit));
    }
    if (target.startsWith(typed) && typed.size() < target.size())
        FUZZ_CHECK(prefixAccepts(target, typed, target.mid(typed.size(), 1)));

    if (const std::optional<QString> next = nextExpectedUnit(target, typed)) {
        FUZZ_CHECK(!next->isEmpty());
        FUZZ_CHECK(typed.size() < target.size());
        (void)compositeExtension(*next, unit, typed, target);
    } else {
        FUZZ_CHECK(typed.size() >= target.size());
    }

    // Graphemes cover the text exactly, in order, none empty.
    for (const QString &text : {target, typed, target + typed}) {
        const QStringList graphemes = splitGraphemes(text);
        FUZZ_CHECK(graphemes.join(QString()) == text);
        for (const QString &g : graphemes)
            FUZZ_CHECK(!g.isEmpty());
        const QStringList uax = splitGraphemesUax29(text);
        FUZZ_CHECK(uax.join(QString()) == text);
        FUZZ_CHECK(uax.size() >= graphemes.size());
        // Joining marks never drops text; a leading run of marks is the only
        // thing the plain mark rule leaves out.
        FUZZ_CHECK(text.endsWith(splitGraphemesByMarks(text).join(QString())));

        // Backspace takes exactly the last grapheme.
        const QString erased = eraseLastGrapheme(text);
        if (text.isEmpty()) {
            FUZZ_CHECK(erased.isEmpty());
        } else {
            FUZZ_CHECK(erased + graphemes.last() == text);
        }
        (void)mapByGraphemes(text, keyMapTable());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Key events belong to a GUI application, which owns Qt's keyboard device
    // (made by the first event); without one that device is never freed. The
    // application lives until the process ends: destroyed among the statics at
    // exit, it would outlive parts of Qt it still needs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    while (!in.empty()) {
        if (in.byte() & 1)
            checkKeyValue(in);
        else
            checkText(in);
    }
    return 0;
}
