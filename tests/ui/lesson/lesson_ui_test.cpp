#include "ui_app.h"
#include "ui_helpers.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using tavimora::ui::UiApp;
using tavimora::ui::shown;

namespace {

// Beginner 1 on the US keyboard: each letter's key, a space between.
const char *const kBeginner1Keys[] = {"u", "c", "*", "C", "i", "p", "q", "Q", "n", "w", "x", "K", "e",
                                      "y", "z", "b", "r", ",", "&", "v", "W", "o", "[", "t", "{"};

QString progressText(UiApp &app)
{
    QQuickItem *badge = app.find(QStringLiteral("progressText"));
    return badge ? badge->property("text").toString() : QStringLiteral("<no progress badge>");
}

// The program opens on the home screen; the lessons are behind "Learn Typing"
// on it and again on the practice menu.
bool openLessons(UiApp &app)
{
    for (const char *card : {"card:/learn-typing", "card:/learn"}) {
        QQuickItem *item = app.find(QString::fromLatin1(card));
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        app.settle(450);
    }
    return shown(app, "exerciseCard");
}

} // namespace

TEST(LessonUi, TypingAWholeLessonShowsProgressAndCompletion)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_TRUE(openLessons(app));
    QObject *session = app.findObject(QStringLiteral("lessonSession"));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(progressText(app), QStringLiteral("0%"));
    app.screenshot(QStringLiteral("lesson_start"));

    app.type(QStringLiteral("u"));
    app.settle(50);
    EXPECT_EQ(progressText(app), QStringLiteral("2%"));
    EXPECT_EQ(session->property("typed").toString(), QStringLiteral("က"));

    app.type(QStringLiteral("c")); // the target wants a space here
    app.settle(120);
    EXPECT_TRUE(shown(app, "wrongKeyMessage"));
    EXPECT_EQ(session->property("typed").toString(), QStringLiteral("က"));
    app.screenshot(QStringLiteral("lesson_wrong_key"));

    app.key(Qt::Key_Space);
    app.settle(50);
    EXPECT_FALSE(shown(app, "wrongKeyMessage"));

    bool first = true;
    for (const char *k : kBeginner1Keys) {
        if (first) { // "u" is typed already
            first = false;
            continue;
        }
        app.type(QString::fromLatin1(k));
        if (k != kBeginner1Keys[24])
            app.key(Qt::Key_Space);
    }
    app.settle(400);
    EXPECT_EQ(progressText(app), QStringLiteral("100%"));
    EXPECT_TRUE(session->property("complete").toBool());
    EXPECT_TRUE(shown(app, "completeMessage"));
    app.screenshot(QStringLiteral("lesson_complete"));

    // Enter goes on to exercise 2 with a fresh card.
    app.key(Qt::Key_Return);
    app.settle(250);
    EXPECT_EQ(session->property("exerciseIndex").toInt(), 1);
    EXPECT_EQ(progressText(app), QStringLiteral("0%"));
    EXPECT_FALSE(shown(app, "completeMessage"));
}

TEST(LessonUi, UnhandledKeysKeepTheirDefaultEffect)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_TRUE(openLessons(app));
    // Tab is ignored by the lesson, so it moves keyboard focus to the first
    // focusable control instead of counting as a wrong key.
    app.key(Qt::Key_Tab);
    app.settle(50);
    QObject *session = app.findObject(QStringLiteral("lessonSession"));
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(session->property("wrongKey").toBool());
    ASSERT_NE(app.window()->activeFocusItem(), nullptr);
    EXPECT_NE(app.window()->activeFocusItem(), app.window()->contentItem());
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
