#include "ui_app.h"
#include "ui_helpers.h"

#include "key_presses.h"
#include "keyboard/key_map.h"
#include "ui/theme_controller.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using tavimora::ui::UiApp;
using tavimora::ui::textOf;
using tavimora::ui::click;
using tavimora::test::keysFor;

namespace {

QString state(QObject *game)
{
    return game->property("state").toString();
}

// The race runs on the real clock: the countdown takes its three seconds.
bool waitForState(QObject *game, const QString &wanted)
{
    return tavimora::ui::waitUntil([&] { return state(game) == wanted; });
}

void typeTarget(UiApp &app, QObject *game)
{
    const QStringList keys = keysFor(game->property("target").toString());
    ASSERT_FALSE(keys.isEmpty());
    for (const QString &k : keys)
        app.type(k);
}

} // namespace

class CarUi : public ::testing::TestWithParam<const char *> {};

TEST_P(CarUi, RaceTypedByKeysThenResult)
{
    const QString theme = QString::fromLatin1(GetParam());
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    app.setTheme(theme);
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    ASSERT_NE(loader, nullptr);
    app.openRoute(QStringLiteral("/game/car"));
    QObject *game = app.findObject(QStringLiteral("raceGame"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(state(game), QStringLiteral("menu"));
    EXPECT_EQ(textOf(app, "screenTitle"), QStringLiteral("Racing Car Typing"));

    // Keys on the menu do nothing; a difficulty click only selects.
    app.type(QStringLiteral("u"));
    click(app, "difficulty_easy");
    EXPECT_EQ(game->property("difficultyKey").toString(), QStringLiteral("easy"));
    EXPECT_EQ(state(game), QStringLiteral("menu"));
    app.screenshot(QStringLiteral("car_menu_") + theme);

    click(app, "startRaceButton");
    EXPECT_EQ(state(game), QStringLiteral("countdown"));
    EXPECT_EQ(textOf(app, "countdownFigure"), QStringLiteral("3"));
    app.screenshot(QStringLiteral("car_countdown_") + theme);
    ASSERT_TRUE(waitForState(game, QStringLiteral("playing")));
    EXPECT_EQ(game->property("timeLeft").toInt(), 70);
    EXPECT_NE(app.find(QStringLiteral("raceTrack")), nullptr);

    // A wrong key, then three correct ones: the streak badge shows.
    app.key(Qt::Key_Return);
    EXPECT_EQ(game->property("errors").toInt(), 1);
    EXPECT_EQ(game->property("flash").toString(), QStringLiteral("wrong"));
    for (int i = 0; i < 3; ++i)
        typeTarget(app, game);
    EXPECT_EQ(game->property("streak").toInt(), 3);
    EXPECT_EQ(game->property("correctKeys").toInt(), 3);
    EXPECT_EVENTUALLY(app.find(QStringLiteral("streakBadge")) != nullptr);
    app.screenshot(QStringLiteral("car_race_") + theme);

    // Skip to a stacked letter and type its first key: shown as typed, the car waits.
    for (int i = 0; i < 200 && keysFor(game->property("target").toString()).size() < 2; ++i)
        app.key(Qt::Key_Escape);
    const QStringList stacked = keysFor(game->property("target").toString());
    ASSERT_GE(stacked.size(), 2);
    const double before = game->property("playerProgress").toDouble();
    app.type(stacked.first());
    EXPECT_EQ(game->property("typed").toString(), tavimora::mapKey(stacked.first()));
    EXPECT_EQ(textOf(app, "promptTyped"), game->property("typed").toString());
    EXPECT_EQ(game->property("playerProgress").toDouble(), before);
    app.screenshot(QStringLiteral("car_race_typed_") + theme);

    // A key that does not continue it is a wrong key and drops the typed part.
    app.key(Qt::Key_Return);
    EXPECT_EQ(game->property("typed").toString(), QString());
    EXPECT_EQ(game->property("errors").toInt(), 2);
    EXPECT_EQ(game->property("flash").toString(), QStringLiteral("wrong"));
    app.screenshot(QStringLiteral("car_race_wrong_") + theme);
    for (const QString &k : stacked)
        app.type(k);
    EXPECT_EQ(game->property("correctKeys").toInt(), 4);
    EXPECT_EQ(game->property("typed").toString(), QString());

    // The learner finishes well before the computer car can.
    for (int i = 0; i < 20 && state(game) == QLatin1String("playing"); ++i)
        typeTarget(app, game);
    ASSERT_TRUE(waitForState(game, QStringLiteral("finished")));
    const int correct = game->property("correctKeys").toInt();
    const int score = game->property("score").toInt();
    EXPECT_EVENTUALLY_EQ(textOf(app, "resultTitle"), QStringLiteral("Victory!"));
    EXPECT_EQ(textOf(app, "resultLine"), QStringLiteral("You crossed the finish line!"));
    // The Correct figure counts keys: streak bonuses put score / 10 above it.
    EXPECT_EQ(textOf(app, "resultCorrectValue"), QString::number(correct));
    EXPECT_GT((score + 5) / 10, correct);
    EXPECT_EQ(textOf(app, "resultScoreValue"), QString::number(score));
    EXPECT_EQ(textOf(app, "resultErrorsValue"), QStringLiteral("2"));
    EXPECT_EQ(textOf(app, "resultYouPercent"), QStringLiteral("100%"));
    app.screenshot(QStringLiteral("car_result_") + theme);

    // Keys on the result card do nothing; Change Difficulty keeps the choice.
    app.type(QStringLiteral("u"));
    EXPECT_EQ(game->property("correctKeys").toInt(), correct);
    click(app, "changeDifficultyButton");
    EXPECT_EVENTUALLY_EQ(state(game), QStringLiteral("menu"));
    EXPECT_EQ(game->property("difficultyKey").toString(), QStringLiteral("easy"));

}

INSTANTIATE_TEST_SUITE_P(Themes, CarUi, ::testing::Values("light", "dark"));

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
