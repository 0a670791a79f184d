#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace tavimora {

// Calendar time, for stamping what the learner did. Kept apart from Scheduler's
// monotonic clock: this one may jump (the user sets the clock, daylight saving),
// so it is only ever stored and shown, never used to measure a duration.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual qint64 nowMsSinceEpoch() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    qint64 nowMsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

} // namespace tavimora
