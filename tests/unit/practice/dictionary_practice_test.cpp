/*
 * Feeds key names to the dictionary practice model and reads back the typed text, box states,
 * counters and signals. Tests that build a Practice apply a made-up word list at once, with no
 * thread in between. Tests that call startLoading go through the global thread pool instead, so
 * they have to let events run before the result shows. Scripted draws, a fake clock and a counting
 * sink stand in for chance, time and storage, which lets draws, milliseconds and writes be
 * compared exactly. The keyboard scale is checked twice, once as a bare rule and once through the
 * model that remembers the region and window height.
 */
#include "practice/dictionary_practice.h"
#include "settled_keyboard_scale.h"
#include "common/time_sources.h"
#include "counting_key_sink.h"
#include "fake_scheduler.h"
#include "scripted_random.h"
#include "assets/asset_store.h"

#include "test_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtCore/qtestsupport_core.h>

using namespace tavimora;
using State = DictionaryWordBoxes::State;

namespace {

// Reads the literal up to its terminating zero and copies it, so a word given this way cannot
// contain a zero character.
QString u(const char16_t *text)
{
    return QStringView(text).toString();
}

// Entries keep the order of the list, so the first word is index 0. An empty list still gives a
// load marked ok, which is how the tests tell a dictionary without words from a failed read.
DictionaryLoad fixture(std::initializer_list<const char16_t *> words)
{
    DictionaryLoad load;
    load.ok = true;
    for (const char16_t *w : words)
        load.entries.append({u(w), QStringLiteral("meaning")});
    return load;
}

// A model with a fixture applied as a finished read would apply it.
struct Practice {
    // The draws are handed out in the order given. Tests that never reach a draw leave them out.
    explicit Practice(std::initializer_list<const char16_t *> words, std::initializer_list<double> draws = {})
        : random(draws), model(random)
    {
        model.applyLoad(fixture(words));
    }
    // True means that the model took every key, not that the keys were right: a wrong key is taken
    // too, so {"ArrowLeft", "x", "Enter"} gives true on a word that accepts none of them.
    bool type(std::initializer_list<const char *> keys)
    {
        bool all = true;
        // The call stands before "&& all" so that a refused key does not short-circuit the rest;
        // the later keys still reach the model.
        for (const char *k : keys)
            all = model.handleKey(QString::fromUtf8(k)) && all;
        return all;
    }
    // Declared before the model, which draws from it by reference: it is built first and destroyed
    // last.
    test::ScriptedRandom random;
    DictionaryPractice model;
};

// Gives one state per box in word order. A box holds a grapheme, so the result can be shorter than
// the word's length in characters.
std::vector<State> states(DictionaryPractice &m)
{
    std::vector<State> out;
    for (int i = 0; i < m.boxes()->rowCount(); ++i)
        out.push_back(m.boxes()->stateAt(i));
    return out;
}

// The order matters: the workers finish first, so whatever they post to this thread is already
// queued when the events are delivered. The other way round, a late result could stay in the
// queue.
void drain()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(DictionaryPractice, ShippedDictionaryFirstWordTypedAndEnterMovesOn)
{
    tavimora::test::coreApp();
    test::ScriptedRandom random;
    DictionaryPractice m(random);
    EXPECT_TRUE(m.loading());
    EXPECT_FALSE(m.hasWord());
    EXPECT_FALSE(m.handleKey(QStringLiteral("u"))); // nothing to type while loading

    m.startLoading(AssetStore::builtIn());
    // Loading ends on failure as well as on success, so the wait alone proves little; the error is
    // looked at straight after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.loading(); }, 10'000));
    ASSERT_TRUE(m.loadError().isEmpty()) << m.loadError().toStdString();
    // The test later steps to the second entry and reads it by index, so one entry would not do.
    ASSERT_GT(m.entryCount(), 1);
    EXPECT_EQ(m.currentIndex(), 0);
    ASSERT_EQ(m.word(), u(u"က"));
    EXPECT_EQ(m.nextUnit(), u(u"က"));
    EXPECT_EQ(m.progressPercent(), 0);
    EXPECT_EQ(states(m), std::vector<State>{State::Current});

    EXPECT_TRUE(m.handleKey(QStringLiteral("u")));
    EXPECT_TRUE(m.complete());
    EXPECT_EQ(m.typed(), u(u"က"));
    EXPECT_EQ(m.progressPercent(), 100);
    EXPECT_EQ(m.correctPrefixLength(), 1);
    EXPECT_EQ(m.wordLength(), 1);
    EXPECT_EQ(m.completedCount(), 1);
    EXPECT_TRUE(m.nextUnit().isEmpty());
    EXPECT_EQ(states(m), std::vector<State>{State::Correct});
    EXPECT_FALSE(m.handleKey(QStringLiteral("u"))); // a finished word takes no more keys

    // Taken from the loaded entries rather than spelled out, so the test depends only on the first
    // shipped word.
    const QString second = m.entries().at(1).word;
    EXPECT_TRUE(m.handleKey(QStringLiteral("Enter")));
    EXPECT_EQ(m.currentIndex(), 1);
    EXPECT_EQ(m.word(), second);
    EXPECT_TRUE(m.typed().isEmpty());
    EXPECT_FALSE(m.complete());
    EXPECT_EQ(m.progressPercent(), 0);
    // The count belongs to the session, not to the word: moving on clears the typed text and
    // progress but keeps it.
    EXPECT_EQ(m.completedCount(), 1);
    EXPECT_TRUE(m.canPrev());
}

TEST(DictionaryPractice, RetryOnACompletedWordCountsASecondCompletion)
{
    Practice p({u"က", u"ခ"});
    // Attached after the fixture has been applied, so nothing the load emitted is counted.
    QSignalSpy words(&p.model, &DictionaryPractice::wordChanged);
    ASSERT_TRUE(p.type({"u"}));
    ASSERT_TRUE(p.model.complete());
    p.model.retry();
    EXPECT_FALSE(p.model.complete());
    EXPECT_TRUE(p.model.typed().isEmpty());
    EXPECT_EQ(p.model.currentIndex(), 0);
    EXPECT_EQ(p.model.completedCount(), 1);
    EXPECT_EQ(p.model.nextUnit(), u(u"က"));
    ASSERT_TRUE(p.type({"u"}));
    EXPECT_TRUE(p.model.complete());
    EXPECT_EQ(p.model.completedCount(), 2);
    // Finishing and retrying stay on the same entry, so neither may announce a word change. This
    // has to be checked before next() below moves the index.
    EXPECT_EQ(words.count(), 0);

    // Retry halfway also keeps the index and clears a wrong key.
    p.model.next();
    ASSERT_TRUE(p.type({"q"}));
    ASSERT_TRUE(p.model.wrongKey());
    p.model.retry();
    EXPECT_FALSE(p.model.wrongKey());
    EXPECT_EQ(p.model.currentIndex(), 1);
}

TEST(DictionaryPractice, ATrailingSpaceIsPartOfTheWordAndNeedsTheSpaceBar)
{
    Practice p({u"ခွံ "});
    // Three characters make up the first grapheme and the space is the fourth, while the boxes
    // number only two.
    EXPECT_EQ(p.model.wordLength(), 4);
    ASSERT_EQ(p.model.boxes()->texts(), (QStringList{u(u"ခွံ"), u(u" ")}));

    ASSERT_TRUE(p.type({"c", "G", "H"}));
    EXPECT_EQ(p.model.typed(), u(u"ခွံ"));
    EXPECT_FALSE(p.model.complete());
    // Progress counts characters, not boxes: 3 of 4 is 75, where one box of two would give 50.
    EXPECT_EQ(p.model.progressPercent(), 75);
    EXPECT_EQ(p.model.correctPrefixLength(), 3);
    EXPECT_EQ(p.model.nextUnit(), u(u" "));
    EXPECT_EQ(states(p.model), (std::vector<State>{State::Correct, State::Current}));

    ASSERT_TRUE(p.type({"Enter"})); // before completion Enter is just a wrong key
    EXPECT_TRUE(p.model.wrongKey());
    EXPECT_FALSE(p.model.complete());

    // The right key is accepted straight after a wrong one and clears the error; no Backspace is
    // needed in between.
    ASSERT_TRUE(p.type({" "}));
    EXPECT_TRUE(p.model.complete());
    EXPECT_FALSE(p.model.wrongKey());
    EXPECT_EQ(p.model.completedCount(), 1);
    EXPECT_EQ(states(p.model), (std::vector<State>{State::Correct, State::Correct}));
}

TEST(DictionaryPractice, AGraphemeBoxStaysCurrentUntilAllItsCodePointsAreTyped)
{
    // "ကှၢ်" is one letter with its marks: one box, current until its last mark.
    Practice p({u"ကှၢ်လ"});
    ASSERT_EQ(p.model.boxes()->texts(), (QStringList{u(u"ကှၢ်"), u(u"လ")}));
    // Two of the first grapheme's four characters are in, so its box has to stay current and the
    // next one pending.
    ASSERT_TRUE(p.type({"u", "S"}));
    EXPECT_EQ(p.model.typed(), u(u"ကှ"));
    EXPECT_EQ(states(p.model), (std::vector<State>{State::Current, State::Pending}));

    // Created after the typing, so it counts only what Backspace emits.
    QSignalSpy changed(p.model.boxes(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(p.type({"Backspace"})); // the whole grapheme goes
    EXPECT_TRUE(p.model.typed().isEmpty());
    EXPECT_EQ(states(p.model), (std::vector<State>{State::Current, State::Pending}));
    // Backspace removes two characters but reports once. The states read the same before and
    // after, so they alone would not show that the boxes were refreshed.
    EXPECT_EQ(changed.count(), 1);
}

TEST(DictionaryPractice, RandomDrawsAnotherWordOrDoesNothing)
{
    {
        SCOPED_TRACE("one entry: no draw is made");
        Practice p({u"က"});
        // With a single entry no draw could give a different index, so the call has to return
        // before drawing.
        p.model.random();
        EXPECT_EQ(p.model.currentIndex(), 0);
        EXPECT_EQ(p.random.used(), 0);
    }
    {
        SCOPED_TRACE("no entries");
        Practice p({});
        p.model.random();
        EXPECT_EQ(p.random.used(), 0);
        EXPECT_FALSE(p.model.hasWord());
    }
    {
        SCOPED_TRACE("two entries: a draw of the current word is drawn again");
        // A draw times the entry count, rounded down, is the index. From index 0, 0.2 gives 0 and
        // is rejected, then 0.9 gives 1. From index 1, 0.99 gives 1 and is rejected, then 0.0
        // gives 0.
        Practice p({u"က", u"ခ"}, {0.2, 0.9, 0.99, 0.0});
        ASSERT_TRUE(p.type({"u"}));
        p.model.random();
        EXPECT_EQ(p.model.currentIndex(), 1);
        EXPECT_EQ(p.random.used(), 2);
        EXPECT_TRUE(p.model.typed().isEmpty()); // a word change starts afresh
        EXPECT_FALSE(p.model.complete());
        p.model.random();
        EXPECT_EQ(p.model.currentIndex(), 0);
        EXPECT_EQ(p.random.used(), 4);
    }
    {
        SCOPED_TRACE("draws map uniformly onto all entries");
        // Times four, 0.26 is 1.04 and 0.74 is 2.96, both close to the edge of their slot, and
        // 0.9999 is 3.9996, which must still give the last index and not run past it.
        Practice p({u"က", u"ခ", u"ဂ", u"ဃ"}, {0.26, 0.74, 0.5, 0.9999});
        std::vector<int> picks;
        for (int i = 0; i < 3; ++i) {
            p.model.random();
            picks.push_back(p.model.currentIndex());
        }
        // 0.5 → 2 is the current index after 0.74, so it is drawn again.
        EXPECT_EQ(picks, (std::vector<int>{1, 2, 3}));
        // Three picks used four draws, which confirms that exactly one was repeated.
        EXPECT_EQ(p.random.remaining(), 0);
    }
}

TEST(DictionaryPractice, PrevAndNextStopAtTheEnds)
{
    Practice p({u"က", u"ခ", u"ဂ"});
    EXPECT_FALSE(p.model.canPrev());
    EXPECT_TRUE(p.model.canNext());
    // At the first entry prev() does nothing; it does not wrap round to the last.
    p.model.prev();
    EXPECT_EQ(p.model.currentIndex(), 0);

    ASSERT_TRUE(p.type({"q"}));
    ASSERT_TRUE(p.model.wrongKey());
    p.model.next();
    EXPECT_EQ(p.model.currentIndex(), 1);
    EXPECT_FALSE(p.model.wrongKey()); // a word change clears it
    EXPECT_TRUE(p.model.canPrev());
    EXPECT_TRUE(p.model.canNext());
    p.model.next();
    EXPECT_EQ(p.model.word(), u(u"ဂ"));
    EXPECT_FALSE(p.model.canNext());
    // The same holds at the other end: index 2 stays and does not become 0.
    p.model.next();
    EXPECT_EQ(p.model.currentIndex(), 2);

    // Completed on the last entry: Enter and Escape are taken but go nowhere.
    ASSERT_TRUE(p.type({"*"}));
    ASSERT_TRUE(p.model.complete());
    // Both keys report taken because Enter leaves the word complete, so Escape meets the same
    // state. Had Enter restarted the word, Escape would have been a wrong key.
    EXPECT_TRUE(p.type({"Enter", "Escape"}));
    EXPECT_EQ(p.model.currentIndex(), 2);
    EXPECT_TRUE(p.model.complete());

    p.model.prev();
    EXPECT_EQ(p.model.currentIndex(), 1);
    // Going back opens the earlier word unfinished, so it has to be typed before Escape can move
    // on.
    EXPECT_FALSE(p.model.complete());
    ASSERT_TRUE(p.type({"c"}));
    EXPECT_TRUE(p.type({"Escape"})); // Escape goes on as Enter does
    EXPECT_EQ(p.model.currentIndex(), 2);
}

TEST(DictionaryPractice, KeysThatAreIgnoredOrRefused)
{
    tavimora::test::coreApp();
    Practice p({u"ကၢ"});
    QSignalSpy shakes(&p.model, &DictionaryPractice::wrongKeyEntered);

    for (const char *k : {"Shift", "Control", "Alt", "Meta", "Tab"}) {
        // These are refused outright: false tells the caller that the key was not used, and the
        // word is not marked wrong.
        EXPECT_FALSE(p.model.handleKey(QString::fromLatin1(k))) << k;
    }
    EXPECT_FALSE(p.model.wrongKey());

    // Named keys and keys the word does not continue with are wrong keys; the
    // card shakes on entering that state only.
    EXPECT_TRUE(p.type({"ArrowLeft", "x", "Enter"}));
    EXPECT_TRUE(p.model.wrongKey());
    EXPECT_TRUE(p.model.typed().isEmpty());
    // Three wrong keys in a row give one signal, since only the first changes the state from right
    // to wrong.
    EXPECT_EQ(shakes.count(), 1);

    // Backspace on nothing typed still clears the wrong key.
    EXPECT_TRUE(p.type({"Backspace"}));
    EXPECT_FALSE(p.model.wrongKey());

    // During a composition nothing is handled, Backspace included.
    p.model.compositionGuard()->setActive(true);
    EXPECT_FALSE(p.model.handleKey(QStringLiteral("u")));
    EXPECT_FALSE(p.model.handleKey(QStringLiteral("Backspace")));
    EXPECT_TRUE(p.model.typed().isEmpty());
    p.model.compositionGuard()->setActive(false);

    ASSERT_TRUE(p.type({"u", "x"}));
    EXPECT_TRUE(p.model.wrongKey());
    // Backspace had cleared the earlier error, so this wrong key enters the state anew and counts
    // as the second shake.
    EXPECT_EQ(shakes.count(), 2);
    // Key names are case-sensitive: "x" was wrong here a moment ago, while "X" types the second
    // character and finishes the word.
    ASSERT_TRUE(p.type({"X"}));
    EXPECT_FALSE(p.model.wrongKey());
    EXPECT_TRUE(p.model.complete());
}

// The hint and the accepted key can differ: nextUnit() names what to light up, while handleKey()
// compares with the word's own characters. Using one for the other would break words with this
// pair.
TEST(DictionaryPractice, TheJoinedPairIsHintedWholeButTypedInTwoKeys)
{
    // U+101B U+103E looks like U+1061, so the keyboard lights that key
    // (Shift+Q); the word itself still takes Shift+7 and Shift+S.
    Practice p({u"ရှ"});
    EXPECT_EQ(p.model.nextUnit(), u(u"\u1061"));
    EXPECT_TRUE(p.model.handleKey(QStringLiteral("Q"))); // the lit key itself is refused
    EXPECT_TRUE(p.model.wrongKey());
    EXPECT_TRUE(p.model.typed().isEmpty());
    ASSERT_TRUE(p.type({"&"}));
    EXPECT_EQ(p.model.typed(), u(u"ရ"));
    ASSERT_TRUE(p.type({"S"}));
    EXPECT_TRUE(p.model.complete());
}

TEST(DictionaryPractice, AFailedOrEmptyLoadLeavesNothingToType)
{
    tavimora::test::coreApp();
    DictionaryLoad failed;
    failed.error = QStringLiteral("the dictionary is not a list of entries");
    const DictionaryLoad empty = fixture({});
    // The cast gives both list elements the same pointer type; one object is const and the other
    // is not, and a braced list in a range-for needs a single type.
    for (const DictionaryLoad *load : {static_cast<const DictionaryLoad *>(&failed), &empty}) {
        test::ScriptedRandom random;
        DictionaryPractice m(random);
        QSignalSpy loadingSpy(&m, &DictionaryPractice::loadingChanged);
        m.applyLoad(*load);
        EXPECT_FALSE(m.loading());
        // A model counts as loading from its construction, so applying a result ends that state
        // once, even when startLoading was not called and the load failed.
        EXPECT_EQ(loadingSpy.count(), 1);
        EXPECT_EQ(m.loadError(), load->error);
        EXPECT_EQ(m.entryCount(), 0);
        EXPECT_FALSE(m.hasWord());
        EXPECT_TRUE(m.word().isEmpty());
        EXPECT_TRUE(m.nextUnit().isEmpty());
        EXPECT_EQ(m.boxes()->rowCount(), 0);
        EXPECT_FALSE(m.handleKey(QStringLiteral("u")));
        EXPECT_FALSE(m.handleKey(QStringLiteral("Enter")));
        EXPECT_FALSE(m.canPrev());
        EXPECT_FALSE(m.canNext());
        m.random();
        m.next();
        m.prev();
        m.retry();
        // The index reads 0 even without entries, so it does not show that a word exists;
        // hasWord() does.
        EXPECT_EQ(m.currentIndex(), 0);
        EXPECT_EQ(random.used(), 0);
        EXPECT_FALSE(m.wrongKey());
    }
}

TEST(DictionaryPractice, ALoadFinishingAfterTheScreenClosedIsDropped)
{
    tavimora::test::coreApp();
    for (const bool workerDoneFirst : {false, true}) {
        SCOPED_TRACE(workerDoneFirst ? "worker finished before the close" : "worker still running at the close");
        // Holds the worker inside the read until the test lets it go, which makes both orders of
        // finishing and closing repeatable.
        QSemaphore gate;
        bool workerRan = false;
        test::ScriptedRandom random;
        auto *screen = new QObject;
        // The screen owns the model, so deleting the screen below destroys the model as well.
        auto *model = new DictionaryPractice(random, screen);
        // The read refers to locals of this loop pass, so the pass must not end before the worker
        // has; drain() sees to that.
        model->startLoading([&] {
            gate.acquire();
            workerRan = true;
            return fixture({u"က"});
        });
        EXPECT_TRUE(model->loading());
        if (workerDoneFirst) {
            gate.release();
            QThreadPool::globalInstance()->waitForDone(); // delivery posted, not yet handled
        }
        const QPointer<DictionaryPractice> watch(model);
        delete screen;
        EXPECT_TRUE(watch.isNull());
        if (!workerDoneFirst)
            gate.release();
        // Waiting for the worker also makes it sound to read workerRan afterwards, although it is
        // a plain bool written on another thread.
        drain(); // under the sanitizers, any touch of the dead model fails here
        EXPECT_TRUE(workerRan);
    }

    // The same read delivered to a model still open does arrive, once; a
    // second start on the same opening reads nothing.
    test::ScriptedRandom random;
    DictionaryPractice model(random);
    int reads = 0;
    const auto read = [&] {
        ++reads;
        return fixture({u"က", u"ခ"});
    };
    model.startLoading(read);
    // Called while the first read is still pending, so this has to be ignored rather than queued.
    model.startLoading(read);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.loading(); }, 10'000));
    // Lets any second read finish too, so that it would show up in the count below.
    drain();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(model.entryCount(), 2);
}

TEST(DictionaryKeyboardScaleRule, ReadsTheHeightWithBoundsThatGrowWithTheWindow)
{
    // The scale is the smaller of (width - 16) / 688 and (height - 16) / 296, held between 0.38
    // and a ceiling set by the window height. For 1000 x 400 these are about 1.43 and 1.30, so a
    // 900 window cuts the result to 0.94, while at 1200 the height decides.
    const struct {
        double windowHeight;
        double width;
        double height;
        double scale;
    } cases[] = {
        {900, 1000, 400, 0.94},
        {1000, 1000, 400, 1.02},
        {1080, 1000, 400, 1.02},
        {1200, 1000, 400, (400.0 - 16) / 296},
        {1200, 600, 600, (600.0 - 16) / 688},
        {1200, 200, 100, 0.38},
        {1200, 600, 0, 1.0}, // no height yet
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.windowHeight << ", region " << c.width << " x " << c.height);
        EXPECT_NEAR(test::settledKeyboardScale(dictionaryKeyboardScaleRule(c.windowHeight), c.width, c.height), c.scale, 1e-9);
    }
}

TEST(DictionaryPractice, KeyboardScaleFollowsTheRegionAndTheWindowHeight)
{
    // The window heights sit in pairs on both sides of each step, 960 and 961, then 1080 and 1081,
    // so a changed comparison shows. In a 1400 x 800 region both ratios exceed 1.35, which leaves
    // the ceiling to decide.
    const struct {
        double window, width, height, scale;
    } cases[] = {
        {900, 1400, 800, 0.94},                   // at most 960 px tall
        {960, 1400, 800, 0.94},
        {961, 1400, 800, 1.02},
        {1080, 1400, 800, 1.02},
        {1081, 1400, 800, 1.35},
        {1200, 1400, 200, (200 - 16) / 296.0},    // the height bounds it
        {1200, 500, 800, (500 - 16) / 688.0},     // the width bounds it
        {1200, 100, 100, 0.38},                   // never below 0.38
    };
    for (const auto &c : cases) {
        // Each case gets a fresh model, since an existing scale ignores small changes and would
        // let one case affect the next.
        Practice p({u"က"});
        p.model.setWindowHeight(c.window);
        p.model.updateKeyboardRegion(c.width, c.height);
        EXPECT_DOUBLE_EQ(p.model.keyboardScale(), c.scale) << c.window << " " << c.width << "x" << c.height;
        // The tiny addition keeps a product that should be whole, such as 688 * (484 / 688), from
        // being rounded down to 483 by floating-point error.
        EXPECT_EQ(p.model.keyboardFrameWidth(), int(std::floor(688 * c.scale + 1e-9)));
        EXPECT_EQ(p.model.keyboardFrameHeight(), int(std::floor(296 * c.scale + 1e-9)));
        EXPECT_EQ(p.model.compact(), c.window <= 1080);
    }

    Practice p({u"က"});
    p.model.setWindowHeight(1200);
    // The 16 px margin is added back so that the width alone gives exactly 0.7; the height of 800
    // would allow far more.
    p.model.updateKeyboardRegion(16 + 688 * 0.7, 800);
    ASSERT_DOUBLE_EQ(p.model.keyboardScale(), 0.7);
    p.model.updateKeyboardRegion(16 + 688 * 0.705, 800); // under 0.01: dropped
    EXPECT_DOUBLE_EQ(p.model.keyboardScale(), 0.7);
    // The change is measured from the scale in use, not from the last one offered: 0.71 is 0.01
    // away from 0.7, but only 0.005 from the dropped 0.705.
    p.model.updateKeyboardRegion(16 + 688 * 0.71, 800);
    EXPECT_DOUBLE_EQ(p.model.keyboardScale(), 0.71);
    p.model.updateKeyboardRegion(0, 800); // no size yet: the scale stays
    EXPECT_DOUBLE_EQ(p.model.keyboardScale(), 0.71);
    p.model.updateKeyboardRegion(800, 0);
    EXPECT_DOUBLE_EQ(p.model.keyboardScale(), 0.71);
    // A shorter window lowers the bound without the region changing.
    p.model.updateKeyboardRegion(1400, 800);
    EXPECT_DOUBLE_EQ(p.model.keyboardScale(), 1.35);
    // The model works the scale out again from the region it remembers, so no new region has to be
    // reported after a window change.
    p.model.setWindowHeight(900);
    EXPECT_DOUBLE_EQ(p.model.keyboardScale(), 0.94);
    EXPECT_EQ(p.model.keyboardFrameWidth(), 646);  // floor(646.72)
    EXPECT_EQ(p.model.keyboardFrameHeight(), 278); // floor(278.24)
}

// What the learner's progress keeps of a word: its time from the first accepted
// key, its graphemes and the wrong keys on the way; once per completion, and a
// retry starts the figures again.
TEST(DictionaryPractice, AFinishedWordReportsItsTimeAndWrongKeys)
{
    test::FakeScheduler clock;
    // Put in place before the model is built and, being declared earlier, removed only after the
    // model is gone.
    TimeSources::Override fake(&clock, nullptr);
    Practice p({u"ကခ", u"ခ"});
    QSignalSpy finished(&p.model, &DictionaryPractice::wordFinished);
    clock.advance(5'000); // looking at the word before typing counts for nothing
    ASSERT_TRUE(p.type({"u"}));
    clock.advance(700);
    ASSERT_TRUE(p.type({"q", "x"})); // two wrong keys
    clock.advance(300);
    EXPECT_EQ(finished.count(), 0);
    ASSERT_TRUE(p.type({"c"}));
    ASSERT_EQ(finished.count(), 1);
    const QVariantMap r = finished.at(0).at(0).toMap();
    EXPECT_EQ(r.value(QStringLiteral("word")).toString(), u(u"ကခ"));
    // The 700 ms before the wrong keys and the 300 ms after them make 1000; wrong keys neither
    // stop nor restart the timing, and the 5000 ms before the first key stay out.
    EXPECT_EQ(r.value(QStringLiteral("elapsedMs")).toLongLong(), 1'000);
    EXPECT_EQ(r.value(QStringLiteral("graphemes")).toInt(), 2);
    EXPECT_EQ(r.value(QStringLiteral("wrongKeys")).toInt(), 2);

    p.model.retry();
    // This wait comes after the retry but before its first key, so the second report holds 400 ms
    // and not 2400.
    clock.advance(2'000);
    ASSERT_TRUE(p.type({"u"}));
    clock.advance(400);
    ASSERT_TRUE(p.type({"c"}));
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(finished.at(1).at(0).toMap().value(QStringLiteral("elapsedMs")).toLongLong(), 400);
    EXPECT_EQ(finished.at(1).at(0).toMap().value(QStringLiteral("wrongKeys")).toInt(), 0);
}

// Each word's presses are one write: when it is typed to its end, or when the
// learner moves off it part-way; the screen closing keeps a word begun.
TEST(DictionaryPractice, KeyPressesAreWrittenOncePerWord)
{
    // Declared outside the inner block because the model still writes to it while being destroyed.
    test::CountingKeySink sink;
    {
        Practice p({u"ကခ", u"ခ"});
        p.model.setKeyPressSink(&sink);
        ASSERT_TRUE(p.type({"u", "x", "c"}));
        ASSERT_TRUE(p.model.complete());
        // The whole word goes out in one write as its last key lands; the wrong "x" counts as a
        // press and as a miss, giving 3 and 1.
        ASSERT_EQ(sink.writes(), 1);
        EXPECT_EQ(sink.presses(0), 3);
        EXPECT_EQ(sink.misses(0), 1);
        p.model.next(); // the finished word has nothing left to write
        EXPECT_EQ(sink.writes(), 1);
        ASSERT_TRUE(p.type({"q"}));
        // Leaving the second word after one wrong key writes that press, although nothing of the
        // word was typed correctly.
        p.model.prev();
        ASSERT_EQ(sink.writes(), 2);
        EXPECT_EQ(sink.misses(1), 1);
        // Begun and left unfinished on purpose: the block ends here, and the model's destruction
        // has to produce the third write.
        ASSERT_TRUE(p.type({"u"}));
    }
    ASSERT_EQ(sink.writes(), 3);
    EXPECT_EQ(sink.presses(2), 1);
}
