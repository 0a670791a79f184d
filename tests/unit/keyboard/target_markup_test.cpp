/*
 * Checks how a target text is cut into typed, current and remaining runs of coloured HTML, with
 * the borders lying between whole graphemes however many characters have been typed.
 */
#include "keyboard/target_markup.h"

#include <gtest/gtest.h>

using tavimora::buildTargetSegments;

namespace {
// The expected HTML below repeats these values as lower-case text, so a change here must be made
// there too.
const QColor kDone("#10b981");
const QColor kNow("#4263eb");
const QColor kLater("#94a3b8");
}

TEST(TargetMarkup, TheGraphemeBeingTypedIsWholeEvenWhenPartlyTyped)
{
    const QString target = QStringLiteral("ကှၢ် ခ");
    struct Case {
        int typed;
        int start;
        QString current;
    };
    // The first grapheme is four UTF-16 units long, so counts 0 to 3 all start at 0 and the space
    // becomes current at 4.
    const Case cases[] = {
        {0, 0, QStringLiteral("ကှၢ်")},
        {1, 0, QStringLiteral("ကှၢ်")}, // only the base letter is in
        {3, 0, QStringLiteral("ကှၢ်")},
        {4, 4, QStringLiteral(" ")},
        {5, 5, QStringLiteral("ခ")},
        {6, -1, QString()}, // complete: nothing is current
    };
    for (const Case &c : cases) {
        const auto seg = buildTargetSegments(target, c.typed, kDone, kNow, kLater);
        EXPECT_EQ(seg.currentStart, c.start) << "typed " << c.typed;
        EXPECT_EQ(seg.currentText, c.current) << "typed " << c.typed;
    }
}

TEST(TargetMarkup, ColoursChangeOnlyBetweenGraphemesAndTextIsEscaped)
{
    const auto seg = buildTargetSegments(QStringLiteral("က<ခ>&"), 1, kDone, kNow, kLater);
    EXPECT_TRUE(seg.html.contains(QStringLiteral("color:#10b981\">က</span>")));
    EXPECT_TRUE(seg.html.contains(QStringLiteral("color:#4263eb\">&lt;</span>")));
    EXPECT_TRUE(seg.html.contains(QStringLiteral("color:#94a3b8\">ခ&gt;&amp;</span>")));

    // Half of "ကှ" typed: the pair stays in one run, never split across colours.
    const auto half = buildTargetSegments(QStringLiteral("ကှ"), 1, kDone, kNow, kLater);
    // No grapheme is complete yet, so the colour for typed text must not appear at all, not even
    // on an empty run.
    EXPECT_FALSE(half.html.contains(QStringLiteral("#10b981")));
    EXPECT_TRUE(half.html.contains(QStringLiteral("color:#4263eb\">ကှ</span>")));
}
