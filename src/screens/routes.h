#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <span>

namespace tavimora {

// Screen ids, stable names the app frame maps to the screen it loads.
namespace screen {
inline constexpr char kHome[] = "home";
inline constexpr char kPracticeMenu[] = "practiceMenu";
inline constexpr char kLesson[] = "lesson";
inline constexpr char kDictionaryPractice[] = "dictionaryPractice";
inline constexpr char kGamesMenu[] = "gamesMenu";
inline constexpr char kNormalGame[] = "normalGame";
inline constexpr char kDictionaryGame[] = "dictionaryGame";
inline constexpr char kCarGame[] = "carGame";
inline constexpr char kBirdGame[] = "birdGame";
inline constexpr char kFruitGame[] = "fruitGame";
inline constexpr char kUnderwaterGame[] = "underwaterGame";
inline constexpr char kProgress[] = "progress";
inline constexpr char kWeakKeys[] = "weakKeys";
inline constexpr char kNotFound[] = "notFound";
} // namespace screen

inline constexpr char kDocumentTitle[] = "Tavimora Typing Tutor";
inline constexpr char kNotFoundDocumentTitle[] = "404: This page could not be found.";

// One row of the route table. Empty texts mean "none": the home and not-found
// screens have no page top bar, hence no title and no back button.
struct RouteEntry {
    const char *route;
    const char *screen;
    const char *title;
    const char *backLabel;
    const char *backTarget;
    // The fixed one-line text at the right end of the top bar; screens that put
    // their own controls or status there have none here.
    const char *subtitle;
    bool menu;
    // A screen opened from more than one place goes back to the one it was
    // opened from; `backTarget` is where it goes when it was opened otherwise.
    bool backToOpener = false;
};

std::span<const RouteEntry> routeTable();

// The entry a path shows. The path is resolved as the shell resolves page
// requests: query and fragment dropped, one trailing "/" removed, percent escapes
// decoded, then the route itself, its ".html" page or its "/index.html" page.
// A path that names no screen shows the home screen.
const RouteEntry &resolveRoute(const QString &path);

// The home screen and both menus each hold a few menu cards.
struct MenuCard {
    const char *title;
    const char *description;
    const char *colour; // blue, amber, emerald, rose, violet or cyan
    const char *icon;   // page, check, openBook, clock, fruit, bookStar, car, bird, fish
    const char *route;
};

// The cards of a menu screen in reading order (row by row), empty for any other.
std::span<const MenuCard> menuCards(const QString &screenId);

// The QML file that draws a screen, by screen id; empty for an unknown id.
QString screenUrl(const QString &screenId);

// Stands in, with the route's top bar and an empty body, for a screen whose file
// is not part of this build yet.
inline constexpr char kPlaceholderScreenUrl[] = "qrc:/Tavimora/Screens/PlaceholderScreen.qml";

// What the app frame loads for `path`: where `locate` finds the screen's file
// (it returns the URL the file is really at, or nothing), else the placeholder.
QString screenSource(const QString &path, const std::function<QString(const QString &url)> &locate);

// The URL a compiled-in QML file is at: `url` itself, or a file of the same name
// one folder further down in the same module (a module keeps the sub-folders of
// its sources, so "sub/FooScreen.qml" of Tavimora.Foo is at
// "qrc:/Tavimora/Foo/sub/FooScreen.qml"). Empty when there is none.
QString locateResource(const QString &url);

// The route table for QML: stateless lookups by path.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Routes(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QString screenFor(const QString &path) const;
    // The table's own spelling of the route a path resolves to ("/" for a path
    // that names no screen).
    Q_INVOKABLE QString routeFor(const QString &path) const;
    Q_INVOKABLE QString titleFor(const QString &path) const;
    Q_INVOKABLE QString backLabelFor(const QString &path) const;
    Q_INVOKABLE QString backTargetFor(const QString &path) const;
    Q_INVOKABLE QString subtitleFor(const QString &path) const;
    // Each card as {title, description, colour, icon, route}.
    Q_INVOKABLE QVariantList menuCardsFor(const QString &path) const;
    // The file the app frame loads for the path: the screen compiled into the
    // program, or the placeholder while that screen is not.
    Q_INVOKABLE QString screenSourceFor(const QString &path) const;
};

// The app frame's navigation state: the one current route, "/" at start. It keeps
// no history; back buttons name their target route.
class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString route READ route NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString screen READ screen NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString backTarget READ backTarget NOTIFY routeChanged FINAL)
    // The screen is told its backTarget (it goes back to where it was opened from).
    Q_PROPERTY(bool backToOpener READ backToOpener NOTIFY routeChanged FINAL)
    // The route shown before the current one; empty at start.
    Q_PROPERTY(QString previousRoute READ previousRoute NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY routeChanged FINAL)
    Q_PROPERTY(bool hasTopBar READ hasTopBar NOTIFY routeChanged FINAL)
    Q_PROPERTY(bool showsFooter READ showsFooter NOTIFY routeChanged FINAL)
    Q_PROPERTY(bool menu READ menu NOTIFY routeChanged FINAL)
    Q_PROPERTY(int fadeInMs READ fadeInMs NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString documentTitle READ documentTitle NOTIFY routeChanged FINAL)

public:
    explicit Router(QObject *parent = nullptr);

    QString route() const;
    QString screen() const;
    QString title() const;
    QString backLabel() const;
    // The route's back target, or for a screen that goes back to its opener,
    // the route it was opened from.
    QString backTarget() const;
    bool backToOpener() const { return entry_->backToOpener; }
    QString previousRoute() const { return previous_; }
    QString subtitle() const;
    bool hasTopBar() const;
    // The home footer belongs to "/" alone.
    bool showsFooter() const;
    bool menu() const { return entry_->menu; }
    // Menus fade their content block in over 0.4 s, other screens their whole
    // frame over 0.3 s.
    int fadeInMs() const { return entry_->menu ? 400 : 300; }
    QString documentTitle() const;

    // Shows the screen of `path`. Emits navigated() every time, even for the
    // current route, because every visit starts the screen afresh.
    Q_INVOKABLE void navigate(const QString &path);
    // navigate() once the event being handled is done: a screen asks from inside
    // its own handlers and must outlive them. Asks made before then come to one
    // visit, of the last path asked for.
    Q_INVOKABLE void navigateLater(const QString &path);

signals:
    void routeChanged();
    void navigated();

private:
    const RouteEntry *entry_;
    QString previous_;
    std::optional<QString> pending_;
};

} // namespace tavimora
