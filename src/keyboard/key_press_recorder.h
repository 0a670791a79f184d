#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <bitset>
#include <memory>

namespace tavimora {

// Time between accepted presses is kept as a fixed histogram, so that a
// median can be read from totals that only ever get added to, in memory and in
// the store alike. 50 ms bins up to the pause limit: medians of real typing
// lie between 150 ms and 2 s, where 50 ms is finer than anyone can feel.
inline constexpr int kIntervalBinMs = 50;
inline constexpr int kIntervalBins = 100;
// A press after a longer pause (the learner read, looked away, stopped) says
// nothing about how fast the key comes to hand: it counts for accuracy only.
inline constexpr qint64 kMaxTimedIntervalMs = kIntervalBinMs * kIntervalBins;

using IntervalBins = std::array<qint64, kIntervalBins>;

// The bin an interval falls in; only for 0 <= ms <= kMaxTimedIntervalMs.
inline int intervalBin(qint64 ms)
{
    return int(std::min<qint64>(ms / kIntervalBinMs, kIntervalBins - 1));
}

// The median of the intervals counted in `bins`, interpolated within its bin
// as if the bin's intervals were spread evenly; -1 with nothing counted.
double medianIntervalMs(const IntervalBins &bins);

// What was pressed for one typing unit: every press counts toward `presses`,
// refused ones also toward `misses`; accepted presses that followed another
// accepted press of the same text within the pause limit are `timed`.
struct UnitPressCounts {
    QString unit;
    qint64 presses = 0;
    qint64 misses = 0;
    qint64 timed = 0;
    qint64 intervalSumMs = 0;
    IntervalBins intervalBins{};

    friend bool operator==(const UnitPressCounts &, const UnitPressCounts &) = default;
};

// Where a recorder hands its batches. The program's is the progress store.
class KeyPressSink {
public:
    virtual ~KeyPressSink() = default;
    // One batch: each unit pressed since the last, once. Never empty.
    virtual void writeKeyPresses(const QList<UnitPressCounts> &batch) = 0;
};

// Counts, per unit, the presses a typing screen judges, and hands them to a
// sink in batches: the screen flushes when a text, word or round ends, and the
// recorder flushes what is left when it is destroyed with its screen. So the
// disk sees one write per text, never one per key.
//
// Units are the ones the on-screen keyboard can light: the 94 key legends and
// the space. A unit no single key types (a dash, a line break) has no key to
// show it on or to drill, and is not counted.
//
// press() runs on every key press and costs a hash lookup and a few adds: the
// counts live in fixed tables made when the recorder is.
class KeyPressRecorder {
public:
    // With the program's sink (see setProgramSink), or none: then nothing is kept.
    KeyPressRecorder();
    // With another, which must outlive the recorder; null keeps nothing.
    explicit KeyPressRecorder(KeyPressSink *sink);
    ~KeyPressRecorder();
    KeyPressRecorder(const KeyPressRecorder &) = delete;
    KeyPressRecorder &operator=(const KeyPressRecorder &) = delete;

    // One judged press: the unit that was expected, and whether the key was
    // accepted. `nowMs` is the screen's monotonic clock.
    void press(const QString &expectedUnit, bool accepted, qint64 nowMs);
    // A new text begins: its first press has no interval to measure.
    void startText() { lastAcceptedMs_ = -1; }
    // Hands what was counted since the last flush to the sink, if anything.
    void flush();
    bool hasPending() const { return touched_.any(); }
    // Where later flushes go; null keeps nothing. Not owned.
    void setSink(KeyPressSink *sink) { sink_ = sink; }

    // The sink for recorders made without one. Not owned; it must outlive them.
    static void setProgramSink(KeyPressSink *sink);
    static KeyPressSink *programSink();
    // Flushes every recorder there is. The program does so before it closes
    // its store, while the screen that is still open has not gone yet. UI
    // thread only, as recorders are.
    static void flushAll();

    // Counted units are numbered by key: two per key of the drawn keyboard.
    static constexpr int kSlots = 120;

private:
    struct Slot {
        quint32 presses = 0;
        quint32 misses = 0;
        quint32 timed = 0;
        quint64 intervalSumMs = 0;
        std::array<quint32, kIntervalBins> bins{};
    };

    KeyPressSink *sink_;
    std::unique_ptr<std::array<Slot, kSlots>> slots_;
    std::bitset<kSlots> touched_;
    qint64 lastAcceptedMs_ = -1;
    KeyPressRecorder *nextLive_ = nullptr; // every recorder there is, for flushAll()
    KeyPressRecorder *previousLive_ = nullptr;
};

// The unit counted in a slot, and the slot of a unit (-1 for one not counted).
QString unitOfPressSlot(int slot);
int pressSlotOfUnit(const QString &unit);

} // namespace tavimora
