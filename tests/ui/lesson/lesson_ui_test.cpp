#include "ui_app.h"
#include "ui_helpers.h"

#include "progress/progress_store.h"
#include "ui/theme_controller.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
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
        // A menu just opened places its cards at the next polish.
        if (!app.waitForFrame())
            return false;
        QQuickItem *item = app.find(QString::fromLatin1(card));
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    return shown(app, "exerciseCard");
}

// Whether the blue box sits under the grapheme being typed, as the text's own
// layout places that grapheme (left edge and line within a pixel or two).
::testing::AssertionResult markerUnderCurrentGrapheme(UiApp &app)
{
    QQuickItem *box = nullptr;
    QQuickItem *edit = nullptr;
    QObject *markup = nullptr;
    QRectF want, got;
    const bool placed = QTest::qWaitFor(
        [&] {
            // The marker shows once the text is laid out.
            box = app.find(QStringLiteral("currentBox"));
            edit = app.find(QStringLiteral("targetTextEdit"));
            markup = app.findObject(QStringLiteral("targetMarkup"));
            if (!box || !edit || !markup)
                return false;
            const int start = markup->property("currentStart").toInt();
            QRectF r;
            QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, r), Q_ARG(int, start));
            want = QRectF(edit->mapToItem(nullptr, r.topLeft()), r.size());
            got = QRectF(box->mapToItem(nullptr, QPointF(0, 0)), box->size());
            // The box reaches 2 px left of the grapheme and is as tall as its line.
            return std::abs(got.left() + 2 - want.left()) <= 1.5 && std::abs(got.top() - want.top()) <= 1.5
                    && std::abs(got.height() - want.height()) <= 1.5 && got.width() > 4;
        },
        tavimora::ui::kWaitMs);
    if (placed)
        return ::testing::AssertionSuccess();
    if (!box || !edit || !markup)
        return ::testing::AssertionFailure() << "no marker, text or markup shown";
    return ::testing::AssertionFailure() << "box at " << got.x() << "," << got.y() << " " << got.width() << "x"
                                         << got.height() << "; grapheme at " << want.x() << "," << want.y() << " height "
                                         << want.height();
}

} // namespace

// The box was seen at the card's left edge on opening and under an old letter
// after a resize: it follows the layout, not the bindings that change it.
TEST(LessonUi, TheCurrentBoxSitsUnderTheCurrentGraphemeThroughTypingResizingAndThemes)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    ASSERT_TRUE(openLessons(app));
    EXPECT_TRUE(markerUnderCurrentGrapheme(app)) << "on opening";
    for (const char *k : {"u", " ", "c"}) {
        app.type(QString::fromLatin1(k));
        EXPECT_TRUE(markerUnderCurrentGrapheme(app)) << "after " << k;
    }
    tavimora::ui::resize(app, 1000, 700);
    EXPECT_TRUE(markerUnderCurrentGrapheme(app)) << "after a resize";
    app.screenshot(QStringLiteral("lesson_marker_small"));
    tavimora::ui::resize(app, 1700, 1000);
    EXPECT_TRUE(markerUnderCurrentGrapheme(app)) << "after a resize";
    tavimora::ThemeController::instance()->toggle();
    EXPECT_TRUE(markerUnderCurrentGrapheme(app)) << "after a theme switch";
    tavimora::ThemeController::instance()->toggle();
}

TEST(LessonUi, TypingAWholeLessonShowsProgressAndCompletion)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    // A store without results, whatever other tests of this process left.
    tavimora::progress::ProgressStore *store = tavimora::progress::ProgressStore::programStore();
    QSignalSpy emptied(store, &tavimora::progress::ProgressStore::resetDone);
    store->reset();
    ASSERT_TRUE(emptied.wait(5000));
    ASSERT_TRUE(emptied.at(0).at(1).toBool());
    ASSERT_TRUE(openLessons(app));
    QObject *session = app.findObject(QStringLiteral("lessonSession"));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(progressText(app), QStringLiteral("0%"));
    app.screenshot(QStringLiteral("lesson_start"));

    app.type(QStringLiteral("u"));
    EXPECT_EQ(progressText(app), QStringLiteral("2%"));
    EXPECT_EQ(session->property("typed").toString(), QStringLiteral("က"));

    app.type(QStringLiteral("c")); // the target wants a space here
    EXPECT_TRUE(shown(app, "wrongKeyMessage"));
    EXPECT_EQ(session->property("typed").toString(), QStringLiteral("က"));
    app.screenshot(QStringLiteral("lesson_wrong_key"));

    app.key(Qt::Key_Space);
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
    EXPECT_EQ(progressText(app), QStringLiteral("100%"));
    EXPECT_TRUE(session->property("complete").toBool());
    EXPECT_TRUE(shown(app, "completeMessage"));

    // The figures under the message, with the best the store answers: on an
    // empty store, this very result.
    static const QRegularExpression shape(
        QStringLiteral("^Time \\d+:[0-5]\\d \u00b7 (\\d+) WPM \u00b7 (\\d+)% accuracy \u00b7 Best (\\d+) WPM$"));
    QString lineText;
    QRegularExpressionMatch m;
    const bool answered = QTest::qWaitFor(
        [&] {
            QQuickItem *line = app.find(QStringLiteral("lessonResultLine"));
            lineText = line ? line->property("text").toString() : QStringLiteral("<no result line>");
            m = shape.match(lineText);
            return m.hasMatch();
        },
        5000);
    ASSERT_TRUE(answered) << lineText.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
    EXPECT_EQ(m.captured(2).toInt(), 98); // one wrong key in 49 graphemes
    EXPECT_EQ(m.captured(3), m.captured(1));
    app.screenshot(QStringLiteral("lesson_complete"));
    tavimora::ThemeController::instance()->toggle();
    app.screenshot(QStringLiteral("lesson_complete_other_theme"));
    tavimora::ThemeController::instance()->toggle();

    // Enter goes on to exercise 2 with a fresh card.
    app.key(Qt::Key_Return);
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
