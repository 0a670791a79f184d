#include "ui_app.h"
#include "ui_helpers.h"

#include "ui/theme_controller.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QPointer>
#include <QQmlEngine>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

// Qt's object hooks, the ones debuggers and inspectors install: called as
// every QObject is made and destroyed. Declared in a private header; the
// table and its indices are part of Qt's ABI for such tools.
extern quintptr qtHookData[];

using tavimora::ThemeController;
using tavimora::ui::UiApp;

namespace {

class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.ok()) << app.error().toStdString();
        // One controller serves every window of this process: start each test light.
        app.setTheme(QStringLiteral("light"));
    }

    QObject *router() { return app.findObject(QStringLiteral("router")); }
    QString route() { return router() ? router()->property("route").toString() : QStringLiteral("<no router>"); }
    bool shown(const QString &name) { return app.find(name) != nullptr; }
    QString text(const QString &name, const char *property = "text")
    {
        QQuickItem *item = app.find(name);
        return item ? item->property(property).toString() : QStringLiteral("<no %1>").arg(name);
    }

    QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A mouse click in the middle of the visible item called `name`.
    bool click(const QString &name)
    {
        // A screen just opened places its cards at the next polish.
        EXPECT_TRUE(app.waitForFrame());
        QQuickItem *item = app.find(name);
        if (!item)
            return false;
        QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre(item));
        return true;
    }
    void go(const char *path)
    {
        QMetaObject::invokeMethod(router(), "navigate", Q_ARG(QString, QString::fromLatin1(path)));
    }
    // Tabs until the item called `name` has keyboard focus; false after `limit` tabs.
    bool tabTo(const QString &name, int limit = 12)
    {
        for (int i = 0; i < limit; ++i) {
            app.key(Qt::Key_Tab);
            QQuickItem *focus = app.window()->activeFocusItem();
            if (focus && focus->objectName() == name)
                return true;
        }
        return false;
    }
    QString focusName()
    {
        QQuickItem *focus = app.window()->activeFocusItem();
        return focus ? focus->objectName() : QString();
    }
    // Saves the window in each theme (screenshots/nav_<name>_<theme>.png) and
    // returns the lightness of its top left corner in each.
    std::pair<int, int> screenshotsInBothThemes(const QString &name)
    {
        int lightness[2] = {-1, -1};
        // Nothing under the pointer: it rests on the window's empty left margin.
        QTest::mouseMove(app.window(), QPoint(5, app.window()->height() / 2));
        for (int dark = 0; dark < 2; ++dark) {
            app.setTheme(QLatin1String(dark ? "dark" : "light"));
            const QStringList boxes = tavimora::ui::textsWithMissingGlyphs(app.window()->contentItem());
            EXPECT_TRUE(boxes.isEmpty()) << "drawn as empty boxes:\n" << boxes.join(u'\n').toStdString();
            EXPECT_TRUE(app.screenshot(QStringLiteral("nav_%1_%2").arg(name, QLatin1String(dark ? "dark" : "light"))));
            const QImage shot = app.window()->grabWindow();
            lightness[dark] = QColor(shot.pixel(3, 3)).lightness();
        }
        app.setTheme(QStringLiteral("light"));
        return {lightness[0], lightness[1]};
    }
    static QColor borderColour(QQuickItem *rect)
    {
        QObject *pen = rect->property("border").value<QObject *>();
        return pen ? pen->property("color").value<QColor>() : QColor();
    }

    UiApp app;
};

// Whether a visible item anywhere below `item` shows exactly `text`.
bool showsText(QQuickItem *item, const QString &text)
{
    if (!item || !item->isVisible())
        return false;
    if (item->property("text").toString() == text)
        return true;
    for (QQuickItem *child : item->childItems()) {
        if (showsText(child, text))
            return true;
    }
    return false;
}

// Live QObjects, counted from the moment the counter is made.
class LiveObjects {
public:
    LiveObjects()
    {
        live_ = 0;
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjects()
    {
        qtHookData[kAddQObject] = 0;
        qtHookData[kRemoveQObject] = 0;
    }
    LiveObjects(const LiveObjects &) = delete;
    LiveObjects &operator=(const LiveObjects &) = delete;

    long long now() const { return live_.load(); }

private:
    static constexpr int kAddQObject = 3;
    static constexpr int kRemoveQObject = 4;
    static void added(QObject *) { ++live_; }
    static void removed(QObject *) { --live_; }
    static inline std::atomic<long long> live_{0};
};

struct Visit {
    const char *card;       // the card's route, clicked on the menu
    const char *title;      // the title in the opened screen's top bar
    const char *backLabel;
    const char *subtitle;   // the fixed line at the bar's right end, if any
};

} // namespace

TEST_F(Navigation, StartsHomeAndReachesEveryScreenFromTheMenusAndBack)
{
    EXPECT_EQ(route(), QStringLiteral("/"));
    EXPECT_TRUE(shown(QStringLiteral("homeTitle")));
    EXPECT_TRUE(shown(QStringLiteral("homeFooter")));
    EXPECT_FALSE(shown(QStringLiteral("backButton")));

    struct Menu {
        const char *card;
        const char *title;
        std::vector<Visit> visits;
    } const menus[] = {
        {"/learn-typing",
         "Learn",
         {{"/learn", "Learn Typing", "Learn Back", ""}, {"/dictionary/learn", "Dictionary Typing", "Back", ""}}},
        {"/game",
         "Typing Games",
         {{"/game/normal", "Normal Typing Game", "Games", ""},
          {"/game/fruit-kavrel", "Fruit Kavrel Typing", "Games", "Slice characters by typing them"},
          {"/game/dictionary", "Dictionary Typing Game", "Games", "Type dictionary words against the clock"},
          {"/game/car", "Racing Car Typing", "Games", "Type faster than the AI car"},
          {"/game/bird", "Bird Typing", "Games", ""},
          {"/game/underwater", "Underwater Sea Animal Typing", "Games", ""}}},
    };
    for (const Menu &m : menus) {
        SCOPED_TRACE(m.card);
        ASSERT_TRUE(click(QStringLiteral("card:") + QLatin1String(m.card)));
        EXPECT_EQ(route(), QLatin1String(m.card));
        EXPECT_EQ(text(QStringLiteral("screenTitle")), QLatin1String(m.title));
        EXPECT_EQ(text(QStringLiteral("backButton"), "label"), QStringLiteral("Home"));
        EXPECT_FALSE(shown(QStringLiteral("homeFooter")));

        for (const Visit &v : m.visits) {
            SCOPED_TRACE(v.card);
            ASSERT_TRUE(click(QStringLiteral("card:") + QLatin1String(v.card)));
            EXPECT_EQ(route(), QLatin1String(v.card));
            EXPECT_EQ(text(QStringLiteral("screenTitle")), QLatin1String(v.title));
            EXPECT_EQ(text(QStringLiteral("backButton"), "label"), QLatin1String(v.backLabel));
            EXPECT_FALSE(shown(QStringLiteral("homeFooter")));
            if (*v.subtitle) {
                // Each game draws its own top bar; the line only has to be shown.
                EXPECT_TRUE(showsText(app.window()->contentItem(), QLatin1String(v.subtitle))) << v.subtitle;
            }
            // The theme toggle stays reachable on every screen.
            EXPECT_TRUE(shown(QStringLiteral("themeToggle")));

            ASSERT_TRUE(click(QStringLiteral("backButton")));
            EXPECT_EQ(route(), QLatin1String(m.card));
        }
        ASSERT_TRUE(click(QStringLiteral("backButton")));
        EXPECT_EQ(route(), QStringLiteral("/"));
        // The footer comes back with the home screen.
        EXPECT_TRUE(shown(QStringLiteral("homeFooter")));
    }
    // The lesson screen itself is there behind its card, not a stand-in.
    ASSERT_TRUE(click(QStringLiteral("card:/learn-typing")));
    ASSERT_TRUE(click(QStringLiteral("card:/learn")));
    EXPECT_TRUE(shown(QStringLiteral("exerciseCard")));
    EXPECT_NE(app.findObject(QStringLiteral("lessonSession")), nullptr);
}

TEST_F(Navigation, PathsThatNameNoScreenShowHomeAndTheNotFoundPageHasNoFooter)
{
    go("/game/car/");
    EXPECT_EQ(route(), QStringLiteral("/game/car"));
    go("/nowhere");
    EXPECT_EQ(route(), QStringLiteral("/"));
    EXPECT_TRUE(shown(QStringLiteral("homeTitle")));
    EXPECT_TRUE(shown(QStringLiteral("homeFooter")));

    go("/404");
    EXPECT_TRUE(shown(QStringLiteral("notFoundPage")));
    EXPECT_FALSE(shown(QStringLiteral("homeFooter")));
    EXPECT_FALSE(shown(QStringLiteral("backButton")));
    EXPECT_TRUE(shown(QStringLiteral("themeToggle")));
    // It follows the system's colours, not the theme.
    const QColor page = app.find(QStringLiteral("notFoundPage"))->property("color").value<QColor>();
    ThemeController::instance()->toggle();
    EXPECT_EQ(app.find(QStringLiteral("notFoundPage"))->property("color").value<QColor>(), page);
    EXPECT_EQ(page, ThemeController::instance()->systemDark() ? QColor(Qt::black) : QColor(Qt::white));
}

TEST_F(Navigation, CardsAndBackButtonsWorkFromTheKeyboard)
{
    // Home: the second card is "Typing Game".
    ASSERT_TRUE(tabTo(QStringLiteral("card:/game")));
    app.key(Qt::Key_Return);
    ASSERT_EQ(route(), QStringLiteral("/game"));

    // The games menu: back button first, then the cards in reading order.
    ASSERT_TRUE(tabTo(QStringLiteral("backButton")));
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        app.key(Qt::Key_Tab);
        order << focusName();
    }
    EXPECT_EQ(order, (QStringList{"card:/game/normal", "card:/game/fruit-kavrel", "card:/game/dictionary",
                                  "card:/game/car", "card:/game/bird", "card:/game/underwater"}));
    app.key(Qt::Key_Enter); // keypad Enter as well as Return
    ASSERT_EQ(route(), QStringLiteral("/game/underwater"));

    ASSERT_TRUE(tabTo(QStringLiteral("backButton")));
    app.key(Qt::Key_Return);
    EXPECT_EQ(route(), QStringLiteral("/game"));
    ASSERT_TRUE(tabTo(QStringLiteral("backButton")));
    app.key(Qt::Key_Return);
    EXPECT_EQ(route(), QStringLiteral("/"));
}

TEST_F(Navigation, TheThemeToggleSwitchesByClickEnterAndSpaceAndSaysWhatItWillDo)
{
    ThemeController *theme = ThemeController::instance();
    QQuickItem *toggle = app.find(QStringLiteral("themeToggle"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->property("label").toString(), QStringLiteral("Switch to dark mode"));
    EXPECT_EQ(app.find(QStringLiteral("themeToggleIcon"))->property("name").toString(), QStringLiteral("moon"));

    ASSERT_TRUE(click(QStringLiteral("themeToggle")));
    EXPECT_TRUE(theme->dark());
    EXPECT_EQ(toggle->property("label").toString(), QStringLiteral("Switch to light mode"));
    EXPECT_EQ(app.find(QStringLiteral("themeToggleIcon"))->property("name").toString(), QStringLiteral("sun"));

    // 16 px from the window's bottom right corner, 44 px round.
    const QPointF corner = toggle->mapToScene(QPointF(toggle->width(), toggle->height()));
    EXPECT_EQ(QSizeF(toggle->width(), toggle->height()), QSizeF(44, 44));
    EXPECT_EQ(corner, QPointF(app.window()->width() - 16, app.window()->height() - 16));

    ASSERT_TRUE(tabTo(QStringLiteral("themeToggle")));
    app.key(Qt::Key_Return);
    EXPECT_FALSE(theme->dark());
    app.key(Qt::Key_Space);
    EXPECT_TRUE(theme->dark());
    // Switching is no navigation.
    EXPECT_EQ(route(), QStringLiteral("/"));
}

TEST_F(Navigation, SwitchingTheThemeOnAScreenChangesColoursOnly)
{
    ASSERT_TRUE(click(QStringLiteral("card:/learn-typing")));
    ASSERT_TRUE(click(QStringLiteral("card:/learn")));
    QObject *session = app.findObject(QStringLiteral("lessonSession"));
    ASSERT_NE(session, nullptr);
    app.type(QStringLiteral("u"));
    app.type(QStringLiteral("c")); // wrong: the target wants a space here
    ASSERT_TRUE(session->property("wrongKey").toBool());
    const QString typed = session->property("typed").toString();
    ASSERT_FALSE(typed.isEmpty());
    const QColor face = app.find(QStringLiteral("topBarFace"))->property("color").value<QColor>();

    ASSERT_TRUE(click(QStringLiteral("themeToggle")));
    EXPECT_TRUE(ThemeController::instance()->dark());
    // The same screen, the same model, the same progress.
    EXPECT_EQ(app.findObject(QStringLiteral("lessonSession")), session);
    EXPECT_EQ(session->property("typed").toString(), typed);
    EXPECT_TRUE(session->property("wrongKey").toBool());
    EXPECT_EQ(route(), QStringLiteral("/learn"));
    EXPECT_NE(app.find(QStringLiteral("topBarFace"))->property("color").value<QColor>(), face);

    // Typing goes on where it stopped.
    app.key(Qt::Key_Space);
    EXPECT_FALSE(session->property("wrongKey").toBool());
    EXPECT_EQ(session->property("typed").toString(), typed + u' ');
}

TEST_F(Navigation, EveryVisitStartsTheScreenAfresh)
{
    ASSERT_TRUE(click(QStringLiteral("card:/learn-typing")));
    ASSERT_TRUE(click(QStringLiteral("card:/learn")));
    QPointer<QObject> first = app.findObject(QStringLiteral("lessonSession"));
    ASSERT_TRUE(first);
    app.type(QStringLiteral("u"));
    ASSERT_FALSE(first->property("typed").toString().isEmpty());

    ASSERT_TRUE(click(QStringLiteral("backButton")));
    // The old screen goes at the next turn of the event loop.
    EXPECT_TRUE(tavimora::ui::waitUntil([&] { return first.isNull(); })) << "the lesson outlived its screen";
    ASSERT_TRUE(click(QStringLiteral("card:/learn")));
    QObject *second = app.findObject(QStringLiteral("lessonSession"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->property("typed").toString().isEmpty());
}

TEST_F(Navigation, ACardUnderThePointerRisesShowsItsColourAndComesBack)
{
    ASSERT_TRUE(click(QStringLiteral("card:/game")));
    // The click left the pointer over the menu; take it to an empty margin.
    QTest::mouseMove(app.window(), QPoint(5, app.window()->height() / 2));
    QQuickItem *card = app.find(QStringLiteral("card:/game/car"));
    ASSERT_NE(card, nullptr);
    auto part = [card](const char *name) { return card->findChild<QQuickItem *>(QLatin1String(name)); };
    EXPECT_EVENTUALLY_EQ(part("cardBody")->y(), 0);
    const QColor restBorder = borderColour(part("cardFace"));
    EXPECT_EQ(restBorder, QColor("#e2e8f0"));
    EXPECT_EQ(part("accentStrip")->opacity(), 0);

    QTest::mouseMove(app.window(), centre(card));
    EXPECT_EVENTUALLY_EQ(part("cardBody")->y(), -4);
    EXPECT_EQ(part("accentStrip")->opacity(), 1);
    EXPECT_EQ(borderColour(part("cardFace")), QColor("#ddd6fe")); // violet's hover border

    QTest::mouseMove(app.window(), QPoint(5, app.window()->height() / 2));
    EXPECT_EVENTUALLY_EQ(part("cardBody")->y(), 0);
    EXPECT_EQ(part("accentStrip")->opacity(), 0);
    EXPECT_EQ(borderColour(part("cardFace")), restBorder);
}

TEST_F(Navigation, DarkCardsKeepTheirLightTiles)
{
    QQuickItem *card = app.find(QStringLiteral("card:/learn-typing"));
    ASSERT_NE(card, nullptr);
    QQuickItem *tile = card->findChild<QQuickItem *>(QStringLiteral("cardTile"));
    QQuickItem *face = card->findChild<QQuickItem *>(QStringLiteral("cardFace"));
    ASSERT_TRUE(tile && face);
    const QColor lightTile = tile->property("color").value<QColor>();
    EXPECT_EQ(lightTile, QColor("#fff1f2"));
    EXPECT_EQ(face->property("color").value<QColor>(), QColor("#ffffff"));

    app.setTheme(QStringLiteral("dark"));
    EXPECT_EQ(tile->property("color").value<QColor>(), lightTile);
    EXPECT_EQ(face->property("color").value<QColor>(), QColor("#0f172a"));
}

// Every screen, used a little: opened, a round started where there is one,
// keys typed, a few frames run, left again. The window fails the test on any
// warning printed on the way (see UiApp).
TEST_F(Navigation, EveryScreenUsedALittlePrintsNoWarning)
{
    const struct {
        const char *path;
        const char *model;  // its model's objectName, if it plays rounds
        const char *start;  // the model's method that starts one
    } screens[] = {
        {"/", nullptr, nullptr},
        {"/learn-typing", nullptr, nullptr},
        {"/game", nullptr, nullptr},
        {"/learn", nullptr, nullptr},
        {"/dictionary/learn", nullptr, nullptr},
        {"/game/normal", "normalGame", "startRound"},
        {"/game/dictionary", "dictionaryGame", "startGame"},
        {"/game/car", "raceGame", "startRace"},
        {"/game/bird", "birdGame", "start"},
        {"/game/fruit-kavrel", "fruitGame", "startGame"},
        {"/game/underwater", "underwaterGame", "start"},
        {"/404", nullptr, nullptr},
    };
    for (const auto &s : screens) {
        SCOPED_TRACE(s.path);
        go(s.path);
        if (s.model) {
            QObject *model = app.findObject(QString::fromLatin1(s.model));
            ASSERT_NE(model, nullptr);
            // The dictionary games read their words first.
            ASSERT_TRUE(tavimora::ui::waitUntil([&] { return !model->property("loading").toBool(); }));
            QMetaObject::invokeMethod(model, s.start);
        }
        ASSERT_TRUE(app.waitForFrame());
        app.type(QStringLiteral("uc*C "));
        app.key(Qt::Key_Backspace);
        app.key(Qt::Key_Return);
        ASSERT_TRUE(app.waitForFrame());
        tavimora::ui::resize(app, 1000, 700);
        tavimora::ui::resize(app, 1400, 900);
    }
    go("/");
}

TEST_F(Navigation, ScreenshotsOfEveryScreenInBothThemes)
{
    const struct {
        const char *path;
        const char *name;
    } screens[] = {
        {"/", "home"},
        {"/learn-typing", "practice_menu"},
        {"/game", "games_menu"},
        {"/learn", "lesson"},
        {"/dictionary/learn", "dictionary_practice"},
        {"/game/normal", "game_normal"},
        {"/game/dictionary", "game_dictionary"},
        {"/game/car", "game_car"},
        {"/game/bird", "game_bird"},
        {"/game/fruit-kavrel", "game_fruit"},
        {"/game/underwater", "game_underwater"},
        {"/404", "not_found"},
    };
    for (const auto &s : screens) {
        SCOPED_TRACE(s.path);
        go(s.path);
        const auto [light, dark] = screenshotsInBothThemes(QString::fromLatin1(s.name));
        if (QLatin1String(s.path) == QLatin1String("/404")) {
            EXPECT_EQ(light, dark) << "the not-found page ignores the theme";
        } else {
            // The washed background (home) or the top bar (all others) in the corner.
            EXPECT_GT(light, 200);
            EXPECT_LT(dark, 90);
        }
    }
    // A look under the pointer, for the record.
    go("/game");
    QQuickItem *normalCard = app.find(QStringLiteral("card:/game/normal"));
    ASSERT_NE(normalCard, nullptr);
    QTest::mouseMove(app.window(), centre(normalCard));
    EXPECT_EVENTUALLY_EQ(normalCard->findChild<QQuickItem *>(QStringLiteral("cardBody"))->y(), -4);
    EXPECT_TRUE(app.screenshot(QStringLiteral("nav_games_menu_hover_light")));
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}

// Opening and leaving a screen leaves no QObject behind: its items, models,
// timers, loaders and the replies of its pictures all go with it. Counted
// after a few visits, so that what a screen makes once per process (QML
// types, pictures kept in the cache, the progress store's thread) is there
// already; fifteen more visits must then end with as many objects, give or
// take a few that timing decides.
TEST_F(Navigation, VisitsToEveryScreenLeaveNoObjectBehind)
{
    const char *paths[] = {"/learn-typing", "/game", "/learn", "/dictionary/learn", "/game/normal",
                           "/game/dictionary", "/game/car", "/game/bird", "/game/fruit-kavrel",
                           "/game/underwater", "/progress", "/learn/weak-keys", "/404"};
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    ASSERT_NE(loader, nullptr);
    // Still reading: the dictionary, or the learner's figures.
    auto busy = [](QObject *screen) {
        const auto objects = screen->findChildren<QObject *>();
        return std::any_of(objects.begin(), objects.end(), [](QObject *o) {
            return o->property("loading").toBool() || o->property("status").toString().compare(QLatin1String("loading"), Qt::CaseInsensitive) == 0;
        });
    };
    auto visit = [&](const char *path) {
        go(path);
        QPointer<QObject> screen = loader->property("item").value<QObject *>();
        ASSERT_TRUE(screen) << path;
        ASSERT_TRUE(tavimora::ui::waitUntil([&] { return !busy(screen); })) << path << " never finished loading";
        ASSERT_TRUE(app.waitForPictures());
        ASSERT_TRUE(app.waitForFrame());
        go("/");
        ASSERT_TRUE(tavimora::ui::waitUntil([&] { return screen.isNull(); })) << path << " outlived its visit";
        ASSERT_TRUE(app.waitForPictures());
        ASSERT_TRUE(app.waitForFrame());
        QThreadPool::globalInstance()->waitForDone();
        // Objects JavaScript owns go at the next collection, whenever that
        // comes; a count must not depend on it.
        for (int i = 0; i < 2; ++i) {
            qmlEngine(loader)->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(app.waitForFrame());
        }
    };
    constexpr int kVisits = 15;
    LiveObjects objects;
    for (const char *path : paths) {
        for (int i = 0; i < 3; ++i)
            ASSERT_NO_FATAL_FAILURE(visit(path));
        const long long before = objects.now();
        for (int i = 0; i < kVisits; ++i)
            ASSERT_NO_FATAL_FAILURE(visit(path));
        // A few objects come and go with timing (an animation's or a
        // picture's reply still about, either way), never one per visit.
        EXPECT_LT(std::abs(objects.now() - before), kVisits / 2) << path << ": objects left by " << kVisits << " visits";
    }
}
