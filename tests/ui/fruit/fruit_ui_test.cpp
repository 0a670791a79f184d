#include "ui_app.h"
#include "ui_helpers.h"

#include "key_presses.h"
#include "ui/theme_controller.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using tavimora::test::keysFor;
using tavimora::ui::UiApp;
using tavimora::ui::textOf;
using tavimora::ui::waitUntil;

namespace {

// A fruit is sliced by its own key, or, for a composite no single key gives,
// by one key per code point: keysFor() gives either.
class FruitScreen {
public:
    explicit FruitScreen(UiApp &app) : app_(app)
    {
        QObject *loader = app.findObject(QStringLiteral("screenLoader"));
        if (!loader)
            return;
        app.openRoute(QStringLiteral("/game/fruit-kavrel"));
        screen_ = qvariant_cast<QQuickItem *>(loader->property("item"));
        game_ = app.findObject(QStringLiteral("fruitGame"));
    }

    bool ok() const { return screen_ && game_; }
    QQuickItem *screen() const { return screen_; }
    QObject *game() const { return game_; }

    bool click(const char *objectName)
    {
        // Where the item is drawn: a screen just changed is laid out at the next polish.
        if (!app_.waitForFrame())
            return false;
        QQuickItem *item = app_.find(QString::fromLatin1(objectName));
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(app_.window(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // Whether some fruit has flown up past the arena's lowest quarter, where
    // its slice shows well in a picture.
    bool fruitHighUp() const
    {
        auto *model = qvariant_cast<QAbstractItemModel *>(game_->property("fruits"));
        if (!model)
            return false;
        const int role = model->roleNames().key("yPx");
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(role).toDouble() < 0.75 * intProperty("arenaHeight"))
                return true;
        }
        return false;
    }

    QStringList fruitTexts() const
    {
        auto *model = qvariant_cast<QAbstractItemModel *>(game_->property("fruits"));
        QStringList texts;
        if (!model)
            return texts;
        const int role = model->roleNames().key("character");
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data(role).toString();
        return texts;
    }

    // Slices every fruit in the arena now, each by its own keys.
    int sliceAll()
    {
        int pressed = 0;
        for (const QString &text : fruitTexts()) {
            for (const QString &k : keysFor(text)) {
                app_.type(k);
                ++pressed;
            }
        }
        return pressed;
    }

    int intProperty(const char *name) const { return game_->property(name).toInt(); }
    // The state enum's key: "Menu", "Playing" or "Finished".
    QString state() const { return game_->property("state").toString(); }

private:
    UiApp &app_;
    QQuickItem *screen_ = nullptr;
    QObject *game_ = nullptr;
};

void playARound(UiApp &app, const QString &theme)
{
    app.setTheme(theme);
    FruitScreen fruit(app);
    ASSERT_TRUE(fruit.ok());
    EXPECT_EQ(textOf(app, "screenTitle"), QStringLiteral("Fruit Kavrel Typing"));
    ASSERT_NE(app.find(QStringLiteral("fruitSettingsCard")), nullptr);
    EXPECT_EQ(fruit.state(), QStringLiteral("Menu"));

    // Keys on the menu are the window's own: nothing is typed into the game.
    app.type(QStringLiteral("u"));
    EXPECT_EQ(fruit.game()->property("typedDisplay").toString(), QString());

    ASSERT_TRUE(fruit.click("fruitDifficulty_hard"));
    ASSERT_TRUE(fruit.click("fruitSpeed_fast"));
    EXPECT_EQ(fruit.game()->property("difficulty").toString(), QStringLiteral("hard"));
    EXPECT_EQ(fruit.game()->property("throwIntervalMs").toInt(), 538);
    app.screenshot(QStringLiteral("fruit_menu_") + theme);

    ASSERT_TRUE(fruit.click("fruitStartButton"));
    EXPECT_EQ(fruit.state(), QStringLiteral("Playing"));
    ASSERT_TRUE(app.waitForFrame()); // the arena is laid out at the next polish
    ASSERT_NE(app.find(QStringLiteral("fruitArena")), nullptr);
    // The arena fills the page body under the counters.
    QQuickItem *arena = app.find(QStringLiteral("fruitArena"));
    EXPECT_GE(arena->height(), 280);
    EXPECT_EVENTUALLY_EQ(fruit.intProperty("arenaHeight"), qRound(arena->height() - 4));

    // Let a few fruits fly (on the real clock), then slice them all for a combo.
    EXPECT_TRUE(waitUntil([&] { return fruit.fruitTexts().size() >= 2; }));
    EXPECT_GE(fruit.fruitTexts().size(), 2);
    app.screenshot(QStringLiteral("fruit_flight_") + theme);
    int rounds = 0;
    while (fruit.intProperty("combo") < 3 && rounds++ < 20) {
        // The picture above is taken on the real clock: on a busy machine it can
        // take long enough for five fruits to fall before a key is typed. Such a
        // lost round is started again, as the learner would with Play Again.
        if (fruit.state() != QStringLiteral("Playing"))
            QMetaObject::invokeMethod(fruit.screen(), "startGame");
        fruit.sliceAll();
        (void)waitUntil([&] { return fruit.intProperty("combo") >= 3 || !fruit.fruitTexts().isEmpty(); });
    }
    EXPECT_GE(fruit.intProperty("combo"), 3);
    EXPECT_EQ(fruit.intProperty("score"), 20 * fruit.intProperty("sliced"));
    // One more slice, caught while its effect is showing.
    EXPECT_TRUE(waitUntil([&] { return fruit.fruitHighUp(); }));
    fruit.sliceAll();
    EXPECT_EVENTUALLY(app.find(QStringLiteral("fruitComboBadge")) != nullptr);
    app.screenshot(QStringLiteral("fruit_combo_") + theme);

    // Enter is consumed and shown in the typed display; Escape is not the game's.
    app.key(Qt::Key_Return);
    EXPECT_EQ(fruit.game()->property("typedDisplay").toString(), QStringLiteral("Enter"));
    EXPECT_EQ(textOf(app, "fruitTypedValue"), QStringLiteral("Enter"));
    EXPECT_EVENTUALLY_EQ(textOf(app, "fruitTypedValue"), QStringLiteral("-"));

    // Stop slicing: five misses end the game.
    EXPECT_TRUE(waitUntil([&] { return fruit.state() != QStringLiteral("Playing"); }, 3 * tavimora::ui::kWaitMs));
    ASSERT_EQ(fruit.state(), QStringLiteral("Finished"));
    EXPECT_EVENTUALLY_EQ(textOf(app, "fruitResultTitle"), QStringLiteral("Game Over!"));
    EXPECT_EQ(fruit.intProperty("lives"), 0);
    EXPECT_GE(fruit.intProperty("missed"), 5);
    app.screenshot(QStringLiteral("fruit_result_") + theme);

    // Settings keeps the choices; Play Again starts at once.
    ASSERT_TRUE(fruit.click("fruitSettings"));
    EXPECT_EQ(fruit.state(), QStringLiteral("Menu"));
    EXPECT_EQ(fruit.game()->property("speed").toString(), QStringLiteral("fast"));
    ASSERT_TRUE(fruit.click("fruitStartButton"));
    EXPECT_EQ(fruit.state(), QStringLiteral("Playing"));
    EXPECT_EQ(fruit.intProperty("lives"), 5);
    EXPECT_EQ(fruit.intProperty("score"), 0);

    QSignalSpy navigate(fruit.screen(), SIGNAL(navigate(QString)));
    ASSERT_TRUE(fruit.click("backButton"));
    ASSERT_EQ(navigate.size(), 1);
    EXPECT_EQ(navigate.at(0).at(0).toString(), QStringLiteral("/game"));
}

} // namespace

TEST(FruitUi, ARoundInTheLightTheme)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    playARound(app, QStringLiteral("light"));
}

TEST(FruitUi, ARoundInTheDarkTheme)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    playARound(app, QStringLiteral("dark"));
}

TEST(FruitUi, NarrowWindowStacksTheMenu)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    app.setTheme(QStringLiteral("light"));
    tavimora::ui::resize(app, 600, 900);
    FruitScreen fruit(app);
    ASSERT_TRUE(fruit.ok());
    ASSERT_TRUE(app.waitForFrame()); // the choices are placed at the next polish
    // Two columns of speeds: "Fast" starts the second row under "Slow".
    QQuickItem *slow = app.find(QStringLiteral("fruitSpeed_slow"));
    QQuickItem *fast = app.find(QStringLiteral("fruitSpeed_fast"));
    ASSERT_TRUE(slow && fast);
    EXPECT_EQ(fast->x(), slow->x());
    EXPECT_GT(fast->y(), slow->y());
    app.screenshot(QStringLiteral("fruit_menu_narrow_light"));
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
