#include "gui_app.h"
#include "keyboard/key_router.h"

#include <gtest/gtest.h>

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

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys << event->text();
        event->accept();
    }
};

struct Window {
    struct App {
        App() { guiApp(); }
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

    void press(int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Qt Quick delivers keys only to the focus item of the active window.
        if (!window.isActive()) {
            window.requestActivate();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(&window, &up);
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
    guiApp();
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
    guiApp();
    QQmlEngine engine;
    KeyRouter *fromQml = KeyRouter::create(&engine, &engine);
    EXPECT_EQ(fromQml, KeyRouter::instance());
    EXPECT_EQ(QJSEngine::objectOwnership(fromQml), QJSEngine::CppOwnership);
}

#include "key_router_test.moc"
