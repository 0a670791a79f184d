/*
 * Counts judged key presses per typing unit and passes them to a sink in batches. press() turns
 * the expected unit into a slot number, adds to that slot and marks it as touched; flush() turns
 * each touched slot back into its unit, clears it and sends the batch. Live recorders form a
 * doubly linked list with a global head, which is how flushAll() reaches them.
 */
#include "keyboard/key_press_recorder.h"

#include "keyboard/on_screen_keyboard_layout.h"

#include <algorithm>

namespace tavimora {

namespace {

KeyPressSink *g_programSink = nullptr;
KeyPressRecorder *g_firstLive = nullptr;

int spaceKey()
{
    static const int key = [] {
        const auto &keys = keyboardKeys();
        const auto it = std::find_if(keys.begin(), keys.end(),
                                     [](const KeyboardKey &k) { return k.kind == KeyKind::Space; });
        return int(it - keys.begin());
    }();
    return key;
}

} // namespace

double medianIntervalMs(const IntervalBins &bins)
{
    qint64 total = 0;
    for (qint64 n : bins)
        total += n;
    if (total <= 0)
        return -1;
    const double half = total / 2.0;
    qint64 below = 0;
    for (int b = 0; b < kIntervalBins; ++b) {
        // With 1, 2 and 1 intervals in bins 2, 3 and 4, half is 2 and one interval lies below bin
        // 3: (3 + (2 - 1) / 2) * 50 gives 175 ms.
        if (bins[b] > 0 && below + bins[b] >= half)
            return (b + (half - below) / double(bins[b])) * kIntervalBinMs;
        below += bins[b];
    }
    return kMaxTimedIntervalMs;
}

int pressSlotOfUnit(const QString &unit)
{
    if (unit.size() == 1 && unit.front() == u' ')
        return spaceKey() * 2;
    const auto &index = legendIndex();
    const auto it = index.constFind(unit);
    if (it == index.constEnd())
        return -1;
    return it->key * 2 + (it->needsShift ? 1 : 0);
}

QString unitOfPressSlot(int slot)
{
    const auto &keys = keyboardKeys();
    const int key = slot / 2;
    // -1 / 2 is 0 in C++, so the slot's own sign is tested; the key index alone would take -1 for
    // the first key.
    if (slot < 0 || key >= int(keys.size()))
        return {};
    if (key == spaceKey())
        return slot % 2 == 0 ? QStringLiteral(" ") : QString();
    if (keys[key].kind != KeyKind::Character)
        return {};
    return slot % 2 == 0 ? keys[key].legendLower : keys[key].legendUpper;
}

KeyPressRecorder::KeyPressRecorder()
    : KeyPressRecorder(g_programSink)
{
}

KeyPressRecorder::KeyPressRecorder(KeyPressSink *sink)
    : sink_(sink)
    , slots_(std::make_unique<std::array<Slot, kSlots>>())
{
    static_assert(kSlots >= 2 * 60, "two slots for every key of the drawn keyboard");
    nextLive_ = g_firstLive;
    if (nextLive_)
        nextLive_->previousLive_ = this;
    g_firstLive = this;
}

KeyPressRecorder::~KeyPressRecorder()
{
    // A screen closed mid-text: what was typed still counts.
    flush();
    if (previousLive_)
        previousLive_->nextLive_ = nextLive_;
    else
        g_firstLive = nextLive_;
    if (nextLive_)
        nextLive_->previousLive_ = previousLive_;
}

void KeyPressRecorder::flushAll()
{
    for (KeyPressRecorder *r = g_firstLive; r; r = r->nextLive_)
        r->flush();
}

void KeyPressRecorder::press(const QString &expectedUnit, bool accepted, qint64 nowMs)
{
    const int slot = pressSlotOfUnit(expectedUnit);
    // Taken before lastAcceptedMs_ moves. A refused press leaves that time alone: accepted at
    // 1000, refused at 1200 and accepted at 1430 gives one interval of 430 ms, in bin 8.
    const qint64 sinceAccepted = lastAcceptedMs_ < 0 ? -1 : nowMs - lastAcceptedMs_;
    if (accepted)
        lastAcceptedMs_ = nowMs;
    // The time is already updated, so an accepted unit without a slot still starts the next
    // interval.
    if (slot < 0)
        return;
    Slot &s = (*slots_)[slot];
    ++s.presses;
    if (!accepted) {
        ++s.misses;
    } else if (sinceAccepted >= 0 && sinceAccepted <= kMaxTimedIntervalMs) {
        ++s.timed;
        s.intervalSumMs += quint64(sinceAccepted);
        ++s.bins[intervalBin(sinceAccepted)];
    }
    touched_.set(size_t(slot));
}

void KeyPressRecorder::flush()
{
    if (touched_.none())
        return;
    QList<UnitPressCounts> batch;
    batch.reserve(qsizetype(touched_.count()));
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!touched_.test(size_t(slot)))
            continue;
        Slot &s = (*slots_)[slot];
        UnitPressCounts c;
        c.unit = unitOfPressSlot(slot);
        c.presses = s.presses;
        c.misses = s.misses;
        c.timed = s.timed;
        c.intervalSumMs = qint64(s.intervalSumMs);
        std::copy(s.bins.begin(), s.bins.end(), c.intervalBins.begin());
        batch.append(std::move(c));
        s = Slot{};
    }
    // Counts are cleared with or without a sink; without one the batch is dropped.
    touched_.reset();
    if (sink_)
        sink_->writeKeyPresses(batch);
}

void KeyPressRecorder::setProgramSink(KeyPressSink *sink)
{
    // Recorders copy this pointer when built, so those already alive keep their own sink.
    g_programSink = sink;
}

KeyPressSink *KeyPressRecorder::programSink()
{
    return g_programSink;
}

} // namespace tavimora
