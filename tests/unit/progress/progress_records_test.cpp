#include "progress/progress_records.h"

#include <gtest/gtest.h>

using namespace tavimora::progress;

namespace {

// The figures a result card shows, so the stored ones must follow the same
// rounding: halves go up, and nothing is lost to binary fractions.
TEST(LessonFigures, FollowTheGamesRounding)
{
    struct Case {
        int graphemes;
        qint64 elapsedMs;
        int wrongKeys;
        int wpm;
        int accuracy;
    };
    const Case cases[] = {
        {49, 60'000, 0, 10, 100},   // 9.8 words
        {25, 120'000, 0, 3, 100},   // 2.5 words a minute: the half goes up
        {24, 120'000, 0, 2, 100},   // 2.4
        {1, 0, 0, 12'000, 100},     // no time at all counts as 1 ms
        {8, 60'000, 3, 2, 63},      // 62.5 % goes up
        {3, 60'000, 1, 1, 67},      // 66.67 %
        {10, 60'000, 25, 2, 0},     // more wrong keys than graphemes: never below 0
        {0, 60'000, 0, 0, 100},     // nothing typed, nothing wrong
        {0, 60'000, 1, 0, 0},       // no graphemes count as one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.graphemes << " graphemes, " << c.elapsedMs << " ms, " << c.wrongKeys
                                        << " wrong");
        const LessonResult r = lessonResult(2, 3, c.elapsedMs, c.graphemes, c.wrongKeys);
        EXPECT_EQ(r.wpm, c.wpm);
        EXPECT_EQ(r.accuracy, c.accuracy);
        EXPECT_EQ(r.level, 2);
        EXPECT_EQ(r.exercise, 3);
        EXPECT_EQ(r.elapsedMs, c.elapsedMs);
        EXPECT_EQ(r.graphemes, c.graphemes);
        EXPECT_EQ(r.wrongKeys, c.wrongKeys);
    }
}

// A map from QML with keys missing gives the record's neutral values, not
// garbage: a screen that knows no difficulty or figures still records.
TEST(RecordMaps, MissingKeysGiveNeutralValues)
{
    const GameRound round = gameRoundFromVariant({{QStringLiteral("game"), QStringLiteral("normal")},
                                                  {QStringLiteral("score"), 30}});
    EXPECT_EQ(round.game, QStringLiteral("normal"));
    EXPECT_EQ(round.score, 30);
    EXPECT_TRUE(round.difficulty.isEmpty());
    EXPECT_TRUE(round.outcome.isEmpty());
    EXPECT_TRUE(round.figures.isEmpty());
    EXPECT_EQ(lessonResultFromVariant({}).accuracy, 100);
}

} // namespace
