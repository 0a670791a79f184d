/*
 * Runs NormalGame through its public calls on a fake clock and scripted draws, so time moves and
 * texts are picked only as a test says. A test queues a draw, starts a round, types through
 * handleKey (one key) or editInput (the box's whole content), advances the clock and reads the
 * getters. Finishing a text scores 10, raises a toast and at once draws the next text, so that
 * draw has to be queued before the edit that completes it. Rounds, toasts and draws share one
 * clock and one queue, which is why exact timer counts and leftover draws are checked as well.
 */
#include "normal_test_support.h"
#include "settled_keyboard_scale.h"

#include "counting_key_sink.h"
#include "fake_scheduler.h"
#include "round_checks.h"
#include "scripted_random.h"

#include "games/normal/normal_game.h"
#include "games/normal/normal_texts.h"

#include "gui_app.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <functional>

using namespace tavimora;
using namespace tavimora::games;
using tavimora::test::ExpectedRound;
using tavimora::test::FakeScheduler;
using tavimora::test::ScriptedRandom;
using State = NormalGame::State;

namespace {

// Draws that pick sample text `number` (1 to 5).
constexpr double pick(int number)
{
    // The 0.01 keeps the draw just inside its fifth of the range instead of on the edge: text 4
    // gives 0.61, which lies between 0.6 and 0.8.
    return (number - 1) / 5.0 + 0.01;
}

// Key values that type sample text 1 through the handler.
const char *const kText1Keys[] = {"u", "c", "*", "C", "i", "p", "q", "Q", "n", "w", "x", "K", "e",
                                  "y", "z", "b", "r", ",", "&", "v", "W", "o", "[", "t", "{"};

// Members are built in this order and destroyed in reverse, so the game is gone before the clock
// and the random source it was given.
struct GameFixture : ::testing::Test {
    FakeScheduler clock;
    ScriptedRandom random;
    NormalGame game{clock, random};

    // Draws are taken in the order they were pushed, so the queue must be empty here or an older
    // draw would pick the text. Called during a round, this is a restart. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void start(int text)
    {
        random.push(pick(text));
        game.startRound();
        ASSERT_EQ(game.currentText(), normalText(text));
    }
};

TEST_F(GameFixture, BeforeTheFirstRoundNothingTypes)
{
    EXPECT_EQ(game.state(), State::Idle);
    EXPECT_EQ(game.timeLeft(), 60);
    EXPECT_FALSE(game.panelActive());
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
    EXPECT_FALSE(game.handleKey(QStringLiteral("Backspace")));
    // editInput reports nothing back, so that it was ignored shows only in the text still being
    // empty.
    game.editInput(QStringLiteral("u"));
    EXPECT_EQ(game.typed(), QString());
    EXPECT_EQ(game.timeBarPercent(), 0);
    EXPECT_EQ(clock.activeCount(), 0);
}

TEST_F(GameFixture, ARoundEndsExactlySixtyTicksAfterItStarts)
{
    start(2);
    EXPECT_EQ(game.state(), State::Running);
    EXPECT_TRUE(game.panelActive());
    EXPECT_EQ(game.timeBarPercent(), 100);
    game.handleKey(QStringLiteral("w"));

    // Ticks fall on whole seconds: 59 of them have passed at 59,999 ms, which leaves 1, and the
    // 60th comes with the next millisecond.
    clock.advance(59'999);
    EXPECT_EQ(game.state(), State::Running);
    EXPECT_EQ(game.timeLeft(), 1);
    clock.advance(1);
    EXPECT_EQ(game.state(), State::Finished);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_FALSE(game.panelActive()); // the unfinished text is gone, unscored
    EXPECT_EQ(game.score(), 0);
    EXPECT_FALSE(game.timeLow());      // shown dark once finished
    EXPECT_EQ(game.timeBarPercent(), 0);
    EXPECT_EQ(clock.activeCount(), 0); // the clock stopped
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
}

TEST_F(GameFixture, TimeChipAndBarChangeColourAtTheirOwnThresholds)
{
    start(1);
    struct Step {
        int timeLeft;
        bool low;
        int percent;
        TimeLevel::Level level;
    };
    using enum TimeLevel::Level;
    // Percentages are rounded to the nearest whole: 19 of 60 is 31.67, shown as 32, and 1 of 60 is
    // 1.67, shown as 2. The bar's limits belong to the lower level, since exactly 30 (18 s) is
    // already Low and exactly 10 (6 s) already Critical. The chip goes by seconds and turns low at
    // 10.
    const Step steps[] = {{19, false, 32, Normal}, {18, false, 30, Low}, {11, false, 18, Low},
                          {10, true, 17, Low},     {7, true, 12, Low},   {6, true, 10, Critical},
                          {1, true, 2, Critical}};
    for (const Step &s : steps) {
        // Each step advances by the difference from the one before, 41 s for the first, so the
        // steps must be listed with falling times.
        clock.advance(qint64(game.timeLeft() - s.timeLeft) * 1000);
        ASSERT_EQ(game.timeLeft(), s.timeLeft);
        EXPECT_EQ(game.timeLow(), s.low) << s.timeLeft;
        EXPECT_EQ(game.timeBarPercent(), s.percent) << s.timeLeft;
        EXPECT_EQ(game.timeLevel(), s.level) << s.timeLeft;
    }
}

TEST_F(GameFixture, RestartStartsOverOnTheSameBeat)
{
    start(1);
    // This draw is for the text that follows the completion on the next line, not for the restart
    // further down.
    random.push(pick(4));
    game.editInput(normalText(1));
    ASSERT_EQ(game.score(), 10);
    // One tick passes at 1000 ms and the clock stops halfway to the second, so a kept beat can be
    // told from a fresh one.
    clock.advance(1500);
    game.handleKey(QStringLiteral("u")); // "က" where "ခ" stands
    ASSERT_EQ(game.errors(), 1);
    // Text 4 stands before and after the restart, so the text alone could not show that the panel
    // is new; the serial can.
    const int serial = game.panelSerial();

    random.push(pick(4)); // the same text again is allowed on a restart
    game.startRound();
    EXPECT_EQ(game.state(), State::Running);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.completed(), 0);
    EXPECT_EQ(game.timeLeft(), 60);
    EXPECT_EQ(game.currentText(), normalText(4));
    EXPECT_GT(game.panelSerial(), serial);
    EXPECT_EQ(game.typed(), QString());
    EXPECT_EQ(game.errors(), 0);
    EXPECT_EQ(clock.activeCount(), 2); // one clock, plus the toast of the completion

    // The beat is the first round's: the next tick comes 500 ms later, and the
    // round ends at its 60th tick, 59.5 s after the restart.
    clock.advance(500);
    EXPECT_EQ(game.timeLeft(), 59);
    clock.advance(58'999);
    EXPECT_EQ(game.timeLeft(), 1);
    clock.advance(1);
    EXPECT_EQ(game.state(), State::Finished);
}

TEST_F(GameFixture, PlayAgainAfterARoundStartsAFreshClock)
{
    start(1);
    clock.advance(60'000);
    ASSERT_EQ(game.state(), State::Finished);
    // Starting 300 ms off the old beat tells the two clocks apart: a clock still on the old beat
    // would tick 700 ms after the new start, a fresh one after 1000 ms.
    clock.advance(300);
    start(5);
    EXPECT_EQ(game.state(), State::Running);
    clock.advance(999);
    EXPECT_EQ(game.timeLeft(), 60);
    clock.advance(1);
    EXPECT_EQ(game.timeLeft(), 59);
}

TEST_F(GameFixture, TypingATextThroughTheKeysScoresAndDrawsAnotherText)
{
    start(1);
    // A completion keeps drawing until the text differs from the one just finished, while
    // startRound accepts a repeat.
    random.push({pick(1), pick(1), pick(5)}); // the finished text is drawn again twice, then skipped
    bool first = true;
    for (const char *k : kText1Keys) {
        // Text 1 is 25 letters with a space between neighbours, 49 characters in all. The space is
        // typed before each letter but the first, because the last letter completes the text and a
        // space after it would go into the next panel.
        if (!first) {
            ASSERT_TRUE(game.handleKey(QStringLiteral(" ")));
        }
        first = false;
        ASSERT_TRUE(game.handleKey(QString::fromLatin1(k))) << k;
    }
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(game.completed(), 1);
    EXPECT_EQ(game.currentText(), normalText(5));
    EXPECT_EQ(random.remaining(), 0);
    EXPECT_EQ(game.typed(), QString()); // a fresh panel
    EXPECT_EQ(game.errors(), 0);
    EXPECT_EQ(game.progress(), 0);
    ASSERT_EQ(game.toasts().size(), 1);
    EXPECT_EQ(game.toasts()[0].toMap()[QStringLiteral("message")].toString(),
              QStringLiteral("Great job! Exercise completed."));
}

TEST_F(GameFixture, PastingTheWholeTextCompletesItWithoutWrongKeys)
{
    start(4);
    random.push(pick(2));
    game.editInput(normalText(4));
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(game.completed(), 1);
    EXPECT_EQ(game.currentText(), normalText(2));

    // Each text is worth 10, whatever its length or how it was typed.
    random.push(pick(4));
    // A wrong edit and a clear come first to show that neither lowers the 10 points. Neither takes
    // a draw, so the one queued above is still there for the completion.
    game.editInput(QStringLiteral("x"));
    game.clearTyped();
    game.editInput(normalText(2));
    EXPECT_EQ(game.score(), 20);
    EXPECT_EQ(game.completed(), 2);
}

TEST_F(GameFixture, ALineBreakFromTheBoxBlocksCompletionUntilErased)
{
    start(1);
    const QString text = normalText(1);
    // Letters of text 1 stand at even indexes and spaces at odd ones, so the break takes the place
    // of the space at index 3.
    game.editInput(text.left(3) + u'\n');
    EXPECT_TRUE(game.targetHtml().contains(u"class=\"wrong\""));
    // The box now holds as many characters as the text and differs in one place. Reaching the
    // length is not enough to complete it, and no draw is queued because none may be taken yet.
    game.editInput(text.left(3) + u'\n' + text.mid(4));
    EXPECT_EQ(game.score(), 0);
    random.push(pick(2));
    game.editInput(text);
    EXPECT_EQ(game.score(), 10);
}

TEST_F(GameFixture, ANewCompletionDismissesTheToastStillShown)
{
    start(1);
    random.push(pick(2));
    game.editInput(normalText(1));
    ASSERT_EQ(game.toastList().toasts().size(), 1u);
    const int firstId = game.toastList().toasts()[0].id;
    // The first toast has 2000 ms left at this point, so the 5000 ms read below can only belong to
    // a new one.
    clock.advance(3000);
    random.push(pick(3));
    game.editInput(normalText(2));
    ASSERT_EQ(game.toastList().toasts().size(), 1u);
    EXPECT_NE(game.toastList().toasts()[0].id, firstId);
    EXPECT_EQ(game.toastList().remainingMs(game.toastList().toasts()[0].id), 5000);
}

TEST_F(GameFixture, ToastsCloseAfterFiveSecondsOfBeingSeen)
{
    start(1);
    random.push(pick(2));
    game.editInput(normalText(1));
    const int id = game.toastList().toasts()[0].id;

    // Time counts only while the toast is neither hovered nor in an inactive window: 1000 ms leave
    // 4000, the 10 s of hovering take nothing, another 1000 ms leave 3000, and the 50 s without
    // focus take nothing. The clock has then run 62 s, past the round's 60.
    clock.advance(1000);
    game.setToastHovered(id, true);
    clock.advance(10'000);
    EXPECT_EQ(game.toastList().remainingMs(id), 4000);
    game.setToastHovered(id, false);
    clock.advance(1000);
    game.setWindowActive(false);
    clock.advance(50'000); // the round ends meanwhile; the toast is the screen's
    EXPECT_EQ(game.state(), State::Finished);
    EXPECT_EQ(game.toastList().remainingMs(id), 3000);
    game.setWindowActive(true);
    clock.advance(2999);
    EXPECT_EQ(game.toasts().size(), 1);
    clock.advance(1);
    EXPECT_TRUE(game.toasts().isEmpty());
}

TEST_F(GameFixture, TheCloseButtonRemovesAToast)
{
    start(1);
    random.push(pick(2));
    game.editInput(normalText(1));
    // The spy is made after the completion, so the signal for the toast's arrival is not counted.
    QSignalSpy changed(&game, &NormalGame::toastsChanged);
    game.closeToast(game.toastList().toasts()[0].id);
    EXPECT_TRUE(game.toasts().isEmpty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(clock.activeCount(), 1); // only the round's clock is left
}

TEST_F(GameFixture, KeysAreLeftAloneWhileAnInputMethodComposes)
{
    start(1);
    // A refused key is neither typed nor judged, so composing cannot cost the learner errors. The
    // same key is accepted again once the guard is released.
    game.compositionGuard()->setActive(true);
    EXPECT_FALSE(game.handleKey(QStringLiteral("u")));
    EXPECT_FALSE(game.handleKey(QStringLiteral("Backspace")));
    EXPECT_EQ(game.typed(), QString());
    EXPECT_EQ(game.errors(), 0);
    game.compositionGuard()->setActive(false);
    EXPECT_TRUE(game.handleKey(QStringLiteral("u")));
    EXPECT_EQ(game.typed(), QStringLiteral("\u1000"));
}

TEST_F(GameFixture, FiguresFollowTheKeysAndTheClock)
{
    start(1);
    QSignalSpy stats(&game, &NormalGame::statsChanged);
    EXPECT_EQ(game.wpm(), 0);
    EXPECT_EQ(game.accuracy(), 100);
    clock.advance(500);
    game.handleKey(QStringLiteral("u"));
    // The time runs from the first key, not from the start of the round, and counts as at least 1
    // ms here. One character is a fifth of a word, and 0.2 words in 1 ms make 12,000 a minute; 500
    // ms later the same 0.2 words make 24.
    EXPECT_EQ(game.wpm(), 12000);
    EXPECT_EQ(game.progress(), 2); // 1 of 49
    // The 500 ms before the key crossed no tick, so this one signal is the key's own.
    EXPECT_EQ(stats.count(), 1);
    clock.advance(500); // a tick: the figure is asked for again, and has fallen
    EXPECT_EQ(stats.count(), 2);
    EXPECT_EQ(game.wpm(), 24);
}

TEST_F(GameFixture, ClearResetsTheFigures)
{
    start(1);
    game.handleKey(QStringLiteral("u"));
    // The text asks for a space after its first letter, so the second press is the wrong one.
    game.handleKey(QStringLiteral("u"));
    ASSERT_EQ(game.errors(), 1);
    ASSERT_TRUE(game.wrongKey());
    clock.advance(2000);
    game.clearTyped();
    EXPECT_EQ(game.typed(), QString());
    EXPECT_EQ(game.wpm(), 0);
    EXPECT_EQ(game.accuracy(), 100);
    EXPECT_EQ(game.errors(), 0);
    EXPECT_EQ(game.progress(), 0);
    EXPECT_FALSE(game.wrongKey());
    EXPECT_EQ(game.keyboardCurrentUnit(), QStringLiteral("\u1000"));
}

TEST_F(GameFixture, TheViewGetsTheLineAndTheKeyboardPointer)
{
    start(4);
    // Everything before the composite is typed and nothing of it yet, so the keyboard is pointed
    // at the composite as a whole. Once its first character is in, the pointer changes to the
    // single unit still due.
    game.editInput(textBefore(4, QStringLiteral("\u1012\u103A")));
    EXPECT_EQ(game.highlightedUnit(), QStringLiteral("\u1012\u103A"));
    EXPECT_EQ(game.keyboardCompositeUnit(), QStringLiteral("\u1012\u103A"));
    EXPECT_EQ(game.keyboardCurrentUnit(), QString());
    EXPECT_EQ(game.highlightBoxStart(), game.typed().size());
    EXPECT_EQ(game.highlightBoxLength(), 2);
    EXPECT_TRUE(game.targetHtml().contains(u"<span class=\"highlight\">\u1012\u103A</span>"));

    game.handleKey(QStringLiteral("K"));
    EXPECT_EQ(game.keyboardCurrentUnit(), QStringLiteral("\u103A"));
    EXPECT_EQ(game.keyboardCompositeUnit(), QString());
    // "ဒ" is in, its asat comes next: the box covers the whole letter.
    EXPECT_EQ(game.highlightBoxStart(), game.typed().size() - 1);
    EXPECT_EQ(game.highlightBoxLength(), 2);
}

TEST_F(GameFixture, KeyboardScaleFollowsTheAreaInSteps)
{
    game.setKeyboardArea(690, 298); // no panel yet: nothing to scale
    EXPECT_EQ(game.keyboardScale(), 1.0);
    start(1);
    EXPECT_DOUBLE_EQ(game.keyboardScale(), 1.0); // (690 − 2) / 688

    struct Step {
        double w, h, scale;
    };
    // The scale is the smaller of (w − 2) / 688 and (h − 2) / 296, held between 0.38 and 1.35.
    // Each row starts from the scale the row before left, so the order matters: 349 is kept at 0.5
    // only because 346 came first, and 353 gives 351 / 688 = 0.5102, just over a hundredth away.
    const Step steps[] = {
        {1000, 500, 1.35},          // capped
        {0, 500, 1.35},             // no size: unchanged
        {1000, 0, 1.35},
        {346, 400, 0.5},            // width bound: (346 − 2) / 688
        {349, 400, 0.5},            // 0.5044: under a hundredth off, kept
        {353, 400, 0.5102},         // a hundredth and more: taken
        {1000, 150, 0.5},           // height bound: (150 − 2) / 296
        {100, 50, 0.38},            // floor
    };
    for (const Step &s : steps) {
        game.setKeyboardArea(s.w, s.h);
        EXPECT_NEAR(game.keyboardScale(), s.scale, 1e-4) << s.w << " × " << s.h;
    }

    // A fresh panel starts at 1 and takes the area's scale again.
    game.setKeyboardArea(346, 400);
    random.push(pick(2));
    // No new area is reported after this completion, so the 0.5 below comes from the area the game
    // remembered.
    game.editInput(normalText(1));
    ASSERT_EQ(game.completed(), 1);
    EXPECT_DOUBLE_EQ(game.keyboardScale(), 0.5);
}

TEST_F(GameFixture, CompactLayoutUpToTenEightyPixels)
{
    game.setWindowInnerHeight(1081);
    EXPECT_FALSE(game.compactLayout());
    game.setWindowInnerHeight(1080);
    EXPECT_TRUE(game.compactLayout());
}

TEST_F(GameFixture, CopyWritesTheTypedTextToTheClipboard)
{
    // Qt's clipboard belongs to the GUI application, so that has to exist before the first
    // clipboard call. The known text set next shows that a copy without a panel leaves the
    // clipboard as it was.
    tavimora::test::guiApp();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    game.copyTyped(); // no panel: nothing to copy
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    start(1);
    game.handleKey(QStringLiteral("u"));
    game.handleKey(QStringLiteral(" "));
    game.copyTyped();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\u1000 "));
    EXPECT_EQ(game.typed(), QStringLiteral("\u1000 "));
}

// The finished round, for the learner's progress.

TEST_F(GameFixture, EveryRoundRunOutIsHandedOnOnce)
{
    // One game, round after round, as Play Again plays them.
    const struct {
        const char *name;
        // Runs after start(1) has used its own draw, so a case queues draws only for the texts it
        // completes.
        std::function<void()> play; // from the start to the end
        ExpectedRound round;
    } cases[] = {
        {"two texts",
         [this] {
             random.push({pick(2), pick(4)});
             game.editInput(normalText(1));
             game.editInput(normalText(2));
             game.handleKey(QStringLiteral("u")); // a wrong key in the third, unfinished text
             clock.advance(60'000);
         },
         {QStringLiteral("normal"), QString(), 20, 60'000,
          {{QStringLiteral("score"), 20}, {QStringLiteral("completed"), 2}}}},
        {"nothing typed",
         [this] { clock.advance(60'000); },
         {QStringLiteral("normal"), QString(), 0, 60'000,
          {{QStringLiteral("score"), 0}, {QStringLiteral("completed"), 0}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        start(1);
        // Made anew for each case and after the start, so it counts the signals of this round
        // alone although the game is shared.
        QSignalSpy rounds(&game, &NormalGame::roundFinished);
        c.play();
        ASSERT_EQ(game.state(), State::Finished);
        // Nothing after the end hands it on again.
        clock.advance(5'000);
        game.handleKey(QStringLiteral("u"));
        tavimora::test::expectOneRound(rounds, c.round);
        // A draw left over would pick the first text of the next case.
        EXPECT_EQ(random.remaining(), 0);
    }
}

TEST_F(GameFixture, ARoundRestartedOrLeftMidWayIsNotHandedOn)
{
    QSignalSpy rounds(&game, &NormalGame::roundFinished);
    start(1);
    random.push(pick(4));
    game.editInput(normalText(1));
    clock.advance(1500);
    start(4); // the round under way is dropped, its 10 points with it
    // The tick at 1000 ms went to the dropped round. The new one gets those from 2000 to 61,000
    // ms, its 60th, and 1500 + 59,499 stops one millisecond short of that.
    clock.advance(59'499);
    EXPECT_EQ(rounds.count(), 0);
    clock.advance(1);
    // The restart keeps the beat, so this round was half a second short.
    tavimora::test::expectOneRound(rounds, {QStringLiteral("normal"), QString(), 0, 59'500,
                                            {{QStringLiteral("score"), 0}, {QStringLiteral("completed"), 0}}});

    // A screen closed mid-round takes its game with it, unrecorded.
    int closedRounds = 0;
    {
        // A second game on the same clock and draws; leaving the block destroys it with its round
        // half run. The 60 s that follow would be enough for that round to end, had its timer
        // survived.
        NormalGame closed(clock, random);
        QObject::connect(&closed, &NormalGame::roundFinished, [&] { ++closedRounds; });
        random.push(pick(2));
        closed.startRound();
        clock.advance(30'000);
    }
    clock.advance(60'000);
    EXPECT_EQ(closedRounds, 0);
}


TEST(NormalGameKeyboardScaleRule, ReadsTheWidthAndTheHeight)
{
    const struct {
        double width;
        double height;
        double scale;
    } cases[] = {
        {800, 200, (200.0 - 2) / 296},
        {2000, 1000, 1.35},
        {0, 300, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.width << " x " << c.height);
        EXPECT_NEAR(test::settledKeyboardScale(normalGameKeyboardScaleRule(), c.width, c.height), c.scale, 1e-9);
    }
}

TEST(NormalGameDraws, EveryTextCanComeFirst)
{
    for (int text = 1; text <= kNormalTextCount; ++text) {
        FakeScheduler clock;
        // Both ends of the text's fifth are tried, one per round: text 3 takes 0.4 and a hair
        // under 0.6. The lower edge belongs to the text, the upper one to the next. The second
        // round also shows that a restart may repeat the text.
        ScriptedRandom random{(text - 1) / 5.0, text / 5.0 - 1e-9};
        NormalGame game(clock, random);
        game.startRound();
        EXPECT_EQ(game.currentText(), normalText(text));
        game.startRound();
        EXPECT_EQ(game.currentText(), normalText(text));
    }
}

} // namespace

// However many keys a round takes, its presses reach the store as one batch
// when it ends; Backspace is no judged press.
TEST_F(GameFixture, ARoundOfFiveHundredPressesIsOneWrite)
{
    tavimora::test::CountingKeySink sink;
    game.setKeyPressSink(&sink);
    start(1);
    EXPECT_TRUE(game.handleKey(QString::fromLatin1(kText1Keys[0])));
    // One right press and 499 wrong ones make the 500. The key x is itself a letter of text 1,
    // further on, yet every press counts as a miss, because a wrong key does not move the position
    // past the space that is due.
    for (int i = 0; i < 499; ++i)
        EXPECT_TRUE(game.handleKey(QStringLiteral("x"))); // the text asks for a space
    EXPECT_TRUE(game.handleKey(QStringLiteral("Backspace")));
    EXPECT_EQ(sink.writes(), 0) << "nothing is written mid-round";
    clock.advance(60'000);
    ASSERT_EQ(game.state(), State::Finished);
    ASSERT_EQ(sink.writes(), 1);
    EXPECT_EQ(sink.presses(0), 500);
    EXPECT_EQ(sink.misses(0), 499);
}
