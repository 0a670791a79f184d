#include "screens/routes.h"

#include <QCoreApplication>
#include <QSet>

#include <gtest/gtest.h>

using tavimora::Router;
using tavimora::Routes;

TEST(Routes, PathsResolveLikePageRequests)
{
    struct Case {
        const char *path;
        const char *screen;
        const char *route;
    } const cases[] = {
        {"", "home", "/"},
        {"/", "home", "/"},
        {"/learn-typing/", "practiceMenu", "/learn-typing"},
        {"/learn-typing", "practiceMenu", "/learn-typing"},
        {"/learn-typing/index.html", "practiceMenu", "/learn-typing"},
        {"/learn-typing?from=home#cards", "practiceMenu", "/learn-typing"},
        {"/learn-typing/#top", "practiceMenu", "/learn-typing"},
        {"/game/car/", "carGame", "/game/car"},
        {"/game%2Fcar", "carGame", "/game/car"},
        {"/game%2fcar/", "carGame", "/game/car"},
        {"/%64ictionary/learn", "dictionaryPractice", "/dictionary/learn"},
        {"/learn", "lesson", "/learn"},
        {"/game", "gamesMenu", "/game"},
        {"/game/fruit-kavrel/", "fruitGame", "/game/fruit-kavrel"},
        {"/404", "notFound", "/404"},
        {"/404.html", "notFound", "/404"},
        {"/_not-found", "notFound", "/_not-found"},
        {"/_not-found/", "notFound", "/_not-found"},
        {"/index.html", "home", "/"},
        // Names of no screen fall back to the home screen.
        {"/nope", "home", "/"},
        {"/Learn-Typing", "home", "/"},
        {"/game/car.html", "home", "/"},
        // Only one trailing "/" goes, and it goes before decoding.
        {"/learn-typing//", "home", "/"},
        {"/learn-typing%2F", "home", "/"},
        // A query mark written as an escape is part of the path, not a query.
        {"/game%3Fx", "home", "/"},
        {"/game/car%FF", "home", "/"},
        {"/%", "home", "/"},
        {"/game%2", "home", "/"},
        {"//", "home", "/"},
    };
    const Routes routes;
    for (const Case &c : cases) {
        const QString path = QString::fromLatin1(c.path);
        EXPECT_EQ(routes.screenFor(path), QLatin1String(c.screen)) << '"' << c.path << '"';
        EXPECT_EQ(routes.routeFor(path), QLatin1String(c.route)) << '"' << c.path << '"';
    }
}

TEST(Routes, TitlesBackButtonsAndFixedSubtitles)
{
    struct Case {
        const char *route;
        const char *screen;
        const char *title;
        const char *backLabel;
        const char *backTarget;
        const char *subtitle;
    } const cases[] = {
        {"/", "home", "", "", "", ""},
        {"/learn-typing", "practiceMenu", "Learn", "Home", "/", ""},
        {"/learn", "lesson", "Learn Typing", "Learn Back", "/learn-typing", ""},
        {"/dictionary/learn", "dictionaryPractice", "Dictionary Typing", "Back", "/learn-typing", ""},
        {"/game", "gamesMenu", "Typing Games", "Home", "/", ""},
        {"/game/normal", "normalGame", "Normal Typing Game", "Games", "/game", ""},
        {"/game/dictionary", "dictionaryGame", "Dictionary Typing Game", "Games", "/game",
         "Type dictionary words against the clock"},
        {"/game/car", "carGame", "Racing Car Typing", "Games", "/game", "Type faster than the AI car"},
        {"/game/bird", "birdGame", "Bird Typing", "Games", "/game", ""},
        {"/game/fruit-kavrel", "fruitGame", "Fruit Kavrel Typing", "Games", "/game",
         "Slice characters by typing them"},
        {"/game/underwater", "underwaterGame", "Underwater Sea Animal Typing", "Games", "/game", ""},
        {"/progress", "progress", "My Progress", "Home", "/", ""},
        {"/learn/weak-keys", "weakKeys", "Weak Keys", "Back", "/learn-typing", ""},
        {"/404", "notFound", "", "", "", ""},
        {"/_not-found", "notFound", "", "", "", ""},
    };
    ASSERT_EQ(tavimora::routeTable().size(), std::size(cases));
    const Routes routes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        const QString route = QString::fromLatin1(c.route);
        EXPECT_EQ(routes.routeFor(route), route);
        EXPECT_EQ(routes.screenFor(route), QLatin1String(c.screen));
        EXPECT_EQ(routes.titleFor(route), QLatin1String(c.title));
        EXPECT_EQ(routes.backLabelFor(route), QLatin1String(c.backLabel));
        EXPECT_EQ(routes.backTargetFor(route), QLatin1String(c.backTarget));
        EXPECT_EQ(routes.subtitleFor(route), QLatin1String(c.subtitle));
    }
}

TEST(Routes, MenuCardsLeadToDistinctScreensInTheirTableOrder)
{
    const Routes routes;
    struct Menu {
        const char *route;
        std::vector<const char *> screens;
    } const menus[] = {
        {"/", {"practiceMenu", "gamesMenu", "progress"}},
        {"/learn-typing", {"lesson", "dictionaryPractice", "weakKeys"}},
        // Filled row by row in two columns: the first row is the normal and the fruit game.
        {"/game", {"normalGame", "fruitGame", "dictionaryGame", "carGame", "birdGame", "underwaterGame"}},
    };
    for (const Menu &m : menus) {
        SCOPED_TRACE(m.route);
        const QVariantList cards = routes.menuCardsFor(QString::fromLatin1(m.route));
        ASSERT_EQ(cards.size(), qsizetype(m.screens.size()));
        for (qsizetype i = 0; i < cards.size(); ++i) {
            const QVariantMap card = cards[i].toMap();
            EXPECT_EQ(routes.screenFor(card.value(QStringLiteral("route")).toString()),
                      QLatin1String(m.screens[size_t(i)]));
            for (const char *field : {"title", "description", "colour", "icon"})
                EXPECT_FALSE(card.value(QLatin1String(field)).toString().isEmpty()) << field;
        }
    }
    // The game cards' titles are the titles of the screens they open.
    for (const QVariant &v : routes.menuCardsFor(QStringLiteral("/game"))) {
        const QVariantMap card = v.toMap();
        EXPECT_EQ(card.value(QStringLiteral("title")).toString(),
                  routes.titleFor(card.value(QStringLiteral("route")).toString()));
    }
    EXPECT_TRUE(routes.menuCardsFor(QStringLiteral("/game/car")).isEmpty());
    EXPECT_TRUE(routes.menuCardsFor(QStringLiteral("/404")).isEmpty());
}

// The weak-keys drill is opened from the practice menu and from the progress
// screen, and goes back to whichever it came from.
TEST(Router, TheWeakKeysDrillGoesBackToWhereItWasOpenedFrom)
{
    Router router;
    for (const char *opener : {"/progress", "/learn-typing"}) {
        router.navigate(QString::fromLatin1(opener));
        router.navigate(QStringLiteral("/learn/weak-keys"));
        EXPECT_EQ(router.previousRoute(), QLatin1String(opener));
        EXPECT_EQ(router.backTarget(), QLatin1String(opener));
        EXPECT_TRUE(router.backToOpener());
    }
    // Opened again on itself, it still knows its opener.
    router.navigate(QStringLiteral("/learn/weak-keys"));
    EXPECT_EQ(router.backTarget(), QStringLiteral("/learn-typing"));
    // Other screens keep their fixed targets whatever came before.
    router.navigate(QStringLiteral("/learn"));
    EXPECT_EQ(router.backTarget(), QStringLiteral("/learn-typing"));
    EXPECT_FALSE(router.backToOpener());
}

TEST(Router, StartsHomeAndShowsTheFooterThereOnly)
{
    Router router;
    int changes = 0;
    int visits = 0;
    QObject::connect(&router, &Router::routeChanged, [&] { ++changes; });
    QObject::connect(&router, &Router::navigated, [&] { ++visits; });

    EXPECT_EQ(router.screen(), QStringLiteral("home"));
    EXPECT_TRUE(router.showsFooter());
    EXPECT_FALSE(router.hasTopBar());
    EXPECT_EQ(router.fadeInMs(), 400);

    router.navigate(QStringLiteral("/game/"));
    EXPECT_EQ(router.route(), QStringLiteral("/game"));
    EXPECT_FALSE(router.showsFooter());
    EXPECT_TRUE(router.hasTopBar());
    EXPECT_EQ(router.title(), QStringLiteral("Typing Games"));
    EXPECT_EQ(router.fadeInMs(), 400);

    router.navigate(QStringLiteral("/game/bird/"));
    EXPECT_EQ(router.screen(), QStringLiteral("birdGame"));
    EXPECT_EQ(router.fadeInMs(), 300);
    EXPECT_EQ(router.documentTitle(), QStringLiteral("Tavimora Typing Tutor"));

    router.navigate(router.backTarget());
    router.navigate(router.backTarget());
    EXPECT_EQ(router.route(), QStringLiteral("/"));
    EXPECT_TRUE(router.showsFooter());
    EXPECT_EQ(changes, 4);

    // Reopening the route shown starts its screen afresh: no change, but a visit.
    router.navigate(QStringLiteral("/"));
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(visits, 5);

    // An unknown path shows the home screen under its own route, footer included.
    router.navigate(QStringLiteral("/game/car"));
    router.navigate(QStringLiteral("/nowhere"));
    EXPECT_EQ(router.route(), QStringLiteral("/"));
    EXPECT_TRUE(router.showsFooter());

    router.navigate(QStringLiteral("/_not-found"));
    EXPECT_EQ(router.screen(), QStringLiteral("notFound"));
    EXPECT_FALSE(router.hasTopBar());
    EXPECT_FALSE(router.showsFooter());
    EXPECT_EQ(router.documentTitle(), QStringLiteral("404: This page could not be found."));
}

// A screen asks to leave from inside its own handlers: nothing changes until the
// event loop runs again, and several asks in one handler make one visit, to the
// last route asked for.
TEST(Router, NavigateLaterWaitsForTheEventLoopAndKeepsTheLastAsk)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    Router router;
    QStringList visited;
    QObject::connect(&router, &Router::navigated, [&] { visited << router.route(); });

    router.navigateLater(QStringLiteral("/game"));
    router.navigateLater(QStringLiteral("/game/bird"));
    EXPECT_EQ(router.route(), QStringLiteral("/"));
    EXPECT_TRUE(visited.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(visited, QStringList{QStringLiteral("/game/bird")});
    EXPECT_EQ(router.previousRoute(), QStringLiteral("/"));

    // Asked again once that visit is made, it makes a visit of its own.
    router.navigateLater(QStringLiteral("/game/bird"));
    QCoreApplication::processEvents();
    EXPECT_EQ(visited.size(), 2);
}

TEST(Routes, EveryScreenHasAFileAndAMissingOneFallsBackToThePlaceholder)
{
    const QString placeholder = QString::fromLatin1(tavimora::kPlaceholderScreenUrl);
    QSet<QString> urls;
    for (const tavimora::RouteEntry &e : tavimora::routeTable()) {
        const QString url = tavimora::screenUrl(QLatin1String(e.screen));
        EXPECT_TRUE(url.startsWith(QLatin1String("qrc:/Tavimora/"))) << e.route;
        EXPECT_TRUE(url.endsWith(QLatin1String("Screen.qml"))) << e.route;
        urls.insert(url);
    }
    // "/404" and "/_not-found" share one screen; every other route has its own.
    EXPECT_EQ(urls.size(), qsizetype(tavimora::routeTable().size()) - 1);
    EXPECT_TRUE(tavimora::screenUrl(QStringLiteral("nope")).isEmpty());

    // A build with the lesson screen and the home screen, and the bird game in
    // a folder of its own inside its module.
    const auto locate = [](const QString &url) -> QString {
        if (url == QLatin1String("qrc:/Tavimora/Practice/LessonScreen.qml") ||
            url == QLatin1String("qrc:/Tavimora/Screens/HomeScreen.qml"))
            return url;
        if (url == QLatin1String("qrc:/Tavimora/Games/Bird/BirdGameScreen.qml"))
            return QStringLiteral("qrc:/Tavimora/Games/Bird/bird/BirdGameScreen.qml");
        return {};
    };
    EXPECT_EQ(tavimora::screenSource(QStringLiteral("/learn/"), locate),
              QStringLiteral("qrc:/Tavimora/Practice/LessonScreen.qml"));
    EXPECT_EQ(tavimora::screenSource(QStringLiteral("/nope"), locate),
              QStringLiteral("qrc:/Tavimora/Screens/HomeScreen.qml"));
    EXPECT_EQ(tavimora::screenSource(QStringLiteral("/game/bird"), locate),
              QStringLiteral("qrc:/Tavimora/Games/Bird/bird/BirdGameScreen.qml"));
    EXPECT_EQ(tavimora::screenSource(QStringLiteral("/game/car"), locate), placeholder);
    EXPECT_EQ(tavimora::screenSource(QStringLiteral("/dictionary/learn"), locate), placeholder);
}

TEST(Routes, ResourcesAreFoundWhereTheModuleKeptThem)
{
    // This binary's own resources: a file at the top of a module and one a
    // folder further down.
    EXPECT_EQ(tavimora::locateResource(QStringLiteral("qrc:/TestModule/Top.qml")),
              QStringLiteral("qrc:/TestModule/Top.qml"));
    EXPECT_EQ(tavimora::locateResource(QStringLiteral("qrc:/TestModule/Deep.qml")),
              QStringLiteral("qrc:/TestModule/sub/Deep.qml"));
    EXPECT_EQ(tavimora::locateResource(QStringLiteral("qrc:/TestModule/Missing.qml")), QString());
    EXPECT_EQ(tavimora::locateResource(QStringLiteral("qrc:/Elsewhere/Top.qml")), QString());
    EXPECT_EQ(tavimora::locateResource(QStringLiteral("file:/etc/hosts")), QString());
}
