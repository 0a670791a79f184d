#pragma once

#include "fuzz_support.h"
#include "keyboard/key_press_recorder.h"

#include <QStringList>

namespace tavimora::fuzz {

// A batch as a recorder hands it over: each unit once, each one the keyboard
// counts, figures that add up (a miss is never timed, every timed press is in
// one bin and took at most the pause limit).
inline void checkKeyPressBatch(const QList<UnitPressCounts> &batch)
{
    FUZZ_CHECK(!batch.isEmpty());
    QStringList seen;
    for (const UnitPressCounts &c : batch) {
        FUZZ_CHECK(!c.unit.isEmpty() && pressSlotOfUnit(c.unit) >= 0);
        FUZZ_CHECK(!seen.contains(c.unit));
        seen << c.unit;
        FUZZ_CHECK(c.presses > 0);
        FUZZ_CHECK(c.misses >= 0 && c.misses <= c.presses);
        FUZZ_CHECK(c.timed >= 0 && c.timed <= c.presses - c.misses);
        FUZZ_CHECK(c.intervalSumMs >= 0 && c.intervalSumMs <= c.timed * kMaxTimedIntervalMs);
        qint64 binned = 0;
        for (qint64 n : c.intervalBins) {
            FUZZ_CHECK(n >= 0);
            binned += n;
        }
        FUZZ_CHECK(binned == c.timed);
    }
}

} // namespace tavimora::fuzz
