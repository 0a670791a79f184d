// The program as a screen reader and a keyboard-only learner meet it: Qt's own
// accessibility tree on each screen and state, and every screen worked with
// Tab, Enter and Space alone. (Every screenshot any window test takes also
// checks the tree; see UiApp::screenshot.)

#include "accessibility_tree.h"
#include "ui_app.h"
#include "ui_helpers.h"

#include "common/time_sources.h"
#include "fake_scheduler.h"
#include "keyboard/text_units.h"
#include "scripted_random.h"
#include "screens/shown_only_accessibility.h"
#include "ui/theme_controller.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using tavimora::ui::AccessibleNode;
using tavimora::ui::UiApp;

namespace {

QList<AccessibleNode> treeOf(UiApp &app)
{
    (void)app.waitForFrame(); // a frame brings the tree up to date
    return tavimora::ui::accessibleNodes(app.window());
}

::testing::AssertionResult treeIsClean(UiApp &app, const char *where)
{
    (void)app.waitForFrame();
    const QStringList faults = tavimora::ui::accessibilityFaults(app.window());
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where << ":\n" << faults.join(u'\n').toStdString();
}

QList<AccessibleNode> withRole(const QList<AccessibleNode> &nodes, QAccessible::Role role)
{
    QList<AccessibleNode> out;
    for (const AccessibleNode &n : nodes) {
        if (n.role == role)
            out << n;
    }
    return out;
}

const AccessibleNode *named(const QList<AccessibleNode> &nodes, const QString &name)
{
    for (const AccessibleNode &n : nodes) {
        if (n.name == name)
            return &n;
    }
    return nullptr;
}

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// Any item, shown or not, made by a Repeater or not.
QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (!root || root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *focused(UiApp &app)
{
    QQuickItem *item = app.window()->activeFocusItem();
    return item == app.window()->contentItem() ? nullptr : item;
}

// Presses Tab until the control named `objectName` has the focus.
bool tabTo(UiApp &app, const QString &objectName)
{
    for (int i = 0; i < 60; ++i) {
        app.key(Qt::Key_Tab);
        QQuickItem *item = focused(app);
        if (item && item->objectName() == objectName)
            return true;
    }
    return false;
}

// One full round of Tab from the first control reached, in order.
QList<QQuickItem *> tabCycle(UiApp &app)
{
    QList<QQuickItem *> cycle;
    for (int i = 0; i < 80; ++i) {
        app.key(Qt::Key_Tab);
        QQuickItem *item = focused(app);
        if (!item || (!cycle.isEmpty() && item == cycle.first()))
            break;
        if (cycle.contains(item))
            break;
        cycle << item;
    }
    (void)app.waitForFrame();
    return cycle;
}

QString nameOf(QQuickItem *item)
{
    tavimora::ui::activateAccessibility();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool isChecked(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface && iface->state().checked;
}

// Every control Tab reaches is on screen, named, and the order reads like the
// screen: the top bar first, then the body from the top down (left to right
// along a row).
::testing::AssertionResult focusOrderReadsLikeTheScreen(const QList<QQuickItem *> &cycle, const char *where)
{
    if (cycle.size() < 2)
        return ::testing::AssertionFailure() << where << ": Tab reaches " << cycle.size() << " control(s)";
    QRectF previous;
    for (QQuickItem *item : cycle) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QString label = item->objectName() + QStringLiteral(" \"") + nameOf(item) + u'"';
        if (!item->isVisible() || r.isEmpty())
            return ::testing::AssertionFailure() << where << ": Tab reaches a hidden control " << label.toStdString();
        if (nameOf(item).trimmed().isEmpty())
            return ::testing::AssertionFailure() << where << ": Tab reaches an unnamed control " << label.toStdString();
        // Going back up is allowed only within the row of the control before.
        if (!previous.isNull() && r.center().y() < previous.top())
            return ::testing::AssertionFailure() << where << ": Tab goes back up to " << label.toStdString()
                                                 << " at y " << r.top();
        previous = r;
    }
    return ::testing::AssertionSuccess();
}

// "menu", "playing" (or the car's "countdown") and "finished", for every game.
// A game's state enum reads as its key's name ("Playing").
QString gameState(QObject *game)
{
    QString state = game->property("gameState").toString().toLower();
    if (state.isEmpty())
        state = game->property("state").toString().toLower();
    if (state == QLatin1String("idle"))
        return QStringLiteral("menu");
    if (state == QLatin1String("running"))
        return QStringLiteral("playing");
    return state;
}

} // namespace

TEST(AccessibilityUi, HomeAndMenusShowTheirControlsInScreenOrder)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    tavimora::ThemeController::instance()->setTheme(QStringLiteral("light"));

    const QList<AccessibleNode> home = treeOf(app);
    const AccessibleNode *title = named(home, QStringLiteral("Tavimora Typing Tutor"));
    ASSERT_NE(title, nullptr) << tavimora::ui::describeTree(home).toStdString();
    EXPECT_TRUE(std::any_of(home.begin(), home.end(), [](const AccessibleNode &n) {
        return n.role == QAccessible::Heading && n.name == QLatin1String("Tavimora Typing Tutor");
    }));
    for (const char *card : {"Learn Typing", "Typing Game", "Switch to dark mode"}) {
        const AccessibleNode *node = named(home, QString::fromLatin1(card));
        ASSERT_NE(node, nullptr) << card;
        EXPECT_EQ(node->role, QAccessible::Button) << card;
    }
    EXPECT_NE(named(home, QStringLiteral("Made with love in Tavimora")), nullptr);
    EXPECT_TRUE(treeIsClean(app, "home"));
    EXPECT_TRUE(focusOrderReadsLikeTheScreen(tabCycle(app), "home"));

    // Each menu, reached and left with the keyboard alone.
    for (const char *route : {"/game", "/learn-typing"}) {
        SCOPED_TRACE(route);
        ASSERT_TRUE(tabTo(app, QStringLiteral("card:") + QLatin1String(route)));
        app.key(Qt::Key_Return);
        ASSERT_EVENTUALLY(tavimora::ui::shown(app, "backButton") && !tavimora::ui::shown(app, "homeTitle"));
        const QList<AccessibleNode> menu = treeOf(app);
        // The home screen's footer is not on the menus.
        EXPECT_EQ(named(menu, QStringLiteral("Version 1.0")), nullptr) << tavimora::ui::describeTree(menu).toStdString();
        EXPECT_TRUE(treeIsClean(app, route));
        EXPECT_TRUE(focusOrderReadsLikeTheScreen(tabCycle(app), route));
        ASSERT_TRUE(tabTo(app, QStringLiteral("backButton")));
        app.key(Qt::Key_Space);
        ASSERT_EVENTUALLY(app.find(QStringLiteral("homeTitle")) != nullptr);
    }
}

TEST(AccessibilityUi, LessonSaysThePlaceTheNextKeyAndEachMessageOnlyWhileShown)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    for (const char *card : {"card:/learn-typing", "card:/learn"}) {
        ASSERT_TRUE(tabTo(app, QString::fromLatin1(card)));
        app.key(Qt::Key_Return);
        ASSERT_EVENTUALLY(!tavimora::ui::shown(app, "homeTitle") && tavimora::ui::shown(app, "backButton"));
    }
    QObject *session = nullptr;
    ASSERT_EVENTUALLY((session = app.findObject(QStringLiteral("lessonSession"))) != nullptr);
    QQuickItem *keyboard = app.find(QStringLiteral("keyboardBox"));
    ASSERT_NE(keyboard, nullptr);
    keyboard = keyboard->parentItem();
    const auto messages = [&] {
        QStringList names;
        for (const AccessibleNode &n : withRole(treeOf(app), QAccessible::AlertMessage))
            names << n.name;
        return names;
    };
    const auto keyboardNodes = [&] {
        QList<AccessibleNode> out;
        for (const AccessibleNode &n : treeOf(app)) {
            if (n.item == keyboard || isInside(n.item, keyboard))
                out << n;
        }
        return out;
    };
    const auto place = [&]() -> QString {
        for (const AccessibleNode &n : treeOf(app)) {
            if (n.description.startsWith(QLatin1String("typed ")))
                return n.description;
        }
        return QStringLiteral("<no place described>");
    };
    const QString letters = QString::number(tavimora::splitGraphemes(session->property("target").toString()).size());

    // Nothing typed: no message, one keyboard node saying the key, the place.
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    QList<AccessibleNode> kb = keyboardNodes();
    ASSERT_EQ(kb.size(), 1) << tavimora::ui::describeTree(kb).toStdString();
    EXPECT_EQ(kb[0].name, QStringLiteral("On-screen keyboard"));
    EXPECT_EQ(kb[0].description, QStringLiteral("Next key: u (\u1000)"));
    EXPECT_EQ(place(), QStringLiteral("typed 0 of %1, next: \u1000").arg(letters));
    EXPECT_TRUE(treeIsClean(app, "lesson"));

    // A control holding Tab's focus leaves printable keys to the lesson, and
    // gives the focus back with the first: the Space after it is typed.
    ASSERT_TRUE(tabTo(app, QStringLiteral("backButton")));
    app.type(QStringLiteral("u"));
    EXPECT_EQ(session->property("typedLength").toInt(), 1);
    EXPECT_TRUE(!focused(app) || !focused(app)->activeFocusOnTab()) << focused(app)->objectName().toStdString();
    EXPECT_EQ(place(), QStringLiteral("typed 1 of %1, next: space").arg(letters));
    EXPECT_EQ(keyboardNodes().value(0).description, QStringLiteral("Next key: Space"));

    app.type(QStringLiteral("c")); // a letter where the space is due
    ASSERT_TRUE(session->property("wrongKey").toBool());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Wrong key - try again")});
    EXPECT_TRUE(treeIsClean(app, "lesson, wrong key"));
    app.key(Qt::Key_Backspace); // clears the wrong key, and the letter before it
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    app.type(QStringLiteral("u"));

    const QStringList keys{"c", "*", "C", "i", "p", "q", "Q", "n", "w", "x", "K", "e",
                           "y", "z", "b", "r", ",", "&", "v", "W", "o", "[", "t", "{"};
    app.key(Qt::Key_Space);
    for (const QString &k : keys) {
        app.type(k);
        if (k != keys.last())
            app.key(Qt::Key_Space);
    }
    ASSERT_TRUE(session->property("complete").toBool());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Well done! Press Enter or Esc for next exercise.")});
    EXPECT_EQ(place(), QStringLiteral("typed %1 of %1, complete").arg(letters));
    EXPECT_TRUE(keyboardNodes().value(0).description.isEmpty());
    EXPECT_TRUE(treeIsClean(app, "lesson complete"));
}

// A card laid over a label hides it from the reader as from the eye; a card
// that lets it show through, or covers only part of it, or has gone, or lies
// under it, does not. One that is still moving has not yet hidden it.
TEST(AccessibilityUi, ALabelUnderAnOpaqueCardIsNotExposed)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    QQmlEngine *engine = qmlEngine(app.findObject(QStringLiteral("screenLoader")));
    ASSERT_NE(engine, nullptr);
    QQmlComponent component(engine);
    component.setData(R"(
        import QtQuick
        Item {
            anchors.fill: parent
            z: 1000
            Text { x: 60; y: 60; text: "Under the card"; Accessible.role: Accessible.StaticText; Accessible.name: text }
            Rectangle { objectName: "cover"; x: 20; y: 20; width: 300; height: 120; radius: 16; color: "#ffffff" }
            Text { x: 60; y: 300; text: "Beside the card"; Accessible.role: Accessible.StaticText; Accessible.name: text }
        })",
                      QUrl());
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_NE(scene, nullptr) << component.errorString().toStdString();
    auto *overlay = qobject_cast<QQuickItem *>(scene.get());
    overlay->setParentItem(app.window()->contentItem());
    QQuickItem *cover = overlay->findChild<QQuickItem *>(QStringLiteral("cover"));
    ASSERT_NE(cover, nullptr);
    // An item comes under a cover exposed and goes out once the two have
    // settled: the tree is read once nothing is waiting to settle.
    tavimora::ShownOnlyAccessibility *rule = nullptr;
    for (QObject *child : app.window()->children()) {
        if (auto *r = dynamic_cast<tavimora::ShownOnlyAccessibility *>(child))
            rule = r;
    }
    ASSERT_NE(rule, nullptr);
    const auto exposed = [&](const char *name) {
        QElapsedTimer waited;
        waited.start();
        do
            EXPECT_TRUE(app.waitForFrame());
        while (rule->settling() && waited.elapsed() < tavimora::ui::kWaitMs);
        EXPECT_FALSE(rule->settling());
        return named(tavimora::ui::accessibleNodes(app.window()), QString::fromLatin1(name)) != nullptr;
    };

    EXPECT_FALSE(exposed("Under the card"));
    EXPECT_TRUE(exposed("Beside the card"));
    EXPECT_TRUE(treeIsClean(app, "covered"));

    cover->setProperty("color", QColor(255, 255, 255, 200)); // the label shows through
    EXPECT_TRUE(exposed("Under the card"));
    cover->setProperty("color", QColor(Qt::white));
    EXPECT_FALSE(exposed("Under the card"));
    cover->setWidth(80); // covers its start only
    EXPECT_TRUE(exposed("Under the card"));
    cover->setWidth(300);
    EXPECT_FALSE(exposed("Under the card"));
    cover->setVisible(false);
    EXPECT_TRUE(exposed("Under the card"));
    cover->setVisible(true);
    cover->setZ(-1); // now drawn first, under the label
    EXPECT_TRUE(exposed("Under the card"));
    EXPECT_TRUE(treeIsClean(app, "uncovered"));
    cover->setZ(0);
    cover->setOpacity(0.5); // the card itself half transparent
    EXPECT_TRUE(exposed("Under the card"));
    cover->setOpacity(1);
    EXPECT_FALSE(exposed("Under the card"));

    // Gliding into place over the label, over the label all the way: while it
    // moves the label stays in, read on every frame; once it rests, out.
    cover->setVisible(false);
    EXPECT_TRUE(exposed("Under the card"));
    cover->setX(0);
    cover->setVisible(true);
    QQmlComponent glide(engine);
    glide.setData("import QtQuick\nNumberAnimation { property: \"x\"; from: 0; to: 20; duration: 400 }", QUrl());
    std::unique_ptr<QObject> animation(glide.create());
    ASSERT_NE(animation, nullptr) << glide.errorString().toStdString();
    animation->setProperty("target", QVariant::fromValue<QObject *>(cover));
    int moving = 0;
    QStringList hiddenWhileMoving;
    const QMetaObject::Connection perFrame = QObject::connect(
            app.window(), &QQuickWindow::frameSwapped, app.window(),
            [&] {
                if (!animation->property("running").toBool())
                    return;
                ++moving;
                if (!named(tavimora::ui::accessibleNodes(app.window()), QStringLiteral("Under the card")))
                    hiddenWhileMoving << QStringLiteral("frame %1, cover at x %2").arg(moving).arg(cover->x());
            },
            Qt::QueuedConnection);
    QMetaObject::invokeMethod(animation.get(), "start");
    EXPECT_EVENTUALLY(!animation->property("running").toBool());
    QObject::disconnect(perFrame);
    EXPECT_GT(moving, 2);
    EXPECT_TRUE(hiddenWhileMoving.isEmpty()) << hiddenWhileMoving.join(u'\n').toStdString();
    EXPECT_EQ(cover->x(), 20);
    EXPECT_FALSE(exposed("Under the card"));
}

// The first screen as a reader meets it from the window's very first frame,
// with the transitions at the program's own lengths: while the layouts are
// placed, the pictures arrive and the screen fades in, a heading or card that
// is drawn is never left out of the tree (taken for covered by a card, say,
// while the cards are still on their way to their places).
TEST(AccessibilityUi, TheHomeScreenIsExposedFromItsFirstFrameOn)
{
    // On before the window exists, as with a reader already running.
    tavimora::ui::activateAccessibility();
    struct Frame {
        int number;
        QStringList missing;
    };
    const QStringList watched{QStringLiteral("homeTitle"), QStringLiteral("card:/learn-typing"),
                              QStringLiteral("card:/game")};
    QList<Frame> frames;
    QHash<QString, int> framesDrawn;
    // Read as each frame is about to be drawn, once the tree has been brought
    // up to date for it: what the frame shows is what the tree holds.
    const auto check = [&](QQuickWindow *window) {
        Frame frame{int(frames.size()) + 1, {}};
        const QList<AccessibleNode> tree = tavimora::ui::accessibleNodes(window);
        for (const QString &name : watched) {
            QQuickItem *item = itemNamed(window->contentItem(), name);
            if (!item || !tavimora::ui::drawnNow(item))
                continue;
            ++framesDrawn[name];
            const bool exposed = std::any_of(tree.begin(), tree.end(), [&](const AccessibleNode &n) { return n.item == item; });
            if (!exposed) {
                const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                frame.missing << QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            }
        }
        frames << frame;
    };
    tavimora::ui::UiAppOptions options;
    options.programTransitions = true;
    options.beforeFirstFrame = [&](QQuickWindow *window) {
        // After the program's own handler, which was connected first.
        QObject::connect(window, &QQuickWindow::afterAnimating, window, [&check, window] { check(window); },
                         Qt::DirectConnection);
    };
    UiApp app(options);
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    QQuickItem *block = app.find(QStringLiteral("homeBlock"));
    ASSERT_NE(block, nullptr);
    // Faded in, its pictures in, and a few frames more.
    ASSERT_EVENTUALLY(block->opacity() >= 1);
    ASSERT_TRUE(app.waitForPictures());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.waitForFrame());
    tavimora::ThemeController::instance()->setDurationScale(0);

    ASSERT_FALSE(frames.isEmpty());
    for (const QString &name : watched)
        EXPECT_GT(framesDrawn.value(name), 0) << name.toStdString() << " was never drawn in " << frames.size() << " frames";
    for (const Frame &f : frames)
        EXPECT_TRUE(f.missing.isEmpty()) << "frame " << f.number << " of " << frames.size()
                                         << ", drawn but not exposed: " << f.missing.join(QStringLiteral("; ")).toStdString();
}

struct GameCase {
    const char *route;
    const char *model;
    const char *start;
    const char *difficulty; // objectName prefix of the difficulty buttons, or ""
    const char *strip;      // objectName of the keyboard strip, or ""
};

class GameFromTheKeyboard : public ::testing::TestWithParam<GameCase> {};

TEST_P(GameFromTheKeyboard, ReachedStartedPlayedAndLeftWithTabEnterAndSpace)
{
    const GameCase &c = GetParam();
    // Rounds run on a fake clock, declared before the window so that it
    // outlives the game the window makes; the view's frames read it too.
    tavimora::test::FakeScheduler clock;
    tavimora::test::ScriptedRandom random;
    for (int i = 0; i < 100'000; ++i)
        random.push(std::fmod(0.13 + i * 0.618034, 1.0));
    tavimora::TimeSources::Override fakeTime(&clock, &random);
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    tavimora::ui::resize(app, 1400, 900);
    ASSERT_TRUE(tabTo(app, QStringLiteral("card:/game")));
    app.key(Qt::Key_Space);
    ASSERT_EVENTUALLY(tavimora::ui::shown(app, "card:/game/bird"));
    ASSERT_TRUE(tabTo(app, QStringLiteral("card:") + QLatin1String(c.route)));
    app.key(Qt::Key_Return);
    QObject *game = nullptr;
    ASSERT_EVENTUALLY((game = app.findObject(QString::fromLatin1(c.model))) != nullptr);
    ASSERT_TRUE(app.waitForFrame());
    // The game's time on by `ms`, in the frames its view would give it.
    const bool framed = game->metaObject()->indexOfMethod("advanceFrame(double)") >= 0;
    const auto run = [&](int ms) {
        for (int t = 0; t < ms; t += 50) {
            clock.advance(50);
            if (framed)
                QMetaObject::invokeMethod(game, "advanceFrame", Q_ARG(double, double(clock.nowMs())));
        }
        QCoreApplication::processEvents();
    };
    // A game that reads its words first shows its menu once they are read (on a
    // worker, slower on a busy machine); until then only the page's own controls
    // take Tab.
    ASSERT_EVENTUALLY(!game->property("loading").toBool());
    ASSERT_TRUE(app.waitForFrame());
    EXPECT_TRUE(treeIsClean(app, "game menu"));

    // Every difficulty and the start are in the Tab order, in screen order.
    const QList<QQuickItem *> cycle = tabCycle(app);
    EXPECT_TRUE(focusOrderReadsLikeTheScreen(cycle, c.route));
    QStringList reached;
    for (QQuickItem *item : cycle)
        reached << item->objectName();
    EXPECT_TRUE(reached.contains(QString::fromLatin1(c.start))) << reached.join(u' ').toStdString();
    if (*c.difficulty) {
        const QStringList difficulties = reached.filter(QRegularExpression(u'^' + QString::fromLatin1(c.difficulty)));
        ASSERT_GE(difficulties.size(), 3) << reached.join(u' ').toStdString();
        // The last difficulty is chosen with Space.
        ASSERT_TRUE(tabTo(app, difficulties.last()));
        app.key(Qt::Key_Space);
        EXPECT_EVENTUALLY(isChecked(focused(app)));
    }

    // Data the start needs (the dictionary) may still be loading.
    // Until it has loaded, the start does nothing; each try waits for the game
    // to leave its menu, and stops waiting as soon as it does.
    bool started = false;
    for (int i = 0; i < 30 && !started; ++i) {
        if (tabTo(app, QString::fromLatin1(c.start)))
            app.key(Qt::Key_Return);
        started = tavimora::ui::waitUntil([&] { return gameState(game) != QLatin1String("menu"); }, 1000);
    }
    ASSERT_TRUE(started) << gameState(game).toStdString();
    // The car's countdown, then a little play: things to see on the screen.
    for (int i = 0; i < 200 && gameState(game) != QLatin1String("playing"); ++i)
        run(50);
    EXPECT_EQ(gameState(game), QStringLiteral("playing"));
    run(600);

    // Playing: the figures are named values, the strip is one node.
    QList<AccessibleNode> tree = treeOf(app);
    const bool scoreNamed = std::any_of(tree.begin(), tree.end(), [&](const AccessibleNode &n) {
        return n.name.startsWith(QLatin1String("Score")) || n.name.startsWith(QLatin1String("Correct"));
    });
    EXPECT_TRUE(scoreNamed) << tavimora::ui::describeTree(tree).toStdString();
    if (*c.strip) {
        QQuickItem *strip = app.find(QString::fromLatin1(c.strip));
        ASSERT_NE(strip, nullptr);
        int nodes = 0;
        for (const AccessibleNode &n : tree) {
            if (n.item == strip) {
                ++nodes;
                QObject *model = strip->property("model").value<QObject *>();
                ASSERT_NE(model, nullptr);
                EXPECT_EQ(n.description, model->property("nextKeyDescription").toString());
            } else if (isInside(n.item, strip)) {
                ADD_FAILURE() << "a strip key in the tree: " << n.name.toStdString();
            }
        }
        EXPECT_EQ(nodes, 1);
    }
    EXPECT_TRUE(treeIsClean(app, "playing"));

    // Keys are the game's: a few letters change nothing but the game, and the
    // score read out is the game's.
    for (const char *k : {"u", "c", "i"})
        app.type(QString::fromLatin1(k));
    EXPECT_NE(gameState(game), QStringLiteral("menu"));
    if (gameState(game) == QLatin1String("playing")) {
        const QString score = QStringLiteral("Score: ") + QString::number(game->property("score").toInt());
        tree = treeOf(app);
        EXPECT_NE(named(tree, score), nullptr) << score.toStdString() << " not in\n"
                                               << tavimora::ui::describeTree(tree).toStdString();
    }

    // The fruit game takes every key while it runs, Tab too: the way out is
    // its result card, once the fruits have fallen.
    if (QLatin1String(c.model) == QLatin1String("fruitGame")) {
        for (int i = 0; i < 2400 && gameState(game) != QLatin1String("finished"); ++i)
            run(50);
        ASSERT_EQ(gameState(game), QStringLiteral("finished"));
        ASSERT_EVENTUALLY(tavimora::ui::shown(app, "fruitPlayAgain"));
        EXPECT_TRUE(treeIsClean(app, "result"));
        ASSERT_TRUE(tabTo(app, QStringLiteral("fruitPlayAgain")));
        EXPECT_EQ(nameOf(focused(app)), QStringLiteral("Play Again"));
    }

    // Back to the games menu from the keyboard.
    ASSERT_TRUE(tabTo(app, QStringLiteral("backButton")));
    app.key(Qt::Key_Return);
    EXPECT_EVENTUALLY(app.find(QStringLiteral("card:/game/bird")) != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameFromTheKeyboard,
    ::testing::Values(GameCase{"/game/normal", "normalGame", "actionButton", "", ""},
                      GameCase{"/game/fruit-kavrel", "fruitGame", "fruitStartButton", "fruitDifficulty_", ""},
                      GameCase{"/game/dictionary", "dictionaryGame", "startButton", "difficulty_", ""},
                      GameCase{"/game/car", "raceGame", "startRaceButton", "difficulty_", ""},
                      GameCase{"/game/bird", "birdGame", "startBirdTyping", "difficulty-", "birdKeyboardStrip"},
                      GameCase{"/game/underwater", "underwaterGame", "startSeaTyping", "seaDifficulty-",
                               "seaKeyboardStrip"}),
    [](const ::testing::TestParamInfo<GameCase> &info) {
        return std::string(info.param.model);
    });

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
