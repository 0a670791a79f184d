#include "ui_app.h"
#include "ui_helpers.h"

#include "dictionary/dictionary.h"
#include "keyboard/key_map.h"
#include "keyboard/text_units.h"
#include "practice/dictionary_practice.h"
#include "ui/theme_controller.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>

using tavimora::DictionaryPractice;
using tavimora::ui::UiApp;
using tavimora::ui::shown;
using tavimora::ui::textOf;
using tavimora::ui::click;
using tavimora::ui::resize;

namespace {

// The headwords of the shipped file in its order, read raw here rather than
// through the program's loader, so that what the screen counts and shows is
// checked against the data itself, whichever edition of it we ship.
QStringList shippedWords()
{
    QFile file(QStringLiteral(TAVIMORA_DICTIONARY_JSON));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QJsonValue &row : QJsonDocument::fromJson(file.readAll()).array()) {
        const QString word = row.toObject().value(QStringLiteral("word")).toString();
        if (!word.trimmed().isEmpty())
            words << word;
    }
    return words;
}

// The key whose output is exactly `text`; empty when no key has it.
QString keyTyping(const QString &text)
{
    for (const tavimora::KeyMapEntry &e : tavimora::keyMapEntries()) {
        if (e.output == text && e.key != text)
            return e.key;
    }
    return {};
}

// An unshifted letter key whose output does not begin `rest`: a wrong key there.
QString keyNotTyping(const QString &rest)
{
    for (const tavimora::KeyMapEntry &e : tavimora::keyMapEntries()) {
        if (e.key.size() == 1 && e.key.at(0).isLower() && e.key != e.output && !rest.startsWith(e.output))
            return e.key;
    }
    return {};
}

// Shows the dictionary practice in the program's window, the way the app frame
// opens a route: a fresh screen, a fresh model, a fresh read.
DictionaryPractice *openScreen(UiApp &app)
{
    // Through home first, so the old screen and its model go now, not at the
    // next turn of the event loop, and the name below can only find the new one.
    app.openRoute(QStringLiteral("/"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.openRoute(QStringLiteral("/dictionary/learn"));
    return qobject_cast<DictionaryPractice *>(app.findObject(QStringLiteral("dictionaryPractice")));
}

const char *themeName(bool dark)
{
    return dark ? "dark" : "light";
}

} // namespace

TEST(DictionaryPracticeUi, LoadsTypesAndStepsInBothThemesAndSizes)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();

    // What the steps below type and expect, taken from the data: the first word
    // is typed to the end, the third is begun with one right key and one wrong.
    const QStringList words = shippedWords();
    ASSERT_GE(words.size(), 3);
    const QString first = words.at(0);
    const QString third = words.at(2);
    QStringList firstKeys;
    for (QChar c : first) {
        firstKeys << keyTyping(QString(c));
        ASSERT_FALSE(firstKeys.back().isEmpty()) << "no key types U+" << std::hex << int(c.unicode());
    }
    const QString thirdStart = keyTyping(QString(third.at(0)));
    ASSERT_FALSE(thirdStart.isEmpty()) << third.toStdString();
    const QString thirdWrong = keyNotTyping(third.mid(1));
    ASSERT_FALSE(thirdWrong.isEmpty()) << third.toStdString();
    // One grapheme typed of three or more: a box of each look in the pictures.
    ASSERT_GE(tavimora::splitGraphemes(third).size(), 3) << third.toStdString();
    const auto percentOf = [](int part, int whole) {
        return QString::number(std::lround(100.0 * part / whole)) + u'%';
    };

    for (const bool dark : {false, true}) {
        tavimora::ThemeController::instance()->setTheme(QString::fromLatin1(themeName(dark)));
        for (const QSize size : {QSize(1400, 900), QSize(1000, 700)}) {
            const std::string tag = std::string(themeName(dark)) + "_" + std::to_string(size.width()) + "x"
                + std::to_string(size.height());
            SCOPED_TRACE(tag);
            resize(app, size.width(), size.height());

            DictionaryPractice *practice = openScreen(app);
            ASSERT_NE(practice, nullptr);
            // The read runs on a worker; until its result is handled on this
            // thread the screen shows only the loading line.
            EXPECT_TRUE(practice->loading());
            EXPECT_TRUE(shown(app, "loadingText"));
            EXPECT_FALSE(shown(app, "wordCard"));
            ASSERT_TRUE(tavimora::ui::waitUntil([&] { return !practice->loading(); }));
            ASSERT_TRUE(app.waitForFrame()); // the keyboard's frame is laid out at the next polish
            EXPECT_FALSE(shown(app, "loadingText"));
            ASSERT_TRUE(shown(app, "wordCard"));
            EXPECT_EQ(textOf(app, "screenTitle"), QStringLiteral("Dictionary Typing"));
            EXPECT_EQ(textOf(app, "positionText"), QStringLiteral("1"));
            EXPECT_EQ(textOf(app, "entryCountText"), QStringLiteral(" / %1").arg(words.size()));
            EXPECT_EQ(textOf(app, "doneText"), QStringLiteral("0"));
            EXPECT_EQ(textOf(app, "inputText"), QStringLiteral("Start typing..."));
            EXPECT_EQ(textOf(app, "lengthText"), QStringLiteral("%1 chars").arg(first.size()));

            // The keyboard: at most 94 % on a window up to 960 px tall, drawn
            // in a frame of the scaled box's whole pixels.
            EXPECT_EQ(practice->compact(), true);
            EXPECT_LE(practice->keyboardScale(), 0.94);
            EXPECT_GE(practice->keyboardScale(), 0.38);
            QQuickItem *frame = app.find(QStringLiteral("keyboardFrame"));
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(int(frame->width()), int(std::floor(688 * practice->keyboardScale() + 1e-9)));
            QQuickItem *region = app.find(QStringLiteral("keyboardRegion"));
            ASSERT_NE(region, nullptr);
            EXPECT_GE(region->height(), 170);
            EXPECT_LE(region->y() + region->height(), size.height());

            // Step to the third word and type its first letter: one box of each look.
            click(app, "nextButton");
            click(app, "nextButton");
            ASSERT_EQ(practice->currentIndex(), 2);
            ASSERT_EQ(practice->word(), third);
            app.type(thirdStart);
            EXPECT_EQ(textOf(app, "prefixText"), QStringLiteral("1 / %1").arg(third.size()));
            EXPECT_EQ(textOf(app, "percentText"), percentOf(1, int(third.size())));
            EXPECT_EQ(textOf(app, "inputText"), QString(third.at(0)));
            app.screenshot(QString::fromStdString("dictpractice_typing_" + tag));

            app.type(thirdWrong);
            EXPECT_TRUE(shown(app, "wrongKeyMessage"));
            EXPECT_TRUE(practice->wrongKey());
            app.screenshot(QString::fromStdString("dictpractice_wrong_" + tag));

            // Back to the first word and finish it.
            click(app, "prevButton");
            click(app, "prevButton");
            ASSERT_EQ(practice->currentIndex(), 0);
            EXPECT_FALSE(app.find(QStringLiteral("prevButton"))->isEnabled());
            for (const QString &k : firstKeys)
                app.type(k);
            EXPECT_TRUE(shown(app, "completeMessage"));
            EXPECT_FALSE(shown(app, "wrongKeyMessage"));
            EXPECT_EQ(textOf(app, "percentText"), QStringLiteral("100%"));
            EXPECT_EQ(textOf(app, "prefixText"), QStringLiteral("%1 / %1").arg(first.size()));
            EXPECT_EQ(textOf(app, "inputText"), first);
            EXPECT_EQ(textOf(app, "doneText"), QStringLiteral("1"));
            EXPECT_TRUE(shown(app, "checkBadge"));
            app.screenshot(QString::fromStdString("dictpractice_complete_" + tag));

            app.key(Qt::Key_Return);
            EXPECT_EQ(practice->currentIndex(), 1);
            EXPECT_EQ(textOf(app, "positionText"), QStringLiteral("2"));
            EXPECT_FALSE(shown(app, "completeMessage"));
            EXPECT_EQ(textOf(app, "inputText"), QStringLiteral("Start typing..."));

            // A dictionary that could not be read: the empty box, nothing lit.
            tavimora::DictionaryLoad failed;
            failed.error = QStringLiteral("not a dictionary");
            practice->applyLoad(failed);
            EXPECT_TRUE(shown(app, "emptyState"));
            EXPECT_FALSE(shown(app, "wordCard"));
            EXPECT_TRUE(shown(app, "keyboardRegion"));
            EXPECT_FALSE(app.find(QStringLiteral("nextButton"))->isEnabled());
            app.screenshot(QString::fromStdString("dictpractice_empty_" + tag));
        }
    }
}

TEST(DictionaryPracticeUi, ClosingTheScreenWhileLoadingLeavesTheWindowWorking)
{
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    ASSERT_NE(loader, nullptr);
    // Open and close at once, many times: reads still under way belong to
    // screens that are gone, and none of them may land anywhere.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(openScreen(app), nullptr);
        app.openRoute(QStringLiteral("/learn"));
    }
    // Every read has finished and handed in what it had to hand in.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(tavimora::ui::kWaitMs));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.findObject(QStringLiteral("dictionaryPractice")), nullptr);
    ASSERT_NE(app.find(QStringLiteral("exerciseCard")), nullptr);
    // Keys reach the lesson now.
    app.type(QStringLiteral("u"));
    QObject *session = app.findObject(QStringLiteral("lessonSession"));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->property("typed").toString(), QStringLiteral("က"));
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
