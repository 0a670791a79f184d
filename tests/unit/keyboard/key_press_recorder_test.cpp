#include "keyboard/key_press_recorder.h"
#include "keyboard/key_map.h"
#include "keyboard/on_screen_keyboard_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace tavimora;

namespace {

class BatchSink final : public KeyPressSink {
public:
    void writeKeyPresses(const QList<UnitPressCounts> &batch) override { batches.append(batch); }

    // The last batch by unit.
    std::map<QString, UnitPressCounts> last() const
    {
        std::map<QString, UnitPressCounts> byUnit;
        for (const UnitPressCounts &c : batches.value(batches.size() - 1))
            byUnit[c.unit] = c;
        return byUnit;
    }

    QList<QList<UnitPressCounts>> batches;
};

IntervalBins binsOf(std::initializer_list<qint64> intervals)
{
    IntervalBins bins{};
    for (qint64 ms : intervals)
        ++bins[intervalBin(ms)];
    return bins;
}

} // namespace

// Every unit the keyboard can light has a slot of its own, and it comes back
// out as the same unit: the store keys its rows by what the slot gives.
TEST(KeyPressRecorder, EveryLegendAndTheSpaceHaveADistinctSlotThatRoundTrips)
{
    std::set<int> seen;
    QStringList units{QStringLiteral(" ")};
    for (auto it = legendIndex().cbegin(); it != legendIndex().cend(); ++it)
        units << it.key();
    ASSERT_EQ(units.size(), 95);
    for (const QString &u : units) {
        const int slot = pressSlotOfUnit(u);
        ASSERT_GE(slot, 0) << u.toStdString();
        ASSERT_LT(slot, KeyPressRecorder::kSlots);
        EXPECT_EQ(unitOfPressSlot(slot), u);
        seen.insert(slot);
    }
    EXPECT_EQ(seen.size(), 95u);
    for (const char16_t *none : {u"", u"\u2014", u"\n", u"Enter", u"\u1000\u1000"})
        EXPECT_EQ(pressSlotOfUnit(QString::fromUtf16(none)), -1);
}

TEST(KeyPressRecorder, CountsPressesMissesAndTheTimeSinceThePreviousAcceptedPress)
{
    BatchSink sink;
    KeyPressRecorder r(&sink);
    const QString ka = QStringLiteral("\u1000"), space = QStringLiteral(" "), aa = QStringLiteral("\u1062\u103A");
    r.press(ka, true, 1000);      // first of the text: not timed
    r.press(space, false, 1200);  // a miss: counted, never timed
    r.press(space, true, 1500);   // 500 ms after the last accepted press, the miss between notwithstanding
    r.press(ka, true, 1800);      // 300
    r.press(aa, true, 7000);      // after a pause of 5.2 s: accuracy only
    r.press(aa, false, 7100);
    r.press(aa, true, 12000);     // exactly 5 s: still timed
    r.press(QStringLiteral("\u2014"), true, 12100); // no key types it: not counted, but it was accepted
    r.press(ka, true, 12200);     // 100 after the dash
    EXPECT_TRUE(sink.batches.isEmpty()) << "nothing is handed on before a flush";
    r.flush();
    ASSERT_EQ(sink.batches.size(), 1);
    const auto last = sink.last();
    ASSERT_EQ(last.size(), 3u);

    const UnitPressCounts &k = last.at(ka);
    EXPECT_EQ(k.presses, 3);
    EXPECT_EQ(k.misses, 0);
    EXPECT_EQ(k.timed, 2);
    EXPECT_EQ(k.intervalSumMs, 400);
    EXPECT_EQ(k.intervalBins, binsOf({300, 100}));

    const UnitPressCounts &s = last.at(space);
    EXPECT_EQ(s.presses, 2);
    EXPECT_EQ(s.misses, 1);
    EXPECT_EQ(s.timed, 1);
    EXPECT_EQ(s.intervalSumMs, 500);

    const UnitPressCounts &a = last.at(aa);
    EXPECT_EQ(a.presses, 3);
    EXPECT_EQ(a.misses, 1);
    EXPECT_EQ(a.timed, 1);
    EXPECT_EQ(a.intervalSumMs, 5000);
    EXPECT_EQ(a.intervalBins, binsOf({5000}));
}

TEST(KeyPressRecorder, ANewTextsFirstPressIsNotTimedAndFlushingStartsAfresh)
{
    BatchSink sink;
    KeyPressRecorder r(&sink);
    const QString ka = QStringLiteral("\u1000");
    r.press(ka, true, 0);
    r.press(ka, true, 200);
    r.flush();
    r.flush(); // nothing new: no second write
    ASSERT_EQ(sink.batches.size(), 1);
    EXPECT_EQ(sink.last().at(ka).presses, 2);

    r.startText();
    r.press(ka, true, 400);
    r.flush();
    ASSERT_EQ(sink.batches.size(), 2);
    EXPECT_EQ(sink.last().at(ka).presses, 1) << "the first batch's counts are not sent again";
    EXPECT_EQ(sink.last().at(ka).timed, 0);
}

TEST(KeyPressRecorder, WhatIsLeftIsHandedOnWhenTheRecorderGoes)
{
    BatchSink sink;
    {
        KeyPressRecorder r(&sink);
        r.press(QStringLiteral("\u1000"), false, 0);
    }
    ASSERT_EQ(sink.batches.size(), 1);
    EXPECT_EQ(sink.last().at(QStringLiteral("\u1000")).misses, 1);

    // Without a sink nothing is kept, and nothing breaks.
    KeyPressRecorder::setProgramSink(nullptr);
    KeyPressRecorder none;
    none.press(QStringLiteral("\u1000"), true, 0);
    none.flush();
    EXPECT_FALSE(none.hasPending());
}

TEST(KeyPressRecorder, RecordersMadeWithoutASinkUseTheProgramsAtTheTimeTheyAreMade)
{
    BatchSink program;
    KeyPressRecorder::setProgramSink(&program);
    {
        KeyPressRecorder r;
        KeyPressRecorder::setProgramSink(nullptr);
        r.press(QStringLiteral(" "), true, 0);
    }
    EXPECT_EQ(program.batches.size(), 1);
}

TEST(MedianInterval, IsInterpolatedWithinItsBin)
{
    struct Case {
        std::initializer_list<qint64> intervals;
        double median;
    };
    const Case cases[] = {
        {{}, -1},
        // one interval in the 400–450 bin: the middle of it
        {{420}, 425},
        // two in 100–150 and two in 300–350: the halfway point closes the first
        {{100, 120, 300, 320}, 150},
        // three of five below 200: the third interval sits at 5/6 of its bin
        {{0, 10, 100, 120, 140}, 100 + 50.0 * (2.5 - 2) / 3},
        {{5000, 5000, 5000}, 4975},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "intervals " << c.intervals.size());
        EXPECT_DOUBLE_EQ(medianIntervalMs(binsOf(c.intervals)), c.median);
    }
}

// Before the program closes its store, every recorder still open hands over
// what it holds: a window closed mid-text keeps that text's presses.
TEST(KeyPressRecorder, FlushAllReachesEveryRecorderThereIs)
{
    BatchSink a, b;
    auto first = std::make_unique<KeyPressRecorder>(&a);
    auto second = std::make_unique<KeyPressRecorder>(&b);
    auto third = std::make_unique<KeyPressRecorder>(&b);
    first->press(QStringLiteral("\u1000"), true, 0);
    second->press(QStringLiteral("\u1001"), true, 0);
    third->press(QStringLiteral("\u1002"), false, 0);
    second.reset(); // gone before: flushed on its way, and out of the list
    ASSERT_EQ(b.batches.size(), 1);
    KeyPressRecorder::flushAll();
    EXPECT_EQ(a.batches.size(), 1);
    EXPECT_EQ(b.batches.size(), 2);
    KeyPressRecorder::flushAll(); // nothing new
    EXPECT_EQ(a.batches.size() + b.batches.size(), 3);
}
