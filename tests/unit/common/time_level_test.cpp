#include "common/time_level.h"

#include <gtest/gtest.h>

// The time bars' rule: more than 30 % left is normal, more than 10 % low, the
// rest critical. The boundaries themselves belong to the lower level.
TEST(TimeLevel, BoundariesBelongToTheLowerLevel)
{
    struct Case { int percent; TimeLevel::Level level; };
    for (const Case &c : {Case{100, TimeLevel::Normal}, Case{31, TimeLevel::Normal}, Case{30, TimeLevel::Low},
                          Case{11, TimeLevel::Low}, Case{10, TimeLevel::Critical}, Case{0, TimeLevel::Critical},
                          Case{-5, TimeLevel::Critical}})
        EXPECT_EQ(TimeLevel::forPercent(c.percent), c.level) << c.percent;
}
