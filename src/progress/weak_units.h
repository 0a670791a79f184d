#pragma once

#include "common/random_source.h"
#include "progress/progress_records.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavimora::progress {

// A unit's figures mean something only after this many presses; fewer are
// drawn as "not enough data" and never ranked.
inline constexpr qint64 kMinPressesForStats = 10;
// How many of the weakest units one drill works on.
inline constexpr int kDrilledUnitCount = 5;

struct RankedUnit {
    QString unit;
    double score = 0;
};

// The learner's weakest units, weakest first, at most `count`. A unit's score
// is its miss rate plus a quarter of its slowness, where slowness is how much
// longer than the learner's typical unit (the median of the units' medians)
// it takes, as a fraction of that, from 0 (no slower) to 1 (twice as long or
// more). A wrong key costs more than a slow one: a unit twice as slow as the
// rest ranks with one missed a quarter of the time. Only units pressed at
// least kMinPressesForStats times count; the space is no unit to drill.
// Ties go to the unit with more misses, then to the smaller unit text, so
// the order never depends on the order the store gave.
QList<RankedUnit> rankWeakUnits(const QList<UnitStats> &units, int count = kDrilledUnitCount);

// Drill texts stay about this long: long enough to meet every drilled unit
// several times, short enough for one sitting.
inline constexpr int kDrillMinLength = 100;
inline constexpr int kDrillMaxLength = 150;

// A practice text for `units`: words from `words` (dictionary headwords and
// lesson words) that contain them, separated by single spaces. Only words the
// keyboard can type, without spaces of their own and at most a dozen code
// points long, are used; among a few drawn at random the one densest in
// drilled units is taken, and the units take turns so that each appears
// several times. A unit no word contains is drilled on its own, written on
// the letter "အ" when it is a sign that needs one. Units are counted as the
// on-screen keyboard counts them (nextExpectedUnit), so what the drill
// repeats is what the store recorded. Empty only when `units` is.
QString generateWeakKeyDrill(const QStringList &units, const QStringList &words, RandomSource &random);

// The text split the way a learner types it: one unit per nextExpectedUnit
// step.
QStringList typingUnitsOf(const QString &text);

} // namespace tavimora::progress
