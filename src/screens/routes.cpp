/*
 * Turns an in-app path into one row of a fixed route table and answers questions about the screen
 * from that row: its labels, its menu cards and the QML file to load. Routes resolves the path
 * afresh on each call, while Router keeps a pointer to the current row plus the route shown before
 * it. The rows have static storage, so those pointers stay valid for the whole run and two of them
 * are equal exactly when they mean the same row. A path that matches no row falls back to the
 * first one, so resolving has no failure case for callers to handle.
 */
#include "screens/routes.h"

#include "assets/asset_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <utility>

namespace tavimora {

namespace {

using namespace screen;

// The "/" row must stay first, because homeEntry() takes the front of the table, and the "/404"
// row must exist, because entryForPage() dereferences its search result without a check. Texts are
// read as Latin-1, so a literal with characters outside ASCII would come out garbled.
constexpr std::array kRoutes{
    RouteEntry{"/", kHome, "", "", "", "", true},
    RouteEntry{"/learn-typing", kPracticeMenu, "Learn", "Home", "/", "", true},
    RouteEntry{"/learn", kLesson, "Learn Typing", "Learn Back", "/learn-typing", "", false},
    RouteEntry{"/dictionary/learn", kDictionaryPractice, "Dictionary Typing", "Back", "/learn-typing", "", false},
    RouteEntry{"/game", kGamesMenu, "Typing Games", "Home", "/", "", true},
    RouteEntry{"/game/normal", kNormalGame, "Normal Typing Game", "Games", "/game", "", false},
    RouteEntry{"/game/dictionary", kDictionaryGame, "Dictionary Typing Game", "Games", "/game",
               "Type dictionary words against the clock", false},
    RouteEntry{"/game/car", kCarGame, "Racing Car Typing", "Games", "/game", "Type faster than the AI car", false},
    RouteEntry{"/game/bird", kBirdGame, "Bird Typing", "Games", "/game", "", false},
    RouteEntry{"/game/fruit-kavrel", kFruitGame, "Fruit Kavrel Typing", "Games", "/game",
               "Slice characters by typing them", false},
    RouteEntry{"/game/underwater", kUnderwaterGame, "Underwater Sea Animal Typing", "Games", "/game", "", false},
    RouteEntry{"/progress", kProgress, "My Progress", "Home", "/", "", false},
    // Opened from the practice menu and from the progress screen.
    RouteEntry{"/learn/weak-keys", kWeakKeys, "Weak Keys", "Back", "/learn-typing", "", false, true},
    RouteEntry{"/404", kNotFound, "", "", "", "", false},
    RouteEntry{"/_not-found", kNotFound, "", "", "", "", false},
};

// Cards keep this order on screen. A card route without a row in kRoutes would resolve to the home
// screen instead of reporting an error.
constexpr std::array kHomeCards{
    MenuCard{"Learn Typing", "Practice with structured lessons from beginner to expert level", "rose", "page",
             "/learn-typing"},
    MenuCard{"Typing Game", "Challenge yourself with timed games and interactive typing fun", "amber", "check",
             "/game"},
    MenuCard{"My Progress", "See your lessons, games and speed over time", "emerald", "clock", "/progress"},
};

constexpr std::array kPracticeCards{
    MenuCard{"Learn Typing", "Practice with structured lessons from beginner to expert level", "blue", "page",
             "/learn"},
    MenuCard{"Dictionary Typing", "Learn real Tavimora words with English meanings", "emerald", "openBook",
             "/dictionary/learn"},
    MenuCard{"Practice Weak Keys", "Drill the keys you miss most and type slowest", "violet", "check",
             "/learn/weak-keys"},
};

constexpr std::array kGameCards{
    MenuCard{"Normal Typing Game", "Classic 60-second timed challenge with scoring and progress tracking", "emerald",
             "clock", "/game/normal"},
    MenuCard{"Fruit Kavrel Typing", "Slice flying characters by typing them before they disappear", "rose", "fruit",
             "/game/fruit-kavrel"},
    MenuCard{"Dictionary Typing Game", "Type dictionary words against the clock with scoring and streaks", "blue",
             "bookStar", "/game/dictionary"},
    MenuCard{"Racing Car Typing", "Race against an AI car with 4 difficulty levels", "violet", "car", "/game/car"},
    MenuCard{"Bird Typing", "Type balloon letters before birds reach the left side", "cyan", "bird", "/game/bird"},
    MenuCard{"Underwater Sea Animal Typing", "Type Tavimora dictionary words to catch moving sea animals", "blue",
             "fish", "/game/underwater"},
};

struct ScreenFile {
    const char *screen;
    const char *url;
};

// Joined to kRoutes by screen id. A screen id with a route but no row here makes screenSource()
// give the placeholder.
constexpr std::array kScreenFiles{
    ScreenFile{kHome, "qrc:/Tavimora/Screens/HomeScreen.qml"},
    ScreenFile{kPracticeMenu, "qrc:/Tavimora/Screens/PracticeMenuScreen.qml"},
    ScreenFile{kLesson, "qrc:/Tavimora/Practice/LessonScreen.qml"},
    ScreenFile{kDictionaryPractice, "qrc:/Tavimora/Practice/DictionaryPracticeScreen.qml"},
    ScreenFile{kGamesMenu, "qrc:/Tavimora/Screens/GamesMenuScreen.qml"},
    ScreenFile{kNormalGame, "qrc:/Tavimora/Games/Normal/NormalGameScreen.qml"},
    ScreenFile{kDictionaryGame, "qrc:/Tavimora/Games/Dictionary/DictionaryGameScreen.qml"},
    ScreenFile{kCarGame, "qrc:/Tavimora/Games/Car/CarGameScreen.qml"},
    ScreenFile{kBirdGame, "qrc:/Tavimora/Games/Bird/BirdGameScreen.qml"},
    ScreenFile{kFruitGame, "qrc:/Tavimora/Games/Fruit/FruitGameScreen.qml"},
    ScreenFile{kUnderwaterGame, "qrc:/Tavimora/Games/Underwater/UnderwaterGameScreen.qml"},
    ScreenFile{kProgress, "qrc:/Tavimora/Practice/ProgressScreen.qml"},
    ScreenFile{kWeakKeys, "qrc:/Tavimora/Practice/WeakKeysScreen.qml"},
    ScreenFile{kNotFound, "qrc:/Tavimora/Screens/NotFoundScreen.qml"},
};

const RouteEntry &homeEntry()
{
    return kRoutes.front();
}

// The page a screen is served from: each route is a folder with its own
// index.html, and the not-found page is also written out as a plain "404.html".
const RouteEntry *entryForPage(const QString &key)
{
    // The ids and routes are C strings, so they are compared by content; comparing the pointers
    // could fail for equal text.
    if (key == QLatin1String("404.html"))
        return &*std::find_if(kRoutes.begin(), kRoutes.end(),
                              [](const RouteEntry &e) { return qstrcmp(e.route, "/404") == 0; });
    for (const RouteEntry &e : kRoutes) {
        const QLatin1String route(e.route);
        // "/" needs its own case: cutting off its slash leaves nothing, which would give
        // "/index.html" rather than "index.html". Any other route just loses its leading slash, so
        // "/game/car" becomes "game/car/index.html".
        const QString page = route == QLatin1String("/") ? QStringLiteral("index.html")
                                                         : route.mid(1) + QLatin1String("/index.html");
        if (key == page)
            return &e;
    }
    return nullptr;
}

} // namespace

std::span<const RouteEntry> routeTable()
{
    return kRoutes;
}

const RouteEntry &resolveRoute(const QString &path)
{
    // The same candidate the shell's asset lookup forms, so a route resolves
    // exactly as its page would.
    const QString c = AssetStore::candidateFor(path);
    // The keys are tried in order and the first hit wins. With a candidate of "game", "game" and
    // "game.html" match nothing and "game/index.html" finds the "/game" row; with "404", the
    // second key already matches the plain page.
    for (const QString &key : {c, c + QLatin1String(".html"), c + QLatin1String("/index.html")}) {
        if (const RouteEntry *e = entryForPage(key))
            return *e;
    }
    return homeEntry();
}

// The spans view static arrays, so a caller may keep them without copying.
std::span<const MenuCard> menuCards(const QString &screenId)
{
    if (screenId == QLatin1String(kHome))
        return kHomeCards;
    if (screenId == QLatin1String(kPracticeMenu))
        return kPracticeCards;
    if (screenId == QLatin1String(kGamesMenu))
        return kGameCards;
    return {};
}

QString screenUrl(const QString &screenId)
{
    for (const ScreenFile &f : kScreenFiles) {
        if (screenId == QLatin1String(f.screen))
            return QLatin1String(f.url);
    }
    return {};
}

QString screenSource(const QString &path, const std::function<QString(const QString &url)> &locate)
{
    // An unknown screen id gives an empty URL, and `locate` is then not called. Otherwise `locate`
    // must hold a callable, since invoking an empty std::function throws.
    const QString url = screenUrl(QLatin1String(resolveRoute(path).screen));
    const QString found = url.isEmpty() ? QString() : locate(url);
    return found.isEmpty() ? QString::fromLatin1(kPlaceholderScreenUrl) : found;
}

QString locateResource(const QString &url)
{
    if (!url.startsWith(QLatin1String("qrc:/")))
        return {};
    const QString file = url.mid(3); // "qrc:/x" names the resource ":/x"
    if (QFile::exists(file))
        return url;
    const QFileInfo info(file);
    const QDir module(info.path());
    // Reached only when the file is not at the URL itself. Just one level of folders is searched,
    // sorted by name, so if two of them hold a file of that name the same one is chosen each time.
    // A missing folder lists nothing and the result is empty.
    for (const QString &sub : module.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString candidate = module.filePath(sub + u'/' + info.fileName());
        // The candidate starts with ":/", so putting "qrc" in front restores the URL form, undoing
        // the cut made above.
        if (QFile::exists(candidate))
            return QStringLiteral("qrc") + candidate;
    }
    return {};
}

QString Routes::screenFor(const QString &path) const
{
    return QLatin1String(resolveRoute(path).screen);
}

QString Routes::routeFor(const QString &path) const
{
    return QLatin1String(resolveRoute(path).route);
}

QString Routes::titleFor(const QString &path) const
{
    return QLatin1String(resolveRoute(path).title);
}

QString Routes::backLabelFor(const QString &path) const
{
    return QLatin1String(resolveRoute(path).backLabel);
}

QString Routes::backTargetFor(const QString &path) const
{
    return QLatin1String(resolveRoute(path).backTarget);
}

QString Routes::subtitleFor(const QString &path) const
{
    return QLatin1String(resolveRoute(path).subtitle);
}

// The screen id leads to the cards, so a path to a screen that is not a menu gives an empty list.
// The map keys are the names QML reads; renaming one here means renaming it there too.
QVariantList Routes::menuCardsFor(const QString &path) const
{
    QVariantList list;
    for (const MenuCard &card : menuCards(QLatin1String(resolveRoute(path).screen))) {
        list.append(QVariantMap{
            {QStringLiteral("title"), QLatin1String(card.title)},
            {QStringLiteral("description"), QLatin1String(card.description)},
            {QStringLiteral("colour"), QLatin1String(card.colour)},
            {QStringLiteral("icon"), QLatin1String(card.icon)},
            {QStringLiteral("route"), QLatin1String(card.route)},
        });
    }
    return list;
}

QString Routes::screenSourceFor(const QString &path) const
{
    return screenSource(path, &locateResource);
}

// The current row is set from the start and only ever replaced by another row, which is why the
// getters use it without a null check.
Router::Router(QObject *parent)
    : QObject(parent)
    , entry_(&homeEntry())
{
}

QString Router::route() const
{
    return QLatin1String(entry_->route);
}

QString Router::screen() const
{
    return QLatin1String(entry_->screen);
}

QString Router::title() const
{
    return QLatin1String(entry_->title);
}

QString Router::backLabel() const
{
    return QLatin1String(entry_->backLabel);
}

QString Router::backTarget() const
{
    // From "/progress" to "/learn/weak-keys" this gives "/progress", although the row itself names
    // "/learn-typing". Rows without the flag ignore the previous route.
    if (entry_->backToOpener && !previous_.isEmpty() && previous_ != QLatin1String(entry_->route))
        return previous_;
    return QLatin1String(entry_->backTarget);
}

QString Router::subtitle() const
{
    return QLatin1String(entry_->subtitle);
}

bool Router::hasTopBar() const
{
    // The back label decides: an empty one means no top bar, so a new row with a title but no
    // label would show none.
    return *entry_->backLabel != '\0';
}

bool Router::showsFooter() const
{
    return entry_ == &homeEntry();
}

QString Router::documentTitle() const
{
    // Tested by screen id rather than route, so "/404" and "/_not-found" share the title. An
    // unknown path resolves to home and gets the ordinary one.
    return QLatin1String(qstrcmp(entry_->screen, kNotFound) == 0 ? kNotFoundDocumentTitle : kDocumentTitle);
}

void Router::navigate(const QString &path)
{
    const RouteEntry *next = &resolveRoute(path);
    // Rows are compared, not path texts, so two spellings that resolve to the same row count as no
    // change and leave the previous route alone.
    const bool changed = next != entry_;
    // The old route has to be saved before the row is replaced. Both are updated before any signal
    // goes out, so handlers reading the properties see the new state, and routeChanged() comes
    // ahead of navigated().
    if (changed)
        previous_ = QLatin1String(entry_->route);
    entry_ = next;
    if (changed)
        emit routeChanged();
    emit navigated();
}

void Router::navigateLater(const QString &path)
{
    // A filled value means a call is already queued. Later asks only overwrite the path, so asking
    // for "/game" and then "/progress" in one handler leads to a single visit, to "/progress".
    const bool scheduled = pending_.has_value();
    pending_ = path;
    if (scheduled)
        return;
    // The pending path is cleared before navigate() runs, so a handler that calls navigateLater()
    // during the visit queues a new one instead of being taken for part of this one. With `this`
    // as context, Qt drops the queued call if the router is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { navigate(*std::exchange(pending_, std::nullopt)); }, Qt::QueuedConnection);
}

} // namespace tavimora
