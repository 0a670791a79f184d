#include "ui_app.h"
#include "ui_helpers.h"

#include "common/time_sources.h"
#include "fake_scheduler.h"
#include "games/dictionary/dictionary_game.h"
#include "key_presses.h"
#include "keyboard/text_units.h"
#include "scripted_random.h"
#include "ui/theme_controller.h"

#include <QColor>
#include <QLocale>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using tavimora::DictionaryGame;
using tavimora::ui::UiApp;
using tavimora::test::keysPerCodePoint;
using tavimora::ui::textOf;
using tavimora::ui::click;

namespace {


void press(UiApp &app, const QString &keyValue)
{
    if (keyValue == QLatin1String(" "))
        app.key(Qt::Key_Space);
    else
        app.type(keyValue);
}

void setTheme(UiApp &app, const char *theme)
{
    app.setTheme(QString::fromLatin1(theme));
}

// Opens the game screen in the program's window and waits for the dictionary.
DictionaryGame *openGame(UiApp &app)
{
    QObject *loader = app.findObject(QStringLiteral("screenLoader"));
    if (!loader)
        return nullptr;
    app.openRoute(QStringLiteral("/game/dictionary"));
    auto *game = qobject_cast<DictionaryGame *>(app.findObject(QStringLiteral("dictionaryGame")));
    if (!game)
        return nullptr;
    if (!tavimora::ui::waitUntil([&] { return !game->loading(); }))
        return nullptr;
    return game;
}

// Positions in the Easy pool of three different words with a meaning, of two
// graphemes or more, that can be typed key by key. The first one's first
// grapheme has marks, so that a cell shows a letter shaped with its marks.
QList<int> pickWords(const DictionaryGame &game)
{
    QList<int> picks;
    QStringList seen;
    const std::vector<int> &pool = game.pools()[0];
    for (int i = 0; i < int(pool.size()) && picks.size() < 3; ++i) {
        const tavimora::DictionaryEntry &e = game.entries()[pool[i]];
        const QStringList graphemes = tavimora::splitGraphemes(e.word);
        if (keysPerCodePoint(e.word).isEmpty() || e.meaning.isEmpty() || graphemes.size() < 2 || seen.contains(e.word))
            continue;
        if (picks.isEmpty() && graphemes.front().size() < 2)
            continue;
        picks << i;
        seen << e.word;
    }
    return picks;
}

} // namespace

// Menu, a short round with a wrong key, the flash and a streak, the end of the
// clock and the result card, in both themes.
TEST(DictionaryGameUi, PlaysAShortRoundInBothThemes)
{
    // The round runs on a fake clock and scripted draws; declared before the
    // window so that they outlive the game it holds.
    tavimora::test::FakeScheduler scheduler;
    tavimora::test::ScriptedRandom random;
    tavimora::TimeSources::Override fakeTime(&scheduler, &random);
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    setTheme(app, "light");
    DictionaryGame *game = openGame(app);
    ASSERT_NE(game, nullptr);

    // Menu.
    ASSERT_NE(app.find(QStringLiteral("gameMenu")), nullptr);
    EXPECT_EQ(textOf(app, "screenTitle"), QStringLiteral("Dictionary Typing Game"));
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                               : QLocale();
    EXPECT_EQ(textOf(app, "poolSize"), locale.toString(int(game->pools()[0].size())));
    app.screenshot(QStringLiteral("dictgame_menu_light"));

    click(app, app.find(QStringLiteral("difficulty_hard")));
    EXPECT_EQ(textOf(app, "difficultyDescription"), QStringLiteral("All words, 60 seconds"));
    EXPECT_EQ(textOf(app, "poolSize"), locale.toString(int(game->pools()[2].size())));
    click(app, app.find(QStringLiteral("difficulty_easy")));
    EXPECT_EQ(game->difficultyIndex(), 0);

    // Keys on the menu leave the game alone.
    app.type(QStringLiteral("u"));
    app.key(Qt::Key_Escape);
    EXPECT_EQ(game->state(), DictionaryGame::State::Menu);

    const QList<int> picks = pickWords(*game);
    ASSERT_EQ(picks.size(), 3);
    const double n = double(game->pools()[0].size());
    const auto drawOf = [&](int i) { return (i + 0.5) / n; };
    random.push({drawOf(picks[0]), drawOf(picks[1]), drawOf(picks[2]), drawOf(picks[0])});

    click(app, app.find(QStringLiteral("startButton")));
    ASSERT_EQ(game->state(), DictionaryGame::State::Playing);
    ASSERT_NE(app.find(QStringLiteral("playScreen")), nullptr);
    EXPECT_EQ(textOf(app, "typedText"), QStringLiteral("Type the word..."));
    EXPECT_EQ(textOf(app, "statTime"), QStringLiteral("90s"));
    EXPECT_NE(app.find(QStringLiteral("meaningBox")), nullptr);

    // Part of the first word, with its first grapheme whole.
    const QString first = game->word();
    const QStringList firstKeys = keysPerCodePoint(first);
    const int firstGrapheme = int(tavimora::splitGraphemes(first).front().size());
    for (int i = 0; i < firstGrapheme; ++i)
        press(app, firstKeys[i]);
    EXPECT_EQ(game->typed(), first.left(firstGrapheme));
    EXPECT_EQ(game->currentCell(), 1);
    app.screenshot(QStringLiteral("dictgame_typing_light"));

    app.key(Qt::Key_Return);
    EXPECT_NE(app.find(QStringLiteral("wrongKeyMessage")), nullptr);
    EXPECT_EQ(game->misses(), 1);
    app.screenshot(QStringLiteral("dictgame_wrong_key_light"));

    // The rest: the word is done and the card flashes.
    for (int i = firstGrapheme; i < firstKeys.size(); ++i)
        press(app, firstKeys[i]);
    EXPECT_EQ(game->words(), 1);
    EXPECT_EQ(game->cardState(), DictionaryGame::CardState::Correct);
    EXPECT_EQ(app.find(QStringLiteral("wrongKeyMessage")), nullptr);
    app.screenshot(QStringLiteral("dictgame_flash_light"));
    scheduler.advance(500);

    // Two more words make a streak of 3, which shows its badge.
    for (int w = 0; w < 2; ++w) {
        for (const QString &k : keysPerCodePoint(game->word()))
            press(app, k);
    }
    scheduler.advance(59'500); // 30 s left of 90: the bar is still blue
    EXPECT_EQ(game->words(), 3);
    EXPECT_EQ(textOf(app, "statStreak"), QStringLiteral("3x"));
    EXPECT_NE(app.find(QStringLiteral("streakBadge")), nullptr);
    EXPECT_EQ(textOf(app, "statTime"), QStringLiteral("30s"));
    app.screenshot(QStringLiteral("dictgame_streak_light"));

    // The theme changes mid-round; the round goes on.
    setTheme(app, "dark");
    EXPECT_EQ(game->state(), DictionaryGame::State::Playing);
    press(app, keysPerCodePoint(game->word()).front());
    scheduler.advance(21'000); // 9 s left: red figure, red bar
    EXPECT_TRUE(game->timeLow());
    app.screenshot(QStringLiteral("dictgame_playing_dark"));

    scheduler.advance(9'000);
    ASSERT_EQ(game->state(), DictionaryGame::State::Finished);
    ASSERT_NE(app.find(QStringLiteral("resultCard")), nullptr);
    const int score = game->score();
    EXPECT_GT(score, 0);
    EXPECT_EQ(textOf(app, "resultScoreValue"), QString::number(score));
    EXPECT_EQ(textOf(app, "resultWordsValue"), QStringLiteral("3"));
    EXPECT_EQ(textOf(app, "resultBestStreakValue"), QStringLiteral("3x"));
    EXPECT_EQ(textOf(app, "resultAccuracyValue"), QStringLiteral("75%"));
    app.screenshot(QStringLiteral("dictgame_result_dark"));

    // Keys on the result card leave the game alone.
    app.type(QStringLiteral("u"));
    app.key(Qt::Key_Return);
    EXPECT_EQ(game->state(), DictionaryGame::State::Finished);
    EXPECT_EQ(game->misses(), 1);

    setTheme(app, "light");
    app.screenshot(QStringLiteral("dictgame_result_light"));

    // Settings: back to the menu with the same choices; the hint switched off.
    click(app, app.find(QStringLiteral("settingsButton")));
    ASSERT_NE(app.find(QStringLiteral("gameMenu")), nullptr);
    click(app, app.find(QStringLiteral("meaningSwitch")));
    EXPECT_FALSE(game->showMeaning());
    setTheme(app, "dark");
    app.screenshot(QStringLiteral("dictgame_menu_dark"));

    random.push(drawOf(picks[1]));
    click(app, app.find(QStringLiteral("startButton")));
    ASSERT_EQ(game->state(), DictionaryGame::State::Playing);
    EXPECT_EQ(app.find(QStringLiteral("meaningBox")), nullptr);
    app.screenshot(QStringLiteral("dictgame_no_hint_dark"));
    setTheme(app, "light");
}

// A narrow window: smaller padding, steps under one another, smaller word.
TEST(DictionaryGameUi, FitsANarrowWindow)
{
    tavimora::test::FakeScheduler scheduler;
    tavimora::test::ScriptedRandom random;
    tavimora::TimeSources::Override fakeTime(&scheduler, &random);
    UiApp app;
    ASSERT_TRUE(app.ok()) << app.error().toStdString();
    setTheme(app, "light");
    tavimora::ui::resize(app, 400, 800);
    DictionaryGame *game = openGame(app);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(app.waitForFrame());
    EXPECT_EQ(app.find(QStringLiteral("topBarLine")), nullptr);
    app.screenshot(QStringLiteral("dictgame_menu_narrow"));

    game->selectDifficulty(2);
    // The longest word of the pool, to see it wrap.
    const std::vector<int> &pool = game->pools()[2];
    int longest = 0;
    for (int i = 0; i < int(pool.size()); ++i) {
        if (game->entries()[pool[i]].word.size() > game->entries()[pool[longest]].word.size())
            longest = i;
    }
    random.push((longest + 0.5) / double(pool.size()));
    click(app, app.find(QStringLiteral("startButton")));
    ASSERT_EQ(game->state(), DictionaryGame::State::Playing);
    ASSERT_TRUE(app.waitForFrame()); // the cells flow into lines at the next polish
    QQuickItem *cells = app.find(QStringLiteral("wordCells"));
    ASSERT_NE(cells, nullptr);
    // Every cell inside the row; the cells wrap onto more lines when the word
    // is wider than the row.
    const int count = int(game->wordCells().size());
    double total = -2;
    bool wrapped = false;
    for (int i = 0; i < count; ++i) {
        QQuickItem *cell = app.find(QStringLiteral("wordCell%1").arg(i));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_GE(cell->x(), 0) << i;
        EXPECT_LE(cell->x() + cell->width(), cells->width() + 0.5) << i;
        total += cell->width() + 2;
        wrapped = wrapped || cell->y() > 0;
    }
    EXPECT_EQ(wrapped, total > cells->width());
    EXPECT_GE(cells->height(), wrapped ? 2 * 36 : 36);
    app.screenshot(QStringLiteral("dictgame_playing_narrow"));
}

int main(int argc, char **argv)
{
    return tavimora::ui::runUiTests(argc, argv);
}
