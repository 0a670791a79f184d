#include "keyboard/keyboard_scale.h"

#include <gtest/gtest.h>

using namespace tavimora;

namespace {

// The scale a keyboard at 1 (its starting scale) ends at after the region is
// offered once.
double scaleFor(const KeyboardScaleRule &rule, double width, double height = 0)
{
    const auto candidate = keyboardScaleCandidate(rule, width, height);
    return candidate ? settleKeyboardScale(1.0, *candidate) : 1.0;
}

} // namespace

TEST(KeyboardScale, LessonRule)
{
    const struct {
        double windowHeight;
        int targetLength;
        double width;
        double scale;
    } cases[] = {
        {900, 49, 1000, 1.1},
        {900, 49, 500, (500.0 - 2) / 688},
        {900, 49, 200, 0.46},
        {900, 49, 318.44, 0.46},             // (w − 2) / 688 just under the floor
        {1200, 180, 1000, 1.35},             // tall window, text of 180 code points
        {1200, 180, 900, (900.0 - 2) / 688}, // under both bounds the width decides
        {1200, 181, 1000, 1.1},              // the text is too long for the big keyboard
        {1050, 49, 1000, 1.1},               // "taller than 1050" is strict
        {1051, 49, 1000, 1.35},
        {900, 49, 0, 1.0},                   // no width yet: the scale stays
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.windowHeight << ", text " << c.targetLength
                                        << ", width " << c.width);
        EXPECT_NEAR(scaleFor(lessonKeyboardScaleRule(c.windowHeight, c.targetLength), c.width), c.scale, 1e-9);
    }
    EXPECT_NEAR((500.0 - 2) / 688, 0.7238, 1e-4);
}

TEST(KeyboardScale, DictionaryAndGameRulesAlsoReadTheHeight)
{
    const struct {
        KeyboardScaleRule rule;
        double width;
        double height;
        double scale;
    } cases[] = {
        {dictionaryKeyboardScaleRule(900), 1000, 400, 0.94},
        {dictionaryKeyboardScaleRule(1000), 1000, 400, 1.02},
        {dictionaryKeyboardScaleRule(1080), 1000, 400, 1.02},
        {dictionaryKeyboardScaleRule(1200), 1000, 400, (400.0 - 16) / 296},
        {dictionaryKeyboardScaleRule(1200), 600, 600, (600.0 - 16) / 688},
        {dictionaryKeyboardScaleRule(1200), 200, 100, 0.38},
        {dictionaryKeyboardScaleRule(1200), 600, 0, 1.0}, // no height yet
        {gameKeyboardScaleRule(), 800, 200, (200.0 - 2) / 296},
        {gameKeyboardScaleRule(), 2000, 1000, 1.35},
        {gameKeyboardScaleRule(), 0, 300, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.rule.maxScale << ", region " << c.width << " x " << c.height);
        EXPECT_NEAR(scaleFor(c.rule, c.width, c.height), c.scale, 1e-9);
    }
}

TEST(KeyboardScale, ChangesSmallerThanOneHundredthAreDropped)
{
    const struct {
        double current;
        double candidate;
        double settled;
    } cases[] = {
        {0.5, 0.509, 0.5},
        {0.5, 0.51, 0.51},
        {0.46, 0.47, 0.47}, // one step, though 0.47 − 0.46 < 0.01 in binary
        {0.56, 0.57, 0.57},
        {0.73, 0.72, 0.72},
        {1.1, 1.0901, 1.1},
        {1.1, 1.09, 1.09},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(settleKeyboardScale(c.current, c.candidate), c.settled)
            << c.current << " offered " << c.candidate;
}

TEST(KeyboardScaler, FollowsTheRegionWithHysteresis)
{
    KeyboardScaler scaler; // the lesson rule on a window of at most 1050 px
    int changes = 0;
    QObject::connect(&scaler, &KeyboardScaler::scaleChanged, &scaler, [&changes] { ++changes; });
    EXPECT_DOUBLE_EQ(scaler.scale(), 1.0);

    scaler.setRegionWidth(500);
    EXPECT_DOUBLE_EQ(scaler.scale(), 498.0 / 688);
    EXPECT_EQ(changes, 1);

    scaler.setRegionWidth(505); // 0.0073 more: dropped
    EXPECT_DOUBLE_EQ(scaler.scale(), 498.0 / 688);
    scaler.setRegionWidth(0);   // a region that lost its size keeps the keyboard
    EXPECT_DOUBLE_EQ(scaler.scale(), 498.0 / 688);
    EXPECT_EQ(changes, 1);

    scaler.setRegionWidth(1000);
    EXPECT_DOUBLE_EQ(scaler.scale(), 1.1);
    scaler.setMaxScale(KeyboardScaler::lessonMaxScale(1200, 100)); // the window grew
    EXPECT_DOUBLE_EQ(scaler.scale(), 1.35);
    EXPECT_EQ(changes, 3);
}

TEST(KeyboardScaler, WaitsForAllInitialBindingsFromQml)
{
    // Applied one at a time, the width would first move the scale to the
    // default bound 1.1, and the final 1.105 would then be dropped as too small.
    KeyboardScaler scaler;
    scaler.classBegin();
    scaler.setRegionWidth(2 + 688 * 1.105);
    EXPECT_DOUBLE_EQ(scaler.scale(), 1.0);
    scaler.setMaxScale(1.35);
    scaler.componentComplete();
    EXPECT_DOUBLE_EQ(scaler.scale(), 1.105);
}
