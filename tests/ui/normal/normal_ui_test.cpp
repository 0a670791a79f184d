#include "ui_app.h"
#include "ui_helpers.h"

#include "common/time_sources.h"
#include "fake_scheduler.h"
#include "key_presses.h"
#include "keyboard/key_map.h"
#include "progress/progress_store.h"
#include "scripted_random.h"
#include "ui/theme_controller.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using tavimora::test::keysFor;
using tavimora::ui::UiApp;

namespace {

// keysFor() types the target key by key. Keys that type several code points
// are left by the game to the focused input box, so typing a text this way also
// proves that the box has the focus.
struct NormalScreen {
    UiApp app;
    QObject *game = nullptr;

    bool open()
    {
        if (!app.ok())
            return false;
        QObject *loader = app.findObject(QStringLiteral("screenLoader"));
        if (!loader)
            return false;
        app.openRoute(QStringLiteral("/game/normal"));
        game = app.findObject(QStringLiteral("normalGame"));
        return game != nullptr;
    }

    QString text(const char *name)
    {
        QQuickItem *item = app.find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

    QString chipValue(const char *name)
    {
        QQuickItem *item = app.find(QString::fromLatin1(name));
        return item ? item->property("value").toString() : QStringLiteral("<no chip>");
    }

    void click(const char *name)
    {
        // Where the item is drawn: a screen just changed is laid out at the next polish.
        ASSERT_TRUE(app.waitForFrame());
        QQuickItem *item = app.find(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    QString focusName()
    {
        QQuickItem *item = app.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    }

    void typeKeys(const QStringList &keys)
    {
        for (const QString &k : keys) {
            if (k == u" ")
                app.key(Qt::Key_Space);
            else
                app.type(k);
        }
    }
};

} // namespace

TEST(NormalGameUi, PlaysARoundToACompletedTextAndToTheEndOfTheClock)
{
    // The round and the toast run on a fake clock; declared before the window,
    // so that they outlive the game the window makes.
    tavimora::test::FakeScheduler clock;
    tavimora::test::ScriptedRandom random{0.1, 0.6, 0.3, 0.9, 0.45, 0.75, 0.2, 0.55};
    tavimora::TimeSources::Override fakeTime(&clock, &random);
    NormalScreen s;
    ASSERT_TRUE(s.open()) << s.app.error().toStdString();
    s.app.setTheme(QStringLiteral("light"));

    // Idle: the placeholder, no panel, keys do nothing.
    EXPECT_NE(s.app.find(QStringLiteral("placeholderCard")), nullptr);
    EXPECT_EQ(s.app.find(QStringLiteral("typingPanel")), nullptr);
    EXPECT_EQ(s.text("statusText"), QStringLiteral("Press Start Game to begin a 60-second challenge."));
    EXPECT_EQ(s.chipValue("timeChip"), QStringLiteral("60s"));
    s.app.screenshot(QStringLiteral("normal_idle_light"));
    {
        // The icon and the line stand on the card's centre line.
        QQuickItem *card = s.app.find(QStringLiteral("placeholderCard"));
        const qreal middle = card->mapToScene(QPointF(card->width() / 2, 0)).x();
        for (const char *name : {"placeholderIcon", "placeholderLine"}) {
            QQuickItem *part = s.app.find(QString::fromLatin1(name));
            ASSERT_NE(part, nullptr) << name;
            EXPECT_NEAR(part->mapToScene(QPointF(part->width() / 2, 0)).x(), middle, 1.0) << name;
            EXPECT_GT(part->width(), 0) << name;
        }
    }

    const qint64 startedAt = clock.nowMs();
    s.click("actionButton");
    ASSERT_EQ(s.game->property("timeLeft").toInt(), 60);
    EXPECT_NE(s.app.find(QStringLiteral("typingPanel")), nullptr);
    EXPECT_EQ(s.text("statusText"), QStringLiteral("Type the highlighted text as fast as possible."));
    // The box has the focus without a click.
    EXPECT_EVENTUALLY_EQ(s.focusName(), QStringLiteral("normalInput"));

    const QString target = s.game->property("currentText").toString();
    const QStringList keys = keysFor(target);
    ASSERT_FALSE(keys.isEmpty());

    // Half the text, then a wrong key.
    const qsizetype half = keys.size() / 2;
    s.typeKeys(keys.mid(0, half));
    const QString typedHalf = s.game->property("typed").toString();
    EXPECT_TRUE(target.startsWith(typedHalf)) << "typed text left the target";
    EXPECT_GT(typedHalf.size(), 0);
    EXPECT_EQ(s.app.find(QStringLiteral("normalInput"))->property("text").toString(), typedHalf);
    EXPECT_EQ(s.game->property("errors").toInt(), 0);

    s.app.type(QStringLiteral("`")); // no Karen letter, and one code point: a wrong key
    EXPECT_TRUE(s.game->property("wrongKey").toBool());
    EXPECT_EQ(s.text("helpText"), QStringLiteral("Wrong key - try again"));
    EXPECT_EQ(s.text("errorsFigure"), QStringLiteral("1 errors"));
    EXPECT_EQ(s.game->property("typed").toString(), typedHalf);
    s.app.screenshot(QStringLiteral("normal_running_light"));

    // With the focus off the box, "." reaches nothing that types.
    s.app.key(Qt::Key_Tab);
    ASSERT_NE(s.focusName(), QStringLiteral("normalInput"));
    s.app.type(QStringLiteral("."));
    EXPECT_EQ(s.game->property("typed").toString(), typedHalf);
    EXPECT_EQ(s.game->property("errors").toInt(), 1);
    s.app.find(QStringLiteral("normalInput"))->forceActiveFocus();

    s.typeKeys(keys.mid(half));
    EXPECT_EQ(s.game->property("score").toInt(), 10);
    EXPECT_EQ(s.game->property("completed").toInt(), 1);
    EXPECT_EQ(s.chipValue("scoreChip"), QStringLiteral("10"));
    EXPECT_NE(s.game->property("currentText").toString(), target);
    EXPECT_EQ(s.game->property("typed").toString(), QString());
    EXPECT_EQ(s.app.find(QStringLiteral("normalInput"))->property("text").toString(), QString());
    EXPECT_EVENTUALLY_EQ(s.focusName(), QStringLiteral("normalInput"));
    ASSERT_NE(s.app.find(QStringLiteral("normalToast")), nullptr);
    EXPECT_EQ(s.app.find(QStringLiteral("normalToast"))->property("message").toString(),
              QStringLiteral("Great job! Exercise completed."));
    s.app.screenshot(QStringLiteral("normal_completed_light"));

    // A few keys of the next text, in the dark theme.
    s.app.setTheme(QStringLiteral("dark"));
    const QStringList next = keysFor(s.game->property("currentText").toString());
    s.typeKeys(next.mid(0, 6));
    s.app.screenshot(QStringLiteral("normal_running_dark"));

    // The toast closes by itself after 5 s with the pointer away from it.
    QTest::mouseMove(s.app.window(), QPoint(5, 5));
    // The window tells the toast the pointer has left as it draws a frame; the
    // clock runs on only once the toast knows.
    const auto toastHovered = [&] {
        QQuickItem *toast = s.app.find(QStringLiteral("normalToast"));
        const QList<QObject *> handlers = toast ? toast->findChildren<QObject *>() : QList<QObject *>();
        return std::any_of(handlers.begin(), handlers.end(), [](QObject *h) {
            return h->inherits("QQuickHoverHandler") && h->property("hovered").toBool();
        });
    };
    // The toast also waits while the window is not the active one, and other
    // tests' windows on this display take the activation now and then.
    ASSERT_TRUE(s.app.waitForFrame());
    ASSERT_TRUE(tavimora::ui::waitUntil([&] {
        if (!s.app.window()->isActive())
            s.app.window()->requestActivate();
        s.app.window()->update();
        return s.app.window()->isActive() && !toastHovered();
    }));
    clock.advance(5000);
    EXPECT_EVENTUALLY(s.app.find(QStringLiteral("normalToast")) == nullptr);

    // The round runs out 60 s after it started, not a tick sooner.
    clock.advance(startedAt + 59'000 - clock.nowMs());
    EXPECT_EQ(s.game->property("state").toInt(), 1);
    EXPECT_EQ(s.chipValue("timeChip"), QStringLiteral("1s"));
    clock.advance(1000);
    EXPECT_EVENTUALLY_EQ(s.game->property("state").toInt(), 2);
    EXPECT_EQ(s.chipValue("timeChip"), QStringLiteral("0s"));
    EXPECT_EQ(s.chipValue("scoreChip"), QStringLiteral("10"));
    EXPECT_EQ(s.text("statusText"), QStringLiteral("Round finished! Check your results above."));
    EXPECT_EQ(s.app.find(QStringLiteral("typingPanel")), nullptr);
    EXPECT_NE(s.app.find(QStringLiteral("placeholderCard")), nullptr);
    s.app.screenshot(QStringLiteral("normal_finished_dark"));
    s.app.setTheme(QStringLiteral("light"));
    s.app.screenshot(QStringLiteral("normal_finished_light"));
}

TEST(NormalGameUi, TheFinishedCardSaysNewBestThenTheBestToBeat)
{
    tavimora::test::FakeScheduler clock;
    tavimora::test::ScriptedRandom random{0.1, 0.6, 0.3, 0.9};
    tavimora::TimeSources::Override fakeTime(&clock, &random);
    NormalScreen s;
    ASSERT_TRUE(s.open()) << s.app.error().toStdString();
    // A store without results, whatever other tests of this process left.
    tavimora::progress::ProgressStore *store = tavimora::progress::ProgressStore::programStore();
    QSignalSpy emptied(store, &tavimora::progress::ProgressStore::resetDone);
    store->reset();
    ASSERT_TRUE(emptied.wait(5000));
    ASSERT_TRUE(emptied.at(0).at(1).toBool());
    s.app.setTheme(QStringLiteral("dark"));
    EXPECT_EQ(s.app.find(QStringLiteral("bestLine")), nullptr); // no round yet

    // One text in the first round: 10 points, the best so far.
    s.click("actionButton");
    EXPECT_EVENTUALLY_EQ(s.focusName(), QStringLiteral("normalInput"));
    s.typeKeys(keysFor(s.game->property("currentText").toString()));
    ASSERT_EVENTUALLY(s.game->property("score").toInt() == 10);
    clock.advance(60'000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.text("bestLine") == QLatin1String("New best!"); }, 5000))
        << s.text("bestLine").toStdString();
    s.app.screenshot(QStringLiteral("normal_finished_best_new_dark"));

    // Nothing in the second: the first round's 10 stays the best.
    s.click("actionButton");
    EXPECT_EVENTUALLY(s.app.find(QStringLiteral("bestLine")) == nullptr);
    clock.advance(60'000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.text("bestLine") == QLatin1String("Best: 10"); }, 5000))
        << s.text("bestLine").toStdString();
    {
        // Under the card's line, on its centre line, inside the card.
        QQuickItem *card = s.app.find(QStringLiteral("placeholderCard"));
        QQuickItem *message = s.app.find(QStringLiteral("placeholderLine"));
        QQuickItem *line = s.app.find(QStringLiteral("bestLine"));
        ASSERT_TRUE(card && message && line);
        const QRectF lineRect = line->mapRectToScene(line->boundingRect());
        EXPECT_TRUE(card->mapRectToScene(card->boundingRect()).contains(lineRect));
        EXPECT_GE(lineRect.top(), message->mapRectToScene(message->boundingRect()).bottom());
        EXPECT_NEAR(lineRect.center().x(), card->mapRectToScene(card->boundingRect()).center().x(), 1.0);
    }
    s.app.screenshot(QStringLiteral("normal_finished_best_dark"));
    s.app.setTheme(QStringLiteral("light"));
    s.app.screenshot(QStringLiteral("normal_finished_best_light"));
}

TEST(NormalGameUi, NarrowWindowWrapsTheControls)
{
    NormalScreen s;
    ASSERT_TRUE(s.open()) << s.app.error().toStdString();
    s.app.setTheme(QStringLiteral("dark"));
    tavimora::ui::resize(s.app, 600, 900);
    s.click("actionButton");
    s.app.type(QStringLiteral("x"));
    ASSERT_TRUE(s.app.waitForFrame()); // the controls' rows are laid out at the next polish
    QQuickItem *bar = s.app.find(QStringLiteral("normalTopBar"));
    QQuickItem *button = s.app.find(QStringLiteral("actionButton"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(button, nullptr);
    // The controls sit on their own row under the title, against the right edge.
    QQuickItem *title = s.app.find(QStringLiteral("screenTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_GT(button->mapToScene(QPointF(0, 0)).y(), title->mapToScene(QPointF(0, title->height())).y());
    EXPECT_NEAR(button->mapToScene(QPointF(button->width(), 0)).x(), 600 - 28, 1);
    s.app.screenshot(QStringLiteral("normal_narrow_dark"));
    s.app.setTheme(QStringLiteral("light"));
    s.app.screenshot(QStringLiteral("normal_narrow_light"));

    // Copy and Clear act on the typed text and leave the focus in the box.
    s.typeKeys(keysFor(s.game->property("currentText").toString()).mid(0, 1));
    const QString typed = s.game->property("typed").toString();
    ASSERT_FALSE(typed.isEmpty());
    s.click("copyButton");
    EXPECT_EVENTUALLY_EQ(QGuiApplication::clipboard()->text(), typed);
    s.click("clearButton");
    EXPECT_EQ(s.game->property("typed").toString(), QString());
    EXPECT_EQ(s.game->property("errors").toInt(), 0);
    EXPECT_EQ(s.text("errorsFigure"), QStringLiteral("0 errors"));
    EXPECT_EQ(s.text("progressText"), QStringLiteral("0%"));
    EXPECT_EVENTUALLY_EQ(s.focusName(), QStringLiteral("normalInput"));

    // Keys the game leaves alone type into the focused box, mapped, unjudged.
    s.app.type(QStringLiteral("a"));
    s.app.key(Qt::Key_Return);
    EXPECT_EQ(s.game->property("typed").toString(), QStringLiteral("\u1012\u103A\n"));
    EXPECT_EQ(s.app.find(QStringLiteral("normalInput"))->property("text").toString(),
              QStringLiteral("\u1012\u103A\n"));
    EXPECT_EQ(s.game->property("errors").toInt(), 0);

    // The back button asks for the games menu.
    QQuickItem *screen = s.app.find(QStringLiteral("normalGameScreen"));
    ASSERT_NE(screen, nullptr);
    QSignalSpy navigate(screen, SIGNAL(navigate(QString)));
    s.click("backButton");
    ASSERT_EQ(navigate.count(), 1);
    EXPECT_EQ(navigate.at(0).at(0).toString(), QStringLiteral("/game"));
}

TEST(NormalGameUi, TallWindowUsesTheRoomierLayout)
{
    NormalScreen s;
    ASSERT_TRUE(s.open()) << s.app.error().toStdString();
    s.app.setTheme(QStringLiteral("light"));
    tavimora::ui::resize(s.app, 1600, 1150);
    s.click("actionButton");
    EXPECT_FALSE(s.game->property("compactLayout").toBool());
    const QStringList keys = keysFor(s.game->property("currentText").toString());
    s.typeKeys(keys.mid(0, 5));
    ASSERT_TRUE(s.app.waitForFrame()); // the box's height follows its text at the next polish
    QQuickItem *target = s.app.find(QStringLiteral("normalTargetText"));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->property("font").value<QFont>().pixelSize(), 20);
    // The box starts two lines high.
    QQuickItem *input = s.app.find(QStringLiteral("normalInput"));
    ASSERT_NE(input, nullptr);
    EXPECT_GT(input->parentItem()->parentItem()->height(), 1.8 * QFontMetricsF(input->property("font").value<QFont>()).height());
    s.app.screenshot(QStringLiteral("normal_tall_light"));
    s.app.setTheme(QStringLiteral("dark"));
    s.app.screenshot(QStringLiteral("normal_tall_dark"));

    // Pasting the whole text into the box completes it, with no wrong key.
    const QString text = s.game->property("currentText").toString();
    // The windows of the tests beside this one share the X server's clipboard.
    // The server refuses it to a claim dated before the current owner's, and
    // this window, fed by synthetic events only, may hold an old server time:
    // a title change brings it a fresh one (a property change is dated).
    s.app.expectWarning(QStringLiteral("Cannot set X11 selection owner"));
    ASSERT_TRUE(tavimora::ui::waitUntil([&] {
        QGuiApplication::clipboard()->setText(text);
        if (QGuiApplication::clipboard()->text() == text)
            return true;
        const QString title = s.app.window()->title();
        s.app.window()->setTitle(title + u' ');
        s.app.window()->setTitle(title);
        return false;
    }));
    s.click("clearButton");
    QMetaObject::invokeMethod(input, "paste");
    EXPECT_EQ(s.game->property("score").toInt(), 10);
    EXPECT_EQ(s.game->property("completed").toInt(), 1);
    EXPECT_EQ(s.game->property("errors").toInt(), 0);
    EXPECT_EQ(input->property("text").toString(), QString());
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
