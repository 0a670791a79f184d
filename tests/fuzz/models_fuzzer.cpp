// Every screen model under a stream of operations decoded from the bytes: keys
// from a small alphabet of real and odd key values, the fake clock moved on,
// frame ticks at any time (backwards included), resizes to any size, start,
// restart, choices, and the screen destroyed and made again mid-round. The
// first byte picks the screen. After every step the screen's rules are checked,
// and a destroyed screen must leave no timer behind.

#include "fake_scheduler.h"
#include "fuzz_support.h"
#include "key_press_checks.h"
#include "keyboard/key_map.h"
#include "model_harness.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using namespace tavimora;
using tavimora::fuzz::ByteReader;

const QStringList &keyAlphabet()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const KeyMapEntry &e : keyMapEntries())
            k << e.key;
        k << QStringLiteral(" ") << QStringLiteral("`") << QStringLiteral("~") << QStringLiteral("Backspace")
          << QStringLiteral("Enter") << QStringLiteral("Escape") << QStringLiteral("Tab") << QStringLiteral("Shift")
          << QStringLiteral("Control") << QStringLiteral("Alt") << QStringLiteral("Meta") << QStringLiteral("CapsLock")
          << QStringLiteral("ArrowLeft") << QStringLiteral("F5") << QStringLiteral("Dead") << QStringLiteral("Unidentified")
          << QString() << QStringLiteral("\u1000") << QStringLiteral("\u1062\u103A") << QStringLiteral("\u1063")
          << QStringLiteral("\u103A") << QStringLiteral("\u101B\u103E") << QStringLiteral("\u1000\u103E\u1062\u103A")
          << QString(QChar(0xD800)) << QString(QChar(0xDC00)) << QStringLiteral("\U0001F600")
          << QString(QChar(0)) << QStringLiteral("\u0003") << QStringLiteral("ab") << QStringLiteral("\u2014")
          << QStringLiteral("\uFEFF") << QString(300, QChar(0x1000));
        return k;
    }();
    return keys;
}

// Sizes a window could report, and some it never should.
double size(ByteReader &in)
{
    switch (in.byte() % 8) {
    case 0: return 0;
    case 1: return -double(in.u16());
    case 2: return 1e9;
    case 3: return 1e15 * (1 + in.byte());
    case 4: return double(in.u16()) / 7.0;
    default: return double(in.u16() % 4000);
    }
}

double timestamp(ByteReader &in, const test::FakeScheduler &clock, double last)
{
    const double now = double(clock.nowMs());
    switch (in.byte() % 8) {
    case 0: return now;
    case 1: return now - double(in.u16()); // going backwards
    case 2: return last;                  // the same frame twice
    case 3: return 0;
    case 4: return double(int64_t(in.u64() >> 12)) * (in.byte() & 1 ? -1 : 1); // anything finite
    default: return now + double(in.u16() % 200);
    }
}

// The program's sink, as the store would be: every batch a screen's recorder
// hands over is checked, and the presses are counted against the keys sent.
class CheckedKeySink final : public KeyPressSink {
public:
    void writeKeyPresses(const QList<UnitPressCounts> &batch) override
    {
        tavimora::fuzz::checkKeyPressBatch(batch);
        for (const UnitPressCounts &c : batch)
            presses += c.presses;
    }
    qint64 presses = 0;
};

CheckedKeySink &keySink()
{
    static CheckedKeySink sink;
    return sink;
}

void dieOnFailure(const char *rule, const char *file, int line)
{
    tavimora::fuzz::fail(rule, file, line);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Lives until the process ends, as the program's does.
    static QCoreApplication *app = new QCoreApplication(*argc, *argv);
    (void)app;
    KeyPressRecorder::setProgramSink(&keySink());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size_)
{
    ByteReader in(data, size_);
    const int which = in.byte() % harness::kModelCount;
    test::FakeScheduler clock;
    tavimora::fuzz::FuzzRandom random(in);
    const DictionaryLoad dictionary = harness::sampleDictionary();
    const harness::Failure fail = dieOnFailure;

    auto screen = harness::makeScreen(which, clock, random, dictionary);
    double lastFrame = 0;
    int steps = 0;
    keySink().presses = 0;
    // Each key is judged once at most; text put in an input field at most
    // once per code unit.
    qint64 judgeable = 0;
    while (!in.empty() && steps++ < 2000) {
        const uint8_t op = in.byte();
        switch (op % 12) {
        case 0:
            ++judgeable;
            screen->key(keyAlphabet().value(in.byte() % keyAlphabet().size()));
            break;
        case 1:
        case 2: {
            const QString k = screen->expectedKey();
            ++judgeable;
            screen->key(k.isEmpty() ? keyAlphabet().value(in.byte() % keyAlphabet().size()) : k);
            break;
        }
        case 3: clock.advance(op & 0x80 ? in.u16() : in.byte()); break; // a whole round fits in 65 s
        case 4: screen->frame(lastFrame = timestamp(in, clock, lastFrame)); break;
        case 5: screen->resize(size(in), size(in)); break;
        case 6: screen->start(); break;
        case 7: screen->restart(); break;
        case 8: screen->choose(in.byte() % 8); break;
        case 9: screen->menu(); break;
        case 10: {
            // A stretch of play: frames 16 ms apart, keys now and then.
            const int frames = in.byte();
            const uint8_t keyEvery = in.byte() | 1;
            for (int f = 0; f < frames; ++f) {
                clock.advance(16);
                screen->frame(lastFrame = double(clock.nowMs()));
                if (f % keyEvery == 0) {
                    ++judgeable;
                    screen->key(screen->expectedKey());
                }
                if (f % 8 == 0)
                    screen->check(fail);
            }
            break;
        }
        default:
            if (op & 0x80) {
                screen.reset();
                FUZZ_CHECK(clock.activeCount() == 0);
                screen = harness::makeScreen(which, clock, random, dictionary);
            } else {
                const int what = in.byte();
                const QString text = in.utf16(in.byte() % 8);
                judgeable += 1 + text.size();
                screen->other(what, text);
            }
            break;
        }
        screen->check(fail);
    }
    screen.reset();
    FUZZ_CHECK(clock.activeCount() == 0);
    // Destroyed screens flushed what they counted; nothing was counted twice.
    FUZZ_CHECK(keySink().presses <= judgeable);
    return 0;
}
