#include "ui_app.h"
#include "ui_helpers.h"

#include "common/time_sources.h"
#include "fake_scheduler.h"
#include "games/strip/game_keyboard_strip.h"
#include "progress/progress_store.h"
#include "scripted_random.h"
#include "ui/theme_controller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

using tavimora::ui::UiApp;
using tavimora::ui::shown;
using tavimora::ui::click;
using tavimora::ui::waitUntil;
using tavimora::ui::textOf;

namespace {


// Opens the bird screen in a window `width` px wide; nullptr on failure.
QObject *openBirdScreen(UiApp &app, int width, int height)
{
    tavimora::ui::resize(app, width, height);
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    if (!loader)
        return nullptr;
    app.openRoute(QStringLiteral("/game/bird"));
    return app.findObject(QStringLiteral("birdGame"));
}

// Types the key of the bird nearest the left edge; false when none is there.
bool hitNextTarget(UiApp &app, QObject *game)
{
    const QString key = tavimora::stripTargetKey(game->property("nextTargetChar").toString());
    if (key.isEmpty())
        return false;
    app.type(key);
    return true;
}

int typedLook(UiApp &app, const QString &keyName)
{
    QQuickItem *key = app.find(QStringLiteral("stripKey-") + keyName);
    return key ? (key->property("look").toString() == QLatin1String("hit") ? 1
                  : key->property("look").toString() == QLatin1String("miss") ? -1 : 0)
               : -2;
}

// Runs the round just started to its end on the fake clock, 50 ms frames,
// typing the nearest bird's key every half second when `hit`. False when the
// round did not end.
bool playRound(UiApp &app, QObject *game, tavimora::test::FakeScheduler &clock, bool hit)
{
    // The view's own frames read the fake clock too, so they move nothing
    // between our steps.
    for (int i = 0; i < 130 && game->property("gameState").toString() == QLatin1String("playing"); ++i) {
        for (int frame = 0; frame < 10; ++frame) {
            clock.advance(50);
            QMetaObject::invokeMethod(game, "advanceFrame", Q_ARG(double, double(clock.nowMs())));
        }
        QCoreApplication::processEvents();
        if (hit)
            hitNextTarget(app, game);
    }
    return game->property("gameState").toString() == QLatin1String("finished");
}

} // namespace

TEST(BirdUi, PlaysARoundAt1400And1100PixelsInBothThemes)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    app.setTheme(QStringLiteral("light"));
    QObject *game = openBirdScreen(app, 1400, 900);
    ASSERT_NE(game, nullptr);

    EXPECT_TRUE(shown(app, "birdMenu"));
    EXPECT_TRUE(shown(app, "birdStatusStrip"));
    EXPECT_FALSE(shown(app, "birdArena"));
    QQuickItem *title = app.find(QStringLiteral("screenTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Bird Typing"));
    app.screenshot(QStringLiteral("bird_menu_1400_light"));

    // Keys are not the game's on the menu.
    app.key(Qt::Key_Q);
    EXPECT_EQ(game->property("gameState").toString(), QStringLiteral("menu"));

    click(app, "difficulty-medium");
    EXPECT_EQ(game->property("difficulty").toString(), QStringLiteral("medium"));
    click(app, "startBirdTyping");
    ASSERT_EQ(game->property("gameState").toString(), QStringLiteral("playing"));
    ASSERT_TRUE(app.waitForFrame()); // the arena is laid out at the next polish
    EXPECT_TRUE(shown(app, "birdArena"));
    EXPECT_TRUE(shown(app, "birdKeyboardStrip"));
    EXPECT_FALSE(shown(app, "birdMenu"));

    // The arena as measured: the page body's width less the 2 px borders.
    QQuickItem *arena = app.find(QStringLiteral("birdArena"));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(game->property("arenaWidth").toInt(), qRound(arena->width() - 4));
    EXPECT_EQ(arena->height(), 320); // 37 % of 900 px, at most 320 px
    EXPECT_EQ(game->property("arenaHeight").toInt(), 316);

    // Frames move the birds.
    QObject *frames = app.findObject(QStringLiteral("birdFrames"));
    ASSERT_NE(frames, nullptr);
    const int frame0 = frames->property("currentFrame").toInt();
    QObject *birds = game->property("birds").value<QObject *>();
    ASSERT_NE(birds, nullptr);
    // This round runs on the real clock: birds come one by one.
    EXPECT_TRUE(waitUntil([&] { return birds->property("count").toInt() >= 2; }));
    EXPECT_GT(frames->property("currentFrame").toInt(), frame0);
    EXPECT_GE(birds->property("count").toInt(), 2);
    EXPECT_TRUE(shown(app, "balloonCharacter"));

    ASSERT_TRUE(hitNextTarget(app, game));
    EXPECT_EQ(game->property("score").toInt(), 10);
    app.screenshot(QStringLiteral("bird_play_1400_light"));

    app.type(QStringLiteral("7")); // no digits on Medium: a miss lights the 7 key
    EXPECT_EQ(game->property("mistakes").toInt(), 1);
    EXPECT_EQ(typedLook(app, QStringLiteral("7")), -1);
    QQuickItem *typed = app.find(QStringLiteral("statusValue-Typed"));
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->property("text").toString(), QStringLiteral("\u1047"));
    app.setTheme(QStringLiteral("dark"));
    app.screenshot(QStringLiteral("bird_play_1400_dark"));
    // The 280 ms feedback clears.
    EXPECT_EVENTUALLY_EQ(typedLook(app, QStringLiteral("7")), 0);

    // Tab and Escape are not the game's: they change nothing.
    const int mistakes = game->property("mistakes").toInt();
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Tab);
    EXPECT_EQ(game->property("mistakes").toInt(), mistakes);

    // Narrower window: no status strip, a lower arena measured again.
    tavimora::ui::resize(app, 1100, 800);
    // The size class follows the window's width a frame or two later.
    EXPECT_EVENTUALLY(!shown(app, "birdStatusStrip"));
    EXPECT_EVENTUALLY_EQ(arena->height(), 250); // 33 % of 800 px, at most 250 px
    EXPECT_EVENTUALLY_EQ(game->property("arenaHeight").toInt(), 246);
    EXPECT_EVENTUALLY_EQ(game->property("arenaWidth").toInt(), 1100 - 56 - 4);
    EXPECT_TRUE(waitUntil([&] { return hitNextTarget(app, game); }));
    app.screenshot(QStringLiteral("bird_play_1100_dark"));
    app.setTheme(QStringLiteral("light"));
    app.screenshot(QStringLiteral("bird_play_1100_light"));

    // The widest size class: larger birds, strip keys and status text.
    tavimora::ui::resize(app, 1600, 1000);
    EXPECT_EVENTUALLY(shown(app, "birdStatusStrip"));
    EXPECT_EVENTUALLY_EQ(arena->height(), 360); // 40 % of 1000 px, at most 360 px
    app.screenshot(QStringLiteral("bird_play_1600_light"));
}

TEST(BirdUi, RoundEndsWithTheResultCardAndSettingsReturnsToTheMenu)
{
    // The round runs on a fake clock; declared before the window, so that they
    // outlive the game the window makes.
    tavimora::test::FakeScheduler clock;
    tavimora::test::ScriptedRandom random;
    // Draws spread over [0, 1) and many more than a round takes: each bird
    // takes four, and one is born at most every few hundred milliseconds.
    for (int i = 0; i < 4000; ++i)
        random.push(std::fmod(0.13 + i * 0.618034, 1.0));
    tavimora::TimeSources::Override fakeTime(&clock, &random);
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    app.setTheme(QStringLiteral("dark"));
    QObject *game = openBirdScreen(app, 1400, 900);
    ASSERT_NE(game, nullptr);
    click(app, "startBirdTyping");

    // A whole round is 60 s; keep shooting birds meanwhile. The view's own
    // frames read the fake clock too, so they move nothing between our steps.
    for (int i = 0; i < 130 && game->property("gameState").toString() == QLatin1String("playing"); ++i) {
        for (int frame = 0; frame < 10; ++frame) {
            clock.advance(50);
            QMetaObject::invokeMethod(game, "advanceFrame", Q_ARG(double, double(clock.nowMs())));
        }
        QCoreApplication::processEvents();
        hitNextTarget(app, game);
    }
    ASSERT_EQ(game->property("gameState").toString(), QStringLiteral("finished"));
    EXPECT_EVENTUALLY(shown(app, "birdResult"));
    EXPECT_FALSE(shown(app, "birdArena"));
    QQuickItem *resultTitle = app.find(QStringLiteral("birdResultTitle"));
    ASSERT_NE(resultTitle, nullptr);
    EXPECT_EQ(resultTitle->property("text").toString(), game->property("resultTitle").toString());
    EXPECT_GT(game->property("score").toInt(), 0);
    app.screenshot(QStringLiteral("bird_result_1400_dark"));
    app.setTheme(QStringLiteral("light"));
    app.screenshot(QStringLiteral("bird_result_1400_light"));

    const int score = game->property("score").toInt();
    click(app, "settingsButton");
    EXPECT_EVENTUALLY(shown(app, "birdMenu"));
    EXPECT_EQ(game->property("score").toInt(), score); // the strip keeps the last game
    QQuickItem *scoreChip = app.find(QStringLiteral("statusValue-Score"));
    ASSERT_NE(scoreChip, nullptr);
    EXPECT_EQ(scoreChip->property("text").toString(), QString::number(score));
    QQuickItem *fill = app.find(QStringLiteral("birdTimeBarFill"));
    ASSERT_NE(fill, nullptr);
    EXPECT_EVENTUALLY_EQ(fill->width(), 0);

    // Back to the games menu.
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    QQuickItem *screen = loader->property("item").value<QQuickItem *>();
    ASSERT_NE(screen, nullptr);
    QSignalSpy navigate(screen, SIGNAL(navigate(QString)));
    click(app, "backButton");
    ASSERT_EQ(navigate.count(), 1);
    EXPECT_EQ(navigate.at(0).at(0).toString(), QStringLiteral("/game"));
}

TEST(BirdUi, TheResultCardSaysNewBestThenTheBestToBeat)
{
    tavimora::test::FakeScheduler clock;
    tavimora::test::ScriptedRandom random;
    for (int i = 0; i < 8000; ++i)
        random.push(std::fmod(0.13 + i * 0.618034, 1.0));
    tavimora::TimeSources::Override fakeTime(&clock, &random);
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    // A store without results, whatever other tests of this process left.
    tavimora::progress::ProgressStore *store = tavimora::progress::ProgressStore::programStore();
    QSignalSpy emptied(store, &tavimora::progress::ProgressStore::resetDone);
    store->reset();
    ASSERT_TRUE(emptied.wait(5000));
    ASSERT_TRUE(emptied.at(0).at(1).toBool());
    tavimora::ThemeController::instance()->setTheme(QStringLiteral("light"));
    QObject *game = openBirdScreen(app, 1400, 900);
    ASSERT_NE(game, nullptr);

    // The first round on record is the best so far.
    click(app, "startBirdTyping");
    ASSERT_TRUE(playRound(app, game, clock, true));
    const int first = game->property("score").toInt();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(app, "bestLine") == QLatin1String("New best!"); }, 5000))
        << textOf(app, "bestLine").toStdString();
    // On the card, between the subtitle and the tiles.
    QQuickItem *line = app.find(QStringLiteral("bestLine"));
    QQuickItem *card = app.find(QStringLiteral("birdResult"));
    QQuickItem *tile = app.find(QStringLiteral("resultScore"));
    ASSERT_TRUE(line && card && tile);
    const QRectF lineRect = line->mapRectToScene(line->boundingRect());
    EXPECT_TRUE(card->mapRectToScene(card->boundingRect()).contains(lineRect));
    EXPECT_LE(lineRect.bottom(), tile->mapRectToScene(tile->boundingRect()).top());
    app.screenshot(QStringLiteral("bird_result_best_new_light"));
    app.setTheme(QStringLiteral("dark"));
    app.screenshot(QStringLiteral("bird_result_best_new_dark"));

    // A round that takes nothing leaves the first one's best standing.
    click(app, "playAgainButton");
    ASSERT_EQ(game->property("gameState").toString(), QStringLiteral("playing"));
    ASSERT_TRUE(playRound(app, game, clock, false));
    ASSERT_EQ(game->property("score").toInt(), 0);
    const QString best = QStringLiteral("Best: %1").arg(first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(app, "bestLine") == best; }, 5000))
        << textOf(app, "bestLine").toStdString();
    app.screenshot(QStringLiteral("bird_result_best_dark"));
    app.setTheme(QStringLiteral("light"));
    app.screenshot(QStringLiteral("bird_result_best_light"));
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
