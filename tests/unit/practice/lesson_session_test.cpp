#include "fake_scheduler.h"
#include "settled_keyboard_scale.h"
#include "counting_key_sink.h"
#include "target_typer.h"
#include "keyboard/key_map.h"
#include "keyboard/text_units.h"
#include "practice/lesson_session.h"
#include "practice/lesson_texts.h"
#include "practice/target_typing.h"

#include "gui_app.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>

#include <algorithm>
#include <optional>
#include <set>

using namespace tavimora;
using namespace Qt::StringLiterals;

namespace {

using test::keysToType;

QString text(int level, int exercise)
{
    return lessonLevels()[level].texts[exercise].toString();
}

// Types keys that bring the card to exactly `prefix` of its target.
void typeUpTo(LessonSession &s, const QString &prefix)
{
    ASSERT_TRUE(s.target().startsWith(prefix));
    const auto keys = keysToType(prefix, s.typed());
    ASSERT_TRUE(keys.has_value());
    for (const QString &k : *keys)
        ASSERT_TRUE(s.handleKey(k));
    ASSERT_EQ(s.typed(), prefix);
}

void typeToTheEnd(LessonSession &s)
{
    typeUpTo(s, s.target());
    ASSERT_TRUE(s.complete());
}

} // namespace

TEST(LessonTexts, SixteenTextsOfTheGivenLengthsInFourLevels)
{
    const int lengths[4][4] = {
        {49, 59, 69, 78}, {81, 78, 82, 68}, {180, 200, 117, 154}, {171, 141, 120, 155}};
    const char16_t *keys[] = {u"beginner", u"intermediate", u"advanced", u"expert"};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(lessonLevels()[l].key, QStringView(keys[l]));
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(testing::Message() << "level " << l << " exercise " << e);
            const QString t = text(l, e);
            EXPECT_EQ(t.size(), lengths[l][e]);
            // words are separated by single spaces, and U+101B U+103E (which
            // the keyboard hint would misreport as Shift+Q) never occurs
            EXPECT_FALSE(t.startsWith(u' ') || t.endsWith(u' ') || t.contains(u"  "_s));
            EXPECT_FALSE(t.contains(u"\u101B\u103E"_s));
        }
    }
    EXPECT_EQ(text(0, 0), u"က ခ ဂ ဃ င စ ဆ ၡ ည တ ထ ဒ န ပ ဖ ဘ မ ယ ရ လ ဝ သ ဟ အ ဧ"_s);
}

TEST(LessonSession, EveryTextCanBeTypedToTheEndWithTheKeyMap)
{
    LessonSession s;
    for (int l = 0; l < 4; ++l) {
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(testing::Message() << "level " << l << " exercise " << e);
            s.selectLevel(l);
            s.selectExercise(e);
            ASSERT_EQ(s.target(), text(l, e));
            const auto keys = keysToType(s.target());
            ASSERT_TRUE(keys.has_value()) << "no key sequence types this text";
            int lastProgress = 0;
            for (const QString &k : *keys) {
                ASSERT_FALSE(s.complete());
                ASSERT_TRUE(s.handleKey(k));
                ASSERT_FALSE(s.wrongKey()) << k.toStdString();
                ASSERT_GE(s.progressPercent(), lastProgress);
                lastProgress = s.progressPercent();
            }
            EXPECT_TRUE(s.complete());
            EXPECT_EQ(s.typed(), s.target());
            EXPECT_EQ(s.progressPercent(), 100);
            EXPECT_EQ(s.nextUnit(), QString());
        }
    }
}

TEST(LessonSession, OpensOnBeginnerOneAndTypesIt)
{
    LessonSession s;
    EXPECT_EQ(s.levelLabels(), QStringList({"Beginner", "Intermediate", "Advanced", "Expert"}));
    EXPECT_EQ(s.exerciseLabels(), QStringList({"Exercise 1", "Exercise 2", "Exercise 3", "Exercise 4"}));
    EXPECT_EQ(s.levelKey(), "beginner");
    EXPECT_EQ(s.exerciseIndex(), 0);
    EXPECT_EQ(s.attempt(), 0);
    EXPECT_EQ(s.target(), text(0, 0));
    EXPECT_EQ(s.progressPercent(), 0);
    EXPECT_FALSE(s.complete());
    EXPECT_EQ(s.nextUnit(), u"\u1000"_s);

    EXPECT_TRUE(s.handleKey("u"));
    EXPECT_EQ(s.typed(), u"\u1000"_s);
    EXPECT_EQ(s.typedLength(), 1);
    EXPECT_EQ(s.progressPercent(), 2);
    EXPECT_EQ(s.nextUnit(), " ");

    // 24 of 49 code points
    typeUpTo(s, s.target().left(24));
    EXPECT_EQ(s.progressPercent(), 49);
    typeToTheEnd(s);
    EXPECT_EQ(s.progressPercent(), 100);

    // 1 of 200 is exactly half a percent, which rounds up
    s.selectLevel(2);
    s.selectExercise(1);
    ASSERT_TRUE(s.handleKey("z"));
    EXPECT_EQ(s.progressPercent(), 1);
}

TEST(LessonSession, WrongKeyIsRefusedUntilTheNextAcceptedKeyOrBackspace)
{
    LessonSession s;
    QSignalSpy shakes(&s, &LessonSession::wrongKeyEntered);
    s.handleKey("u");

    EXPECT_TRUE(s.handleKey("c")); // "ခ" where the space is due
    EXPECT_TRUE(s.wrongKey());
    EXPECT_EQ(s.typed(), u"\u1000"_s);
    EXPECT_EQ(s.progressPercent(), 2);
    EXPECT_TRUE(s.handleKey("c"));
    EXPECT_EQ(shakes.count(), 1); // staying in the state does not shake again

    EXPECT_TRUE(s.handleKey(" "));
    EXPECT_FALSE(s.wrongKey());
    EXPECT_EQ(s.typed(), u"\u1000 "_s);

    // named keys type their names, which no Karen text continues with
    for (const char *named : {"ArrowLeft", "CapsLock", "F5", "Enter", "Escape", "Delete"}) {
        SCOPED_TRACE(named);
        EXPECT_TRUE(s.handleKey(named));
        EXPECT_TRUE(s.wrongKey());
    }
    EXPECT_EQ(shakes.count(), 2);

    EXPECT_TRUE(s.handleKey("Backspace"));
    EXPECT_FALSE(s.wrongKey());
    EXPECT_EQ(s.typed(), u"\u1000"_s);
}

TEST(LessonSession, ModifierAndTabKeysAreLeftToTheWindow)
{
    LessonSession s;
    s.handleKey("u");
    s.handleKey("c");
    for (const char *key : {"Shift", "Control", "Alt", "Meta", "Tab"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(s.handleKey(key));
    }
    EXPECT_TRUE(s.wrongKey());
    EXPECT_EQ(s.typed(), u"\u1000"_s);
}

TEST(LessonSession, BackspaceErasesALetterWithAllItsMarks)
{
    LessonSession s;
    s.selectExercise(2); // Beginner 3
    const qsizetype at = s.target().indexOf(u"\u1000\u103E"_s);
    ASSERT_GT(at, 0);
    typeUpTo(s, s.target().left(at));
    s.handleKey("u");
    s.handleKey("S");
    ASSERT_EQ(s.typed(), s.target().left(at + 2));

    EXPECT_TRUE(s.handleKey("Backspace"));
    EXPECT_EQ(s.typed(), s.target().left(at));
    EXPECT_TRUE(s.handleKey("Backspace")); // the space before it
    EXPECT_EQ(s.typed(), s.target().left(at - 1));

    s.retry();
    EXPECT_TRUE(s.handleKey("Backspace")); // nothing to erase, still consumed
    EXPECT_EQ(s.typed(), QString());
}

TEST(LessonSession, MultiCodePointUnitCanBeTypedWholeOrInParts)
{
    const QString awAw = u"\u1021\u1062\u1065\u103A"_s; // "အၢၥ်"
    const struct {
        QStringList keys;
        QStringList hintsBefore; // nextUnit before each key
    } ways[] = {
        {{"t", "T"}, {u"\u1021"_s, u"\u1062"_s}},
        {{"t", "X", "m"}, {u"\u1021"_s, u"\u1062"_s, u"\u1065\u103A"_s}},
    };
    LessonSession s;
    s.selectExercise(3); // Beginner 4
    const qsizetype at = s.target().indexOf(awAw);
    ASSERT_GT(at, 0);
    for (const auto &way : ways) {
        SCOPED_TRACE(way.keys.join(u' ').toStdString());
        s.retry();
        typeUpTo(s, s.target().left(at));
        for (qsizetype i = 0; i < way.keys.size(); ++i) {
            EXPECT_EQ(s.nextUnit(), way.hintsBefore[i]);
            EXPECT_TRUE(s.handleKey(way.keys[i]));
            EXPECT_FALSE(s.wrongKey());
        }
        EXPECT_EQ(s.typed(), s.target().left(at + awAw.size()));
    }
}

TEST(TypingPlace, CountsWholeLettersOfTheTargetAndNamesTheNextUnit)
{
    const QString target = u"\u1000 \u1021\u1062\u1065\u103A"_s; // "က အၢၥ်": four graphemes, က, the space, အၢ and ၥ်
    const struct {
        QString typed;
        QString next;
        QString words;
    } cases[] = {
        {"", u"\u1000"_s, u"typed 0 of 4, next: \u1000"_s},
        {u"\u1000"_s, " ", "typed 1 of 4, next: space"},
        // Half of a letter built from several keys is not yet a letter.
        {u"\u1000 \u1021"_s, u"\u1062"_s, u"typed 2 of 4, next: \u1062"_s},
        {u"\u1000 \u1021\u1062"_s, u"\u1065\u103A"_s, u"typed 3 of 4, next: \u1065\u103A"_s},
        {target, "", "typed 4 of 4, complete"},
        // Only the part that matches counts (the dictionary card keeps wrong text).
        {u"\u1000\u1000"_s, " ", "typed 1 of 4, next: space"},
        {u"\u1006"_s, "", "typed 0 of 4"},
        {"", "\n", "typed 0 of 4, next: new line"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describeTypingPlace(target, c.typed, c.next), c.words) << c.typed.toStdString();
}

TEST(LessonSession, PlaceDescriptionFollowsTheCard)
{
    LessonSession s;
    QSignalSpy moved(&s, &LessonSession::nextUnitChanged);
    const int letters = int(splitGraphemes(s.target()).size());
    EXPECT_EQ(s.placeDescription(), u"typed 0 of %1, next: \u1000"_s.arg(letters));
    ASSERT_TRUE(s.handleKey("u"));
    EXPECT_EQ(s.placeDescription(), u"typed 1 of %1, next: space"_s.arg(letters));
    EXPECT_GE(moved.count(), 1);
    ASSERT_TRUE(s.handleKey("c")); // wrong: the place stays
    EXPECT_EQ(s.placeDescription(), u"typed 1 of %1, next: space"_s.arg(letters));
    typeToTheEnd(s);
    EXPECT_EQ(s.placeDescription(), u"typed %1 of %1, complete"_s.arg(letters));
    moved.clear();
    s.selectLevel(1);
    EXPECT_GE(moved.count(), 1);
    EXPECT_TRUE(s.placeDescription().startsWith(u"typed 0 of "_s));
}

TEST(LessonSession, EnterOrEscapeAfterCompletionGoesOnWithinTheLevel)
{
    LessonSession s;
    s.selectLevel(1);
    const int attempt = s.attempt();

    for (const char *goOn : {"Enter", "Escape", "Enter"}) {
        SCOPED_TRACE(goOn);
        const int exercise = s.exerciseIndex();
        ASSERT_TRUE(s.hasGoOn());
        typeToTheEnd(s);
        // a finished text takes nothing but the go-on keys
        EXPECT_FALSE(s.handleKey("u"));
        EXPECT_FALSE(s.handleKey("Backspace"));
        EXPECT_TRUE(s.complete());
        EXPECT_EQ(s.typed(), s.target());

        EXPECT_TRUE(s.handleKey(goOn));
        EXPECT_EQ(s.exerciseIndex(), exercise + 1);
        EXPECT_EQ(s.target(), text(1, exercise + 1));
        EXPECT_EQ(s.typed(), QString());
        EXPECT_FALSE(s.complete());
        EXPECT_EQ(s.progressPercent(), 0);
        EXPECT_EQ(s.attempt(), attempt);
    }

    // the last exercise of a level neither wraps nor moves to the next level
    EXPECT_FALSE(s.hasGoOn());
    typeToTheEnd(s);
    EXPECT_TRUE(s.handleKey("Enter"));
    EXPECT_TRUE(s.handleKey("Escape"));
    EXPECT_EQ(s.levelIndex(), 1);
    EXPECT_EQ(s.exerciseIndex(), 3);
    EXPECT_TRUE(s.complete());
    EXPECT_EQ(s.progressPercent(), 100);
}

TEST(LessonSession, KeysDuringACompositionAreIgnored)
{
    tavimora::test::guiApp();
    QObject focusedItem;
    LessonSession s;
    s.handleKey("u");
    s.handleKey("c");

    QInputMethodEvent composing(u"\u1000"_s, {});
    QCoreApplication::sendEvent(&focusedItem, &composing);
    for (const char *key : {"u", " ", "Backspace", "Enter", "Shift", "c"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(s.handleKey(key));
    }
    EXPECT_EQ(s.typed(), u"\u1000"_s);
    EXPECT_TRUE(s.wrongKey());

    QInputMethodEvent committed;
    committed.setCommitString(u"\u1000"_s);
    QCoreApplication::sendEvent(&focusedItem, &committed);
    EXPECT_TRUE(s.handleKey(" "));
    EXPECT_EQ(s.typed(), u"\u1000 "_s);

    // also when the text is complete
    typeToTheEnd(s);
    s.compositionGuard()->setActive(true);
    EXPECT_FALSE(s.handleKey("Enter"));
    EXPECT_EQ(s.exerciseIndex(), 0);

    // a fresh card does not inherit the old card's composition
    s.retry();
    EXPECT_TRUE(s.handleKey("u"));
}

TEST(LessonSession, SelectorsAndRetryStartFreshCards)
{
    LessonSession s;
    QSignalSpy attempts(&s, &LessonSession::attemptChanged);

    const struct {
        const char *what;
        std::function<void()> act;
        int level, exercise, attempt;
        bool fresh;
    } steps[] = {
        {"level", [&] { s.selectLevel(2); }, 2, 0, 1, true},
        {"exercise", [&] { s.selectExercise(3); }, 2, 3, 2, true},
        {"same exercise again", [&] { s.selectExercise(3); }, 2, 3, 3, true},
        {"retry", [&] { s.retry(); }, 2, 3, 4, true},
        {"another level resets the exercise", [&] { s.selectLevel(3); }, 3, 0, 5, true},
        {"same level again", [&] { s.selectLevel(3); }, 3, 0, 6, true},
        {"level out of range", [&] { s.selectLevel(4); }, 3, 0, 6, false},
        {"exercise out of range", [&] { s.selectExercise(-1); }, 3, 0, 6, false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        s.handleKey("u");
        s.handleKey("Q"); // leave the card part typed and in the wrong-key state
        step.act();
        EXPECT_EQ(s.levelIndex(), step.level);
        EXPECT_EQ(s.exerciseIndex(), step.exercise);
        EXPECT_EQ(s.attempt(), step.attempt);
        EXPECT_EQ(attempts.count(), step.attempt);
        EXPECT_EQ(s.target(), text(step.level, step.exercise));
        // Expert 1 begins with "က", so an unchanged card keeps it
        EXPECT_EQ(s.typed(), step.fresh ? QString() : u"\u1000"_s);
        EXPECT_EQ(s.wrongKey(), !step.fresh);
        EXPECT_EQ(s.progressPercent() == 0, step.fresh);
    }
    EXPECT_EQ(s.levelKey(), "expert");

    // a finished card is fresh again after Retry
    typeToTheEnd(s);
    s.retry();
    EXPECT_FALSE(s.complete());
    EXPECT_EQ(s.nextUnit(), s.target().left(1));
}

TEST(LessonKeyboardScaleRule, GrowsOnATallWindowForAnOrdinaryText)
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
        EXPECT_NEAR(test::settledKeyboardScale(lessonKeyboardScaleRule(c.windowHeight, c.targetLength), c.width), c.scale, 1e-9);
    }
}

TEST(LessonSession, KeyboardScaleFollowsTheRegionWidthWithinBounds)
{
    const struct {
        const char *what;
        int level, exercise;
        double width, windowHeight, scale;
        int height;
    } cases[] = {
        {"wide region", 0, 0, 1000, 900, 1.1, 326},
        {"middle", 0, 0, 500, 900, 498.0 / 688, 215},
        {"narrow region", 0, 0, 200, 900, 0.46, 137},
        {"tall window", 0, 0, 1000, 1100, 1.35, 400},
        {"1050 is not tall", 0, 0, 1000, 1050, 1.1, 326},
        {"180 code points, tall window", 2, 0, 1000, 1100, 1.35, 400},
        {"200 code points, tall window", 2, 1, 1000, 1100, 1.1, 326},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LessonSession s;
        s.selectLevel(c.level);
        s.selectExercise(c.exercise);
        s.updateKeyboardScale(c.width, c.windowHeight);
        EXPECT_DOUBLE_EQ(s.keyboardScale(), c.scale);
        EXPECT_EQ(s.keyboardHeight(), c.height);
    }
}

TEST(LessonSession, KeyboardScaleIgnoresSmallChangesAndZeroWidth)
{
    LessonSession s;
    QSignalSpy changed(&s, &LessonSession::keyboardScaleChanged);
    s.updateKeyboardScale(500, 900);
    ASSERT_EQ(changed.count(), 1);

    s.updateKeyboardScale(506, 900); // 6 px: under 0.01
    EXPECT_DOUBLE_EQ(s.keyboardScale(), 498.0 / 688);
    s.updateKeyboardScale(508, 900); // 10 px from the shown scale, not from the last call
    EXPECT_DOUBLE_EQ(s.keyboardScale(), 506.0 / 688);
    s.updateKeyboardScale(0, 900);
    EXPECT_DOUBLE_EQ(s.keyboardScale(), 506.0 / 688);
    EXPECT_EQ(changed.count(), 2);

    // a fresh card recomputes at once, and its target length sets the bound
    s.selectLevel(2);
    s.updateKeyboardScale(1000, 1100);
    EXPECT_DOUBLE_EQ(s.keyboardScale(), 1.35);
    s.selectExercise(1);
    EXPECT_DOUBLE_EQ(s.keyboardScale(), 1.1);
    s.selectExercise(0);
    EXPECT_DOUBLE_EQ(s.keyboardScale(), 1.35);
}

// The clock starts at the first accepted key, not at the card's opening nor at
// a wrong key before it; every wrong press counts, staying wrong or not.
TEST(LessonSession, AFinishedCardReportsItsTimeFromTheFirstAcceptedKeyAndItsWrongKeys)
{
    test::FakeScheduler clock;
    LessonSession s(clock);
    QSignalSpy finished(&s, &LessonSession::exerciseFinished);

    clock.advance(5000);
    s.handleKey("c"); // wrong before anything is typed
    clock.advance(1000);
    s.handleKey("u"); // the clock starts here
    s.handleKey("c");
    s.handleKey("c");
    s.handleKey("Backspace"); // erasing is not a wrong key
    EXPECT_EQ(s.wrongKeys(), 3);
    clock.advance(20000);
    typeToTheEnd(s);

    ASSERT_EQ(finished.count(), 1);
    const QVariantMap r = finished.at(0).at(0).toMap();
    EXPECT_EQ(r.value("level").toInt(), 0);
    EXPECT_EQ(r.value("exercise").toInt(), 0);
    EXPECT_EQ(r.value("elapsedMs").toLongLong(), 20000);
    EXPECT_EQ(r.value("graphemes").toInt(), splitGraphemes(text(0, 0)).size());
    EXPECT_EQ(r.value("graphemes").toInt(), 49); // 25 letters, 24 spaces
    EXPECT_EQ(r.value("wrongKeys").toInt(), 3);
    EXPECT_EQ(r.value("wpm").toInt(), 29);      // 9.8 words in a third of a minute
    EXPECT_EQ(r.value("accuracy").toInt(), 94); // 100 - 3/49
}

TEST(LessonSession, RetryAndANewCardStartTheFiguresAfresh)
{
    test::FakeScheduler clock;
    LessonSession s(clock);
    QSignalSpy finished(&s, &LessonSession::exerciseFinished);

    const struct {
        const char *what;
        std::function<void()> fresh;
        int level, exercise;
    } cases[] = {
        {"retry", [&] { s.retry(); }, 0, 0},
        {"another exercise", [&] { s.selectExercise(1); }, 0, 1},
        {"going on after a finished card", [&] { typeToTheEnd(s); s.handleKey("Enter"); }, 0, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // part typed, with a wrong key, on the old card (the last case's
        // card was finished, so it is begun again)
        if (s.complete())
            s.retry();
        ASSERT_TRUE(s.handleKey(keysToType(s.target())->first()));
        s.handleKey("F5");
        clock.advance(7000);
        c.fresh();
        EXPECT_EQ(s.wrongKeys(), 0);
        clock.advance(3000); // idle on the fresh card: not counted
        finished.clear();
        const auto keys = keysToType(s.target());
        ASSERT_TRUE(keys.has_value());
        ASSERT_TRUE(s.handleKey(keys->first()));
        clock.advance(12000);
        typeToTheEnd(s);
        ASSERT_EQ(finished.count(), 1);
        const QVariantMap r = finished.at(0).at(0).toMap();
        EXPECT_EQ(r.value("level").toInt(), c.level);
        EXPECT_EQ(r.value("exercise").toInt(), c.exercise);
        EXPECT_EQ(r.value("elapsedMs").toLongLong(), 12000);
        EXPECT_EQ(r.value("wrongKeys").toInt(), 0);
        EXPECT_EQ(r.value("accuracy").toInt(), 100);
    }
}

// A card's presses are one write when its text is done, and a card left
// part-way (another exercise, or the screen closing) keeps what was typed.
TEST(LessonKeyPresses, OneWritePerCardAndNothingLostWhenLeftMidText)
{
    test::FakeScheduler clock;
    test::CountingKeySink sink;
    {
        LessonSession s(clock, &sink);
        typeToTheEnd(s);
        ASSERT_EQ(sink.writes(), 1);
        // Beginner 1 is 25 letters and 24 spaces, one key each, all accepted
        EXPECT_EQ(sink.presses(0), 49);
        EXPECT_EQ(sink.misses(0), 0);

        s.handleKey(QStringLiteral("Enter")); // Beginner 2
        EXPECT_TRUE(s.handleKey(QStringLiteral("w")));
        EXPECT_TRUE(s.handleKey(QStringLiteral("u"))); // wrong
        EXPECT_EQ(sink.writes(), 1);
        s.selectExercise(3);
        ASSERT_EQ(sink.writes(), 2);
        EXPECT_EQ(sink.presses(1), 2);
        EXPECT_EQ(sink.misses(1), 1);
        s.selectExercise(3); // nothing typed on that card: nothing to write
        EXPECT_TRUE(s.handleKey(QStringLiteral("c")));
    }
    ASSERT_EQ(sink.writes(), 3) << "the closing screen's card";
    EXPECT_EQ(sink.presses(2), 1);
}
