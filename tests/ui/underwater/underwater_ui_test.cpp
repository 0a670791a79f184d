/*
 * Drives the underwater typing screen in a window and compares what it shows with the state of the
 * game object behind it. The first two tests open the screen through the router, wait for the
 * dictionary and then play with clicks and keys; the last one hands the game a failed load
 * instead. Items are found by object name, and the game is read mostly through its Qt properties.
 * Rounds run on the real clock, so what comes with time is polled, while many direct effects of a
 * key or click are checked at once.
 */
#include "ui_app.h"
#include "ui_helpers.h"

#include "games/arena/arena_game.h"
#include "games/strip/game_keyboard_strip.h"
#include "games/underwater/underwater_game.h"
#include "ui/theme_controller.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTest>

#include <gtest/gtest.h>

using tavimora::ui::UiApp;
using tavimora::ui::shown;
using tavimora::ui::textOf;
using tavimora::ui::click;
using tavimora::ui::waitUntil;

namespace {

using tavimora::ArenaGame;

// Reads the state by property name, so a renamed property still compiles: value() then gives a
// default-constructed GameState and the comparison in the test has to catch it.
ArenaGame::GameState stateOf(QObject *game)
{
    return game->property("gameState").value<ArenaGame::GameState>();
}

void setTheme(UiApp &app, const char *theme)
{
    app.setTheme(QString::fromLatin1(theme));
}

// Opens the underwater screen in a window of this size; the game, or nullptr.
QObject *openScreen(UiApp &app, int width, int height)
{
    // The window gets its size before the screen is opened, so the screen is built for the size
    // under test.
    tavimora::ui::resize(app, width, height);
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    if (!loader)
        return nullptr;
    QMetaObject::invokeMethod(app.findObject(QStringLiteral("router")), "navigate",
                              Q_ARG(QString, QStringLiteral("/game/underwater")));
    // This may already deliver the result of the background read, so callers cannot count on the
    // game still loading when they get it.
    QCoreApplication::processEvents();
    return app.findObject(QStringLiteral("underwaterGame"));
}

bool waitLoaded(QObject *game)
{
    return waitUntil([&] { return !game->property("loading").toBool(); });
}

// Until an animal has swum in whose next unit has a key on the strip; the
// rounds here run on the real clock.
bool waitForTarget(QObject *game)
{
    // An empty key stands both for no target and for a unit the strip has no key for; the wait
    // goes on through either.
    return waitUntil([&] {
        return !tavimora::stripTargetKey(game->property("nextTargetToken").toString()).isEmpty();
    });
}

// Types the key of the next target's next unit; false when no animal is there.
bool typeNextUnit(UiApp &app, QObject *game)
{
    // The key is looked up at each call, because a typed unit moves the target on to its next one.
    const QString key = tavimora::stripTargetKey(game->property("nextTargetToken").toString());
    if (key.isEmpty())
        return false;
    app.type(key);
    return true;
}

} // namespace

TEST(UnderwaterUi, MenuPlayAndNarrowWindowInBothThemes)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    setTheme(app, "light");
    QObject *game = openScreen(app, 1400, 900);
    ASSERT_NE(game, nullptr);

    // The dictionary is read in the background: until it is in, no words and
    // no start.
    if (game->property("loading").toBool()) {
        EXPECT_TRUE(textOf(app, "seaWordSourceText").endsWith(QStringLiteral("Ready words: 0")));
        EXPECT_FALSE(app.find(QStringLiteral("startSeaTyping"))->isEnabled());
    }
    ASSERT_TRUE(waitLoaded(game));
    EXPECT_EQ(textOf(app, "screenTitle"), QStringLiteral("Underwater Sea Animal Typing"));
    EXPECT_TRUE(shown(app, "seaMenu"));
    EXPECT_TRUE(shown(app, "seaStatusStrip"));
    EXPECT_FALSE(shown(app, "seaArena"));
    EXPECT_FALSE(shown(app, "seaLoadingLine"));
    EXPECT_FALSE(shown(app, "seaErrorBox"));
    // The count is taken from the game, so the text check below still holds when the dictionary
    // grows.
    const int words = game->property("readyWordCount").toInt();
    EXPECT_GT(words, 0);
    EXPECT_EQ(textOf(app, "seaWordSourceText"),
              QStringLiteral("Word source: `public/karentoenglish.json` \u2022 Ready words: %1").arg(words));
    EXPECT_TRUE(app.find(QStringLiteral("startSeaTyping"))->isEnabled());
    EXPECT_EQ(textOf(app, "seaStatusValue-Target"), QStringLiteral("Target: -"));
    app.screenshot(QStringLiteral("underwater_menu_1400_light"));
    setTheme(app, "dark");
    app.screenshot(QStringLiteral("underwater_menu_1400_dark"));

    // Keys are not the game's on the menu.
    app.key(Qt::Key_Escape);
    app.type(QStringLiteral("u"));
    EXPECT_EQ(stateOf(game), ArenaGame::GameState::Menu);

    click(app, "seaDifficulty-hard");
    EXPECT_EQ(game->property("difficulty").toString(), QStringLiteral("hard"));
    click(app, "startSeaTyping");
    ASSERT_EQ(stateOf(game), ArenaGame::GameState::Playing);
    ASSERT_TRUE(app.waitForFrame()); // the arena is laid out at the next polish
    EXPECT_TRUE(shown(app, "seaArena"));
    EXPECT_TRUE(shown(app, "seaKeyboardStrip"));
    EXPECT_FALSE(shown(app, "seaMenu"));

    QQuickItem *arena = app.find(QStringLiteral("seaArena"));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->height(), 351); // 39 % of 900 px
    // The game's arena is 4 px smaller than the item in both directions, here 351 - 4 = 347 high.
    // Both values are polled because they may reach the game after the item has its size.
    EXPECT_EVENTUALLY_EQ(game->property("arenaWidth").toInt(), qRound(arena->width() - 4));
    EXPECT_EVENTUALLY_EQ(game->property("arenaHeight").toInt(), 347);

    // Animals swim in from the right with their words.
    QObject *animals = game->property("animals").value<QObject *>();
    ASSERT_NE(animals, nullptr);
    EXPECT_TRUE(waitUntil([&] { return animals->property("count").toInt() >= 2; }));
    // Repeats the condition of the wait so that a failure prints the count that was reached.
    EXPECT_GE(animals->property("count").toInt(), 2);
    QQuickItem *word = app.find(QStringLiteral("seaWord"));
    ASSERT_NE(word, nullptr);
    // The word's text item sits two levels below the animal's item, which holds the `word`
    // property. Another nesting in the QML breaks this step.
    QQuickItem *sprite = word->parentItem()->parentItem();
    const QString text = sprite->property("word").toString();
    // size() counts UTF-16 units, so combining marks count too: a word of 7 units is drawn at 36
    // px, one of 8 at 28 px.
    EXPECT_EQ(word->property("font").value<QFont>().pixelSize(), text.size() <= 7 ? 36 : 28) << text.toStdString();

    // The strip lights the key of the target's next unit; typing it scores.
    const QString targetKey = tavimora::stripTargetKey(game->property("nextTargetToken").toString());
    ASSERT_FALSE(targetKey.isEmpty());
    QQuickItem *key = app.find(QStringLiteral("stripKey-") + targetKey);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->property("look").toString(), QStringLiteral("target"));
    ASSERT_TRUE(typeNextUnit(app, game));
    // A lower bound: a key that earns more than 3 points passes as well.
    EXPECT_GE(game->property("score").toInt(), 3);
    EXPECT_EQ(game->property("mistakes").toInt(), 0);
    // The first key may have finished a word or led to a unit without a strip key, so a unit that
    // can be typed has to come up before the next key.
    ASSERT_TRUE(waitForTarget(game));
    ASSERT_TRUE(typeNextUnit(app, game));
    app.screenshot(QStringLiteral("underwater_play_1400_dark"));
    setTheme(app, "light");
    app.screenshot(QStringLiteral("underwater_play_1400_light"));

    // Escape gives up the nearest animal for a heart.
    app.key(Qt::Key_Escape);
    // Exact counts, from 5 hearts to 4 and from 0 missed to 1, so they presume that no animal was
    // lost earlier in this round.
    EXPECT_EQ(game->property("lives").toInt(), 4);
    EXPECT_EQ(game->property("missedCreatures").toInt(), 1);
    EXPECT_EQ(textOf(app, "seaStatusValue-Typed"), QStringLiteral("skip"));
    EXPECT_EQ(textOf(app, "seaStatusValue-Hearts"), QStringLiteral("\u27644/5"));
    // "skip" is a passing message that gives way to "-" without another key.
    EXPECT_EVENTUALLY_EQ(textOf(app, "seaStatusValue-Typed"), QStringLiteral("-"));

    // Narrower window: no status strip, a lower arena measured again.
    tavimora::ui::resize(app, 1100, 800);
    EXPECT_FALSE(shown(app, "seaStatusStrip"));
    EXPECT_EQ(arena->height(), 280); // 35 % of 800 px
    EXPECT_EVENTUALLY_EQ(game->property("arenaHeight").toInt(), 276);
    // The arena item is 56 px narrower than the window and the game's arena 4 px narrower again:
    // 1100 - 56 - 4 = 1040.
    EXPECT_EVENTUALLY_EQ(game->property("arenaWidth").toInt(), 1100 - 56 - 4);
    EXPECT_TRUE(waitForTarget(game));
    typeNextUnit(app, game);
    app.screenshot(QStringLiteral("underwater_play_1100_light"));
    setTheme(app, "dark");
    app.screenshot(QStringLiteral("underwater_play_1100_dark"));
    EXPECT_EQ(stateOf(game), ArenaGame::GameState::Playing);
}

TEST(UnderwaterUi, SkippingEveryAnimalEndsTheGameAndSettingsReturnsToTheMenu)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    setTheme(app, "light");
    QObject *game = openScreen(app, 1400, 900);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(waitLoaded(game));
    click(app, "startSeaTyping");

    // Each Escape gives up the animal nearest the edge, once one has swum in.
    QObject *animals = game->property("animals").value<QObject *>();
    ASSERT_NE(animals, nullptr);
    const auto playing = [&] { return stateOf(game) == ArenaGame::GameState::Playing; };
    // Five lost animals end the round, so a handful of passes is enough; the limit of 60 stops the
    // loop if Escape no longer costs a heart.
    for (int i = 0; i < 60 && playing(); ++i) {
        // The wait also ends with the round, since no further animal need come then and an empty
        // list would use up the whole timeout.
        EXPECT_TRUE(waitUntil([&] { return animals->property("count").toInt() > 0 || !playing(); }));
        app.key(Qt::Key_Escape);
    }
    ASSERT_EQ(stateOf(game), ArenaGame::GameState::Finished);
    EXPECT_EVENTUALLY(shown(app, "seaResult"));
    EXPECT_FALSE(shown(app, "seaArena"));
    EXPECT_EQ(textOf(app, "seaResultTitle"), QStringLiteral("Game Over!"));
    EXPECT_EQ(textOf(app, "seaResultMissedValue"), QStringLiteral("5"));
    // Giving up an animal counts as missed, not as a mistake; no wrong key was typed in this
    // round.
    EXPECT_EQ(textOf(app, "seaResultMistakesValue"), QStringLiteral("0"));
    // The best line comes from the progress store's worker; the picture shows it.
    EXPECT_EVENTUALLY(shown(app, "bestLine"));
    app.screenshot(QStringLiteral("underwater_result_1400_light"));
    setTheme(app, "dark");
    app.screenshot(QStringLiteral("underwater_result_1400_dark"));

    click(app, "seaSettings");
    EXPECT_EVENTUALLY(shown(app, "seaMenu"));
    // Going back to the menu keeps the counts of the finished round on the status strip, while the
    // time bar runs down to nothing.
    EXPECT_EQ(textOf(app, "seaStatusValue-Missed"), QStringLiteral("5"));
    QQuickItem *fill = app.find(QStringLiteral("seaTimeBarFill"));
    ASSERT_NE(fill, nullptr);
    EXPECT_EVENTUALLY_EQ(fill->width(), 0);

    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    QQuickItem *screen = loader->property("item").value<QQuickItem *>();
    ASSERT_NE(screen, nullptr);
    // The screen is held as a plain QQuickItem, which has no such C++ signal, so the spy needs the
    // string form. It has to be in place before the click, or the signal is lost.
    QSignalSpy navigate(screen, SIGNAL(navigate(QString)));
    click(app, "backButton");
    // Ends the test when nothing was emitted, as at(0) below needs an entry.
    ASSERT_EQ(navigate.count(), 1);
    EXPECT_EQ(navigate.at(0).at(0).toString(), QStringLiteral("/game"));
}

TEST(UnderwaterUi, LoadingThenAFailedLoadKeepTheStartButtonDisabled)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    setTheme(app, "light");
    // The steps of openScreen are written out here because its processEvents call could deliver
    // the real read.
    tavimora::ui::resize(app, 1400, 900);
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    ASSERT_NE(loader, nullptr);
    // No event is processed from here until the failure is handed in, so the
    // real read, delivered through the event loop, cannot land first.
    QMetaObject::invokeMethod(app.findObject(QStringLiteral("router")), "navigate",
                              Q_ARG(QString, QStringLiteral("/game/underwater")));
    // The typed pointer gives access to loading() and applyLoad(). Finding the game at once relies
    // on the router creating the screen within the navigate call.
    auto *game = qobject_cast<tavimora::UnderwaterGame *>(app.findObject(QStringLiteral("underwaterGame")));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->loading());
    EXPECT_TRUE(shown(app, "seaLoadingLine"));
    EXPECT_FALSE(shown(app, "seaErrorBox"));
    EXPECT_TRUE(textOf(app, "seaWordSourceText").endsWith(QStringLiteral("Ready words: 0")));
    EXPECT_FALSE(app.find(QStringLiteral("startSeaTyping"))->isEnabled());

    tavimora::DictionaryLoad failed;
    // The status is what reaches the user: the box reads "Failed to load words (500)", without the
    // text "asset missing".
    failed.status = tavimora::DictionaryLoad::kStoreErrorStatus;
    failed.error = QStringLiteral("asset missing");
    game->applyLoad(failed);
    // The real read lands now and is dropped.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(tavimora::ui::kWaitMs));
    // The finished read leaves its result as a posted event. Delivering it before the checks gives
    // it the chance to replace the error, which is what must not happen.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(app.waitForFrame());
    EXPECT_FALSE(shown(app, "seaLoadingLine"));
    EXPECT_TRUE(shown(app, "seaErrorBox"));
    EXPECT_EQ(textOf(app, "seaErrorText"), QStringLiteral("Failed to load words (500)"));
    EXPECT_TRUE(textOf(app, "seaWordSourceText").endsWith(QStringLiteral("Ready words: 0")));
    EXPECT_FALSE(app.find(QStringLiteral("startSeaTyping"))->isEnabled());
    // A click on the disabled button must leave the game on the menu.
    click(app, "startSeaTyping");
    EXPECT_EQ(stateOf(game), ArenaGame::GameState::Menu);
    app.screenshot(QStringLiteral("underwater_menu_error_1400_light"));
    setTheme(app, "dark");
    app.screenshot(QStringLiteral("underwater_menu_error_1400_dark"));
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
