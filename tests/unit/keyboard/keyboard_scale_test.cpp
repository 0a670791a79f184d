#include "keyboard/keyboard_scale.h"
#include "settled_keyboard_scale.h"

#include <gtest/gtest.h>

using namespace tavimora;

TEST(KeyboardScale, TheWidthDecidesWithinTheBoundsAndTheHeightWhenTheRuleReadsIt)
{
    const KeyboardScaleRule byWidth; // 0.46 to 1.1, 2 px of margin
    const KeyboardScaleRule byBoth{0.38, 1.35, 16, 16};
    const struct {
        KeyboardScaleRule rule;
        double width;
        double height;
        double scale;
    } cases[] = {
        {byWidth, 1000, 0, 1.1},
        {byWidth, 500, 0, (500.0 - 2) / 688},
        {byWidth, 318.44, 0, 0.46}, // (w − 2) / 688 just under the floor
        {byWidth, 0, 0, 1.0},       // no width yet: the scale stays
        {byBoth, 1000, 400, (400.0 - 16) / 296},
        {byBoth, 600, 600, (600.0 - 16) / 688},
        {byBoth, 200, 100, 0.38},
        {byBoth, 600, 0, 1.0}, // no height yet
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.rule.maxScale << ", region " << c.width << " x " << c.height);
        EXPECT_NEAR(test::settledKeyboardScale(c.rule, c.width, c.height), c.scale, 1e-9);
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
    KeyboardScaler scaler; // the default rule: 0.46 to 1.1 by the width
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
    scaler.setMaxScale(1.35); // a screen's rule lets it grow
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
