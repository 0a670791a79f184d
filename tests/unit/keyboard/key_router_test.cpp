#include "gui_app.h"
#include "keyboard/key_router.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QJSEngine>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavimora;

namespace {

class Handler : public QObject {
    Q_OBJECT
public:
    QStringList keys;
    QStringList consumes;
    Q_INVOKABLE bool handleKey(const QString &keyValue)
    {
        keys << keyValue;
        return consumes.contains(keyValue);
    }
};

class FocusItem : public QQuickItem {
public:
    QStringList keys;
    QStringList releases;
    QStringList committed;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys << event->text();
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        releases << event->text();
        event->accept();
    }
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        committed << event->commitString();
        event->accept();
    }
};

struct Window {
    struct App {
        App() { tavimora::test::guiApp(); }
    } app; // before the window, which needs it
    QQuickWindow window;
    FocusItem *item = new FocusItem;

    Window()
    {
        item->setParentItem(window.contentItem());
        item->setParent(window.contentItem()); // owned, not only drawn, by the window
        window.resize(200, 100);
        window.show();
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        item->forceActiveFocus();
        EXPECT_TRUE(item->hasActiveFocus());
    }

    void send(QEvent::Type type, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool autoRepeat = false)
    {
        // Qt Quick delivers keys only to the focus item of the active window.
        if (!window.isActive()) {
            window.requestActivate();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        QKeyEvent e(type, key, modifiers, text, autoRepeat);
        QCoreApplication::sendEvent(&window, &e);
    }

    void press(int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::KeyPress, key, text, modifiers);
        send(QEvent::KeyRelease, key, text, modifiers);
    }
};

} // namespace

TEST(KeyRouter, ConsumedKeysNeverReachTheFocusedItemAndEachPressIsHandledOnce)
{
    Window w;
    KeyRouter router(nullptr);
    router.install(&w.window);
    Handler handler;
    handler.consumes = {"a", "Tab", "c"};
    router.setHandler(&handler);

    w.press(Qt::Key_A, "a");
    w.press(Qt::Key_B, "b");
    w.press(Qt::Key_Tab, "\t");
    w.press(Qt::Key_C, "\x03", Qt::ControlModifier);

    EXPECT_EQ(handler.keys, QStringList({"a", "b", "Tab", "c"}));
    EXPECT_EQ(w.item->keys, QStringList({"b"}));
}

TEST(KeyRouter, ForgetsAHandlerThatIsDestroyed)
{
    Window w;
    KeyRouter router(nullptr);
    router.install(&w.window);
    QSignalSpy changed(&router, &KeyRouter::handlerChanged);

    auto first = std::make_unique<Handler>();
    first->consumes = {"a"};
    router.setHandler(first.get());
    // the next screen takes over before the previous one is destroyed
    Handler second;
    second.consumes = {"a"};
    router.setHandler(&second);
    first.reset();
    EXPECT_EQ(router.handler(), &second);

    auto third = std::make_unique<Handler>();
    router.setHandler(third.get());
    EXPECT_EQ(changed.count(), 3);
    third.reset();
    EXPECT_EQ(router.handler(), nullptr);
    EXPECT_EQ(changed.count(), 4);

    w.press(Qt::Key_A, "a");
    EXPECT_EQ(w.item->keys, QStringList({"a"}));
    EXPECT_TRUE(second.keys.isEmpty());
}

TEST(KeyRouter, RoutesOnlyTheWindowItWasLastInstalledOn)
{
    Window first;
    Window second;
    KeyRouter router(nullptr);
    Handler handler;
    handler.consumes = {"a"};
    router.setHandler(&handler);

    router.install(&first.window);
    router.install(&second.window);
    first.press(Qt::Key_A, "a");
    second.press(Qt::Key_A, "a");

    EXPECT_EQ(handler.keys, QStringList({"a"}));
    EXPECT_EQ(first.item->keys, QStringList({"a"}));
    EXPECT_TRUE(second.item->keys.isEmpty());
}

TEST(KeyRouter, CallsAHandleKeyFunctionWrittenInQml)
{
    tavimora::test::guiApp();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\n"
                      "QtObject {\n"
                      "  property var seen: []\n"
                      "  function handleKey(key) { seen.push(key); return key === \"Enter\" }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> handler(component.create());
    ASSERT_TRUE(handler) << component.errorString().toStdString();

    KeyRouter router(nullptr);
    router.setHandler(handler.get());
    EXPECT_TRUE(router.dispatch("Enter"));
    EXPECT_FALSE(router.dispatch("x"));
    EXPECT_EQ(handler->property("seen").toStringList(), QStringList({"Enter", "x"}));
}

TEST(KeyRouter, QmlSingletonIsTheProgramsRouterAndStaysOwnedByCpp)
{
    tavimora::test::guiApp();
    QQmlEngine engine;
    KeyRouter *fromQml = KeyRouter::create(&engine, &engine);
    EXPECT_EQ(fromQml, KeyRouter::instance());
    EXPECT_EQ(QJSEngine::objectOwnership(fromQml), QJSEngine::CppOwnership);
}

// A control acts on the release of Space or Enter, so the release of a key the
// screen consumed must be consumed too, repeats included; releases of keys the
// screen left alone still reach the focused item.
TEST(KeyRouter, ConsumesTheReleasesOfConsumedPressesOnly)
{
    Window w;
    KeyRouter router(nullptr);
    router.install(&w.window);
    Handler handler;
    handler.consumes = {" "};
    router.setHandler(&handler);

    w.send(QEvent::KeyPress, Qt::Key_Space, " ");
    w.send(QEvent::KeyRelease, Qt::Key_Space, " ", Qt::NoModifier, true);
    w.send(QEvent::KeyPress, Qt::Key_Space, " ", Qt::NoModifier, true);
    w.send(QEvent::KeyRelease, Qt::Key_Space, " ", Qt::NoModifier, true);
    w.send(QEvent::KeyPress, Qt::Key_Space, " ", Qt::NoModifier, true);
    w.send(QEvent::KeyRelease, Qt::Key_Space, " ");
    w.press(Qt::Key_B, "b");
    // The screen stops consuming Space: the next Space is the item's, whole.
    handler.consumes.clear();
    w.press(Qt::Key_Space, " ");
    // A release with no press seen (the press went to another window).
    w.send(QEvent::KeyRelease, Qt::Key_X, "x");

    EXPECT_EQ(handler.keys, QStringList({" ", " ", " ", "b", " "})) << "repeated presses are judged like any press";
    EXPECT_EQ(w.item->keys, QStringList({"b", " "}));
    EXPECT_EQ(w.item->releases, QStringList({"b", " ", "x"}));
}

// Enter and Space belong to a control the learner tabbed to; any key belongs to
// an open popup. A text box is not such a control.
TEST(KeyRouter, LeavesEnterAndSpaceToAFocusedControlAndEverythingToAnOpenPopup)
{
    Window w;
    KeyRouter router(nullptr);
    router.install(&w.window);
    Handler handler;
    handler.consumes = {"Enter", " ", "a", "Escape"};
    router.setHandler(&handler);

    // Not tab-focusable: the screen's own keys.
    w.press(Qt::Key_Return, "\r");
    w.item->setActiveFocusOnTab(true);
    w.press(Qt::Key_Return, "\r");
    w.press(Qt::Key_Space, " ");
    w.press(Qt::Key_A, "a");
    w.press(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(handler.keys, QStringList({"Enter", "a", "Escape"}));
    EXPECT_EQ(w.item->keys, QStringList({"\r", " "}));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { activeFocusOnTab: true }\n", QUrl());
    std::unique_ptr<QObject> box(component.create());
    ASSERT_TRUE(box) << component.errorString().toStdString();
    auto *input = qobject_cast<QQuickItem *>(box.get());
    input->setParentItem(w.window.contentItem());
    input->forceActiveFocus();
    handler.keys.clear();
    w.press(Qt::Key_Space, " ");
    EXPECT_EQ(handler.keys, QStringList({" "}));

    QQmlComponent popupComponent(&engine);
    popupComponent.setData("import QtQuick.Controls.Basic\nPopup { width: 50; height: 50 }\n", QUrl());
    std::unique_ptr<QObject> popup(popupComponent.createWithInitialProperties(
        {{"parent", QVariant::fromValue(w.window.contentItem())}}));
    ASSERT_TRUE(popup) << popupComponent.errorString().toStdString();
    QMetaObject::invokeMethod(popup.get(), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 2000));
    handler.keys.clear();
    w.press(Qt::Key_A, "a");
    w.press(Qt::Key_Escape, "\x1b");
    EXPECT_TRUE(handler.keys.isEmpty());
    EXPECT_FALSE(popup->property("visible").toBool()) << "Escape reached the popup and closed it";
    w.press(Qt::Key_A, "a");
    EXPECT_EQ(handler.keys, QStringList({"a"}));
}

// After Tab and a control, typing goes on: the first key the screen takes
// hands the focus back, so the next Space is typed, not a button press.
TEST(KeyRouter, AKeyTheScreenTakesHandsTheFocusBackFromATabbedControl)
{
    Window w;
    KeyRouter router(nullptr);
    router.install(&w.window);
    Handler handler;
    handler.consumes = {" ", "a"};
    router.setHandler(&handler);
    w.item->setActiveFocusOnTab(true);

    w.press(Qt::Key_Shift, QString()); // not the screen's: the control keeps the focus
    EXPECT_TRUE(w.item->hasActiveFocus());
    w.press(Qt::Key_Space, " ");
    EXPECT_TRUE(w.item->hasActiveFocus());
    w.press(Qt::Key_A, "a");
    EXPECT_FALSE(w.item->hasActiveFocus());
    w.press(Qt::Key_Space, " ");
    EXPECT_EQ(handler.keys, QStringList({"Shift", "a", " "}));
    EXPECT_EQ(w.item->keys.count(" "), 1); // the first Space only
}

// A learner typing with an input method of their own system: a finished commit
// is one key press; preedit and the keys of a composition are not.
TEST(KeyRouter, OffersTextAnInputMethodCommitsAsOneKey)
{
    Window w;
    KeyRouter router(nullptr);
    router.install(&w.window);
    Handler handler;
    handler.consumes = {"\u1000\u103E"};
    router.setHandler(&handler);

    const struct {
        QString preedit, commit;
    } events[] = {
        {"k", ""},                    // composing: nothing to type yet
        {"", "\u1000\u103E"},         // the composition ends in a commit
        {"n", "\u1000"},              // a commit that starts the next composition
        {"", "x"},                    // a plain commit the screen does not take
        {"", ""},                     // a cancelled composition
    };
    for (const auto &e : events) {
        QInputMethodEvent event(e.preedit, {});
        event.setCommitString(e.commit);
        QCoreApplication::sendEvent(w.item, &event);
    }
    EXPECT_EQ(handler.keys, QStringList({"\u1000\u103E", "x"}));
    EXPECT_EQ(w.item->committed, QStringList({"", "\u1000", "x", ""})) << "a consumed commit never reaches the item";

    // Another program's object is none of the screen's business.
    QObject elsewhere;
    QInputMethodEvent event(QString(), {});
    event.setCommitString("\u1000\u103E");
    QCoreApplication::sendEvent(&elsewhere, &event);
    EXPECT_EQ(handler.keys.size(), 2);
}

#include "key_router_test.moc"
