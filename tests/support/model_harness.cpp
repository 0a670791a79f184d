/*
 * Puts the lesson, practice, game and keyboard models behind one ScreenModel interface, so the
 * same sequence of actions can drive any of them. makeScreen() picks an adapter by index, and the
 * adapter owns its model and turns general actions such as key(), choose() and resize() into that
 * model's own calls. expectedKey() goes through keyFor() to name the key that would move the model
 * forward. Finished rounds are mostly counted from the models' change signals, connected in the
 * constructors. check() reads the model after an action and reports each broken rule through the
 * Failure callback it is given.
 */
#include "model_harness.h"

#include "games/bird/bird_game.h"
#include "games/car/car_game.h"
#include "games/dictionary/dictionary_game.h"
#include "games/fruit/fruit_game.h"
#include "games/normal/normal_game.h"
#include "games/strip/game_keyboard_strip.h"
#include "games/underwater/underwater_game.h"
#include "keyboard/key_map.h"
#include "keyboard/on_screen_keyboard_model.h"
#include "keyboard/text_units.h"
#include "practice/dictionary_practice.h"
#include "practice/lesson_session.h"
#include "practice/weak_keys_drill.h"
#include "progress/weak_units.h"

#include <algorithm>
#include <cmath>

namespace tavimora::harness {

// Reports the condition's own text and place through whatever is called `fail` in the calling
// scope, so a function using it needs a Failure of that name. The do/while makes it one statement,
// which lets it stand as the body of a loop without braces. Checking goes on after a broken rule
// unless `fail` itself leaves the function.
#define RULE(cond)                                                                                            \
    do {                                                                                                      \
        if (!(cond))                                                                                          \
            fail(#cond, __FILE__, __LINE__);                                                                  \
    } while (0)

// Takes the first entry whose output is exactly the unit. Unlike keysFor(), it does not look for
// the longest match in a longer text, so callers pass one unit at a time.
QString keyFor(const QString &unit)
{
    // An empty unit means that nothing is expected. Returning early keeps it from matching an
    // entry whose output is empty.
    if (unit.isEmpty())
        return {};
    for (const KeyMapEntry &e : keyMapEntries()) {
        if (e.output == unit)
            return e.key;
    }
    // A unit that no entry produces stands for itself, for instance a space when the map has no
    // entry for it.
    return unit;
}

// Builds a small dictionary in memory, so the screens need no file. The words differ in shape on
// purpose of coverage: one is a single code point, two end in a space, one has a space inside and
// one has a dash between two letters.
DictionaryLoad sampleDictionary()
{
    DictionaryLoad load;
    load.ok = true;
    const QStringList words{
        QStringLiteral("\u1000"),
        QStringLiteral("\u1000\u1011\u102B"),
        QStringLiteral("\u1001\u103D\u1036 "),
        QStringLiteral("\u1000\u1006\u103E\u102E"),
        QStringLiteral("\u1000\u1005\u1062\u1062\u103A"),
        QStringLiteral("\u1000\u1000\u103D\u1032\u1062\u103A"),
        QStringLiteral("\u1000\u100A\u1038\u1010\u1062\u103A"),
        QStringLiteral("\u1000\u1012\u102E\u1038\u1010\u1018\u103B "),
        QStringLiteral("\u101B\u103E\u1062\u103A \u101C"),
        QStringLiteral("\u1000\u2014\u1001"),
    };
    // The meaning is made from the word, so two different words never share one.
    for (const QString &w : words)
        load.entries.append({w, QStringLiteral("meaning of ") + w});
    return load;
}

namespace {

// Needed beside the range rules: a NaN fails any comparison, but an infinite value would pass a
// rule such as "greater than 0".
bool isFinite(double v)
{
    return std::isfinite(v);
}

class Lesson final : public ScreenModel {
public:
    Lesson()
    {
        // Adds 1 when the signal arrives with the text complete and 0 when it arrives because a
        // retry or a new text cleared that state. The connection ends with m_, which this object
        // owns, so the captured `this` cannot outlive it.
        QObject::connect(&m_, &LessonSession::completeChanged, [this] { finished_ += m_.complete(); });
    }
    const char *name() const override { return "lesson"; }
    void key(const QString &k) override { m_.handleKey(k); }
    QString expectedKey() const override { return keyFor(m_.nextUnit()); }
    void start() override { m_.selectLevel(0); }
    void restart() override { m_.retry(); }
    // Odd numbers pick a level and even ones an exercise, both shifted down by one so that an
    // index below the range is tried too: 1 asks for level -1, 5 for level 1, and 0 for exercise
    // -1. check() then requires that the current indexes are still in range.
    void choose(int i) override
    {
        if (i % 2)
            m_.selectLevel(i / 2 - 1);
        else
            m_.selectExercise(i / 2 - 1);
    }
    // Flips the composition guard, so keys that follow are handled both with it active and with it
    // inactive.
    void menu() override { m_.compositionGuard()->setActive(!m_.compositionGuard()->isActive()); }
    void resize(double w, double h) override { m_.updateKeyboardScale(w, h); }
    void other(int what, const QString &) override
    {
        // Enter goes on to the next exercise of a finished text.
        m_.handleKey(what % 2 ? QStringLiteral("Enter") : QStringLiteral("Escape"));
    }
    // There is no separate start state: any text not yet complete counts as a running round.
    bool inRound() const override { return !m_.complete(); }
    int roundsFinished() const override { return finished_; }
    void check(const Failure &fail) const override
    {
        // A wrong key must never get into the typed text. Before the first key the rule holds
        // because every string starts with the empty one.
        RULE(m_.target().startsWith(m_.typed()));
        RULE(m_.complete() == (m_.typed() == m_.target()));
        RULE(m_.progressPercent() >= 0 && m_.progressPercent() <= 100);
        // Ties the end of the text to the hint: a unit is still offered exactly as long as
        // something is left to type.
        RULE(m_.complete() == m_.nextUnit().isEmpty());
        // The upper bound also means that the list of labels can never be empty here.
        RULE(m_.levelIndex() >= 0 && m_.levelIndex() < m_.levelLabels().size());
        RULE(m_.exerciseIndex() >= 0 && m_.exerciseIndex() < m_.exerciseLabels().size());
        // The 1e-9 leaves room for floating-point rounding when the scale sits right on a limit.
        RULE(isFinite(m_.keyboardScale()) && m_.keyboardScale() >= 0.46 - 1e-9 && m_.keyboardScale() <= 1.35 + 1e-9);
        RULE(m_.keyboardHeight() > 0);
        RULE(m_.attempt() >= 0);
    }

private:
    LessonSession m_;
    int finished_ = 0;
};

class DictPractice final : public ScreenModel {
public:
    // The dictionary is applied at once, so the first key already finds the loaded words.
    DictPractice(RandomSource &random, const DictionaryLoad &load) : m_(random) { m_.applyLoad(load); }
    const char *name() const override { return "dictionary_practice"; }
    void key(const QString &k) override { m_.handleKey(k); }
    QString expectedKey() const override { return keyFor(m_.nextUnit()); }
    void start() override { m_.next(); }
    // Retrying the last word counts no new word, so a finished last word
    // starts over from the first.
    void restart() override
    {
        if (m_.complete() && !m_.canNext()) {
            while (m_.canPrev())
                m_.prev();
        } else {
            m_.retry();
        }
    }
    void choose(int i) override
    {
        if (i % 2)
            m_.prev();
        else
            m_.random();
    }
    void menu() override { m_.compositionGuard()->setActive(!m_.compositionGuard()->isActive()); }
    // The height goes in twice because the model takes the keyboard region and the window height
    // through separate calls.
    void resize(double w, double h) override
    {
        m_.updateKeyboardRegion(w, h);
        m_.setWindowHeight(h);
    }
    void other(int what, const QString &) override
    {
        m_.handleKey(what % 2 ? QStringLiteral("Enter") : QStringLiteral("Escape"));
    }
    // The hasWord() test matters with an empty dictionary: no word also means not complete, which
    // alone would look like a running round.
    bool inRound() const override { return m_.hasWord() && !m_.complete(); }
    // The model keeps this count itself, so no signal is connected here. That is why restart() has
    // to avoid retrying the last word.
    int roundsFinished() const override { return m_.completedCount(); }
    void check(const Failure &fail) const override
    {
        RULE(m_.word().startsWith(m_.typed()));
        // Read this as "no word implies nothing typed"; with a word present the rule holds
        // trivially.
        RULE(!m_.hasWord() ? m_.typed().isEmpty() : true);
        RULE(m_.progressPercent() >= 0 && m_.progressPercent() <= 100);
        RULE(m_.correctPrefixLength() >= 0 && m_.correctPrefixLength() <= m_.typedLength());
        RULE(m_.completedCount() >= 0);
        // An empty dictionary has no valid index, so the range is only required once there are
        // entries.
        RULE(m_.entryCount() == 0 || (m_.currentIndex() >= 0 && m_.currentIndex() < m_.entryCount()));
        RULE(m_.complete() == (m_.hasWord() && m_.typed() == m_.word()));
        // boxes() cannot be called on a const model, while check() is const. The cast is only for
        // reading; nothing below changes the boxes.
        auto *boxes = const_cast<DictionaryPractice &>(m_).boxes();
        // Joining the boxes must give back the whole word, spaces included, so splitting it may
        // neither drop nor reorder anything.
        RULE(boxes->texts().join(QString()) == m_.word());
        // The state a view reads through the role must be the one stateAt() gives directly.
        for (int row = 0; row < boxes->rowCount(); ++row)
            RULE(boxes->data(boxes->index(row), DictionaryWordBoxes::StateRole).toInt()
                 == int(boxes->stateAt(row)));
        RULE(isFinite(m_.keyboardScale()) && m_.keyboardScale() > 0);
        RULE(m_.keyboardFrameWidth() > 0 && m_.keyboardFrameHeight() > 0);
    }

private:
    DictionaryPractice m_;
};

class Normal final : public ScreenModel {
public:
    Normal(Scheduler &s, RandomSource &r) : m_(s, r)
    {
        // roundChanged may arrive more than once while the round is over, so only the step into
        // Finished counts. Running to Finished adds 1, a second signal in Finished adds 0 because
        // wasOver_ is set, and a signal from a new round clears it again.
        QObject::connect(&m_, &games::NormalGame::roundChanged, [this] {
            const bool over = m_.state() == games::NormalGame::State::Finished;
            finished_ += over && !wasOver_;
            wasOver_ = over;
        });
    }
    const char *name() const override { return "normal"; }
    void key(const QString &k) override { m_.handleKey(k); }
    QString expectedKey() const override { return keyFor(m_.highlightedUnit()); }
    void start() override { m_.startRound(); }
    void restart() override { m_.startRound(); }
    // There is no list to choose from, so the number switches the window between active (odd) and
    // inactive (even).
    void choose(int i) override { m_.setWindowActive(i % 2); }
    void menu() override { m_.clearTyped(); }
    void resize(double w, double h) override
    {
        m_.setKeyboardArea(w, h);
        m_.setWindowInnerHeight(h);
    }
    // The remainder by 4 picks the action and the quotient names the toast. For example, 6 closes
    // toast 1, 3 sets toast 0 as hovered and 7 sets toast 1 as not hovered. Case 0 replaces the
    // whole input, while case 1 appends to what is typed.
    void other(int what, const QString &text) override
    {
        switch (what % 4) {
        case 0: m_.editInput(text); break;
        case 1: m_.editInput(m_.typed() + text); break;
        case 2: m_.closeToast(what / 4); break;
        default: m_.setToastHovered(what / 4, what % 8 == 3); break;
        }
    }
    bool inRound() const override { return m_.state() == games::NormalGame::State::Running; }
    int roundsFinished() const override { return finished_; }
    void check(const Failure &fail) const override
    {
        RULE(m_.timeLeft() >= 0 && m_.timeLeft() <= games::NormalGame::kRoundSeconds);
        RULE(m_.score() >= 0 && m_.completed() >= 0);
        // Points come only from finished texts, so the score must be an exact multiple and can
        // never drift from the count.
        RULE(m_.score() == m_.completed() * games::NormalGame::kPointsPerText);
        RULE(m_.progress() >= 0 && m_.progress() <= 100);
        RULE(m_.accuracy() >= 0 && m_.accuracy() <= 100);
        RULE(m_.wpm() >= 0 && m_.errors() >= 0);
        RULE(m_.timeBarPercent() >= 0 && m_.timeBarPercent() <= 100);
        RULE(isFinite(m_.keyboardScale()) && m_.keyboardScale() > 0);
        // While the panel is inactive no typed text may be left behind in it.
        RULE(m_.panelActive() || m_.typed().isEmpty());
    }

private:
    games::NormalGame m_;
    int finished_ = 0;
    bool wasOver_ = false;
};

class DictGame final : public ScreenModel {
public:
    DictGame(Scheduler &s, RandomSource &r, const DictionaryLoad &load) : m_(s, r)
    {
        m_.applyLoad(load);
        // Keeps no memory of the previous state, so the count is right only while stateChanged is
        // sent once per change. The load above comes before the connection and cannot add to it.
        QObject::connect(&m_, &DictionaryGame::stateChanged, [this] {
            finished_ += m_.state() == DictionaryGame::State::Finished;
        });
    }
    const char *name() const override { return "dictionary_game"; }
    void key(const QString &k) override { m_.handleKey(k); }
    QString expectedKey() const override
    {
        // When nothing is left to type, nextExpectedUnit() gives no value; that becomes an empty
        // unit and then an empty key.
        return m_.hasWord() ? keyFor(nextExpectedUnit(m_.word(), m_.typed()).value_or(QString())) : QString();
    }
    void start() override { m_.startGame(); }
    void restart() override { m_.startGame(); }
    // Shifted by one so that 0 asks for difficulty -1. The last rule in check() requires the
    // selected index to stay within the list.
    void choose(int i) override { m_.selectDifficulty(i - 1); }
    void menu() override { m_.openMenu(); }
    void resize(double, double) override {}
    void other(int what, const QString &) override
    {
        if (what % 2)
            m_.toggleMeaning();
        else
            m_.compositionGuard()->setActive(!m_.compositionGuard()->isActive());
    }
    bool inRound() const override { return m_.state() == DictionaryGame::State::Playing; }
    int roundsFinished() const override { return finished_; }
    void check(const Failure &fail) const override
    {
        RULE(m_.score() >= 0 && m_.words() >= 0 && m_.streak() >= 0 && m_.misses() >= 0);
        RULE(m_.bestStreak() >= m_.streak());
        RULE(m_.accuracy() >= 0 && m_.accuracy() <= 100);
        RULE(m_.timeLeft() >= 0 && m_.timeLeft() <= m_.totalTime());
        RULE(m_.timePercent() >= 0 && m_.timePercent() <= 100);
        RULE(m_.wordProgress() >= 0 && m_.wordProgress() <= 100);
        RULE(m_.word().startsWith(m_.typed()));
        // Equal to the number of cells is allowed: it is the position just past the last one.
        RULE(m_.currentCell() >= 0 && m_.currentCell() <= m_.wordCells().size());
        RULE(m_.difficultyIndex() >= 0 && m_.difficultyIndex() < m_.difficulties().size());
    }

private:
    DictionaryGame m_;
    int finished_ = 0;
};

class Race final : public ScreenModel {
public:
    Race(Scheduler &s, RandomSource &r) : m_(s, r)
    {
        QObject::connect(&m_, &CarGame::stateChanged,
                         [this] { finished_ += m_.state() == CarGame::State::Finished; });
    }
    const char *name() const override { return "race"; }
    void key(const QString &k) override { m_.handleKey(k); }
    QString expectedKey() const override
    {
        if (!m_.playing())
            return {};
        return keyFor(nextExpectedUnit(m_.target(), m_.typed()).value_or(QString()));
    }
    void start() override { m_.startRace(); }
    void restart() override { m_.startRace(); }
    void choose(int i) override { m_.selectDifficulty(i - 1); }
    void menu() override { m_.changeDifficulty(); }
    void resize(double, double) override {}
    bool inRound() const override
    {
        // The countdown belongs to the round although no finish can come yet, while expectedKey()
        // depends on playing() alone.
        return m_.state() == CarGame::State::Playing || m_.state() == CarGame::State::Countdown;
    }
    int roundsFinished() const override { return finished_; }
    void check(const Failure &fail) const override
    {
        // The finish line itself is included, so a step that would go beyond it has to be cut back
        // to kFinish.
        RULE(m_.playerProgress() >= 0 && m_.playerProgress() <= CarGame::kFinish);
        RULE(m_.aiProgress() >= 0 && m_.aiProgress() <= CarGame::kFinish);
        RULE(m_.playerPercent() >= 0 && m_.playerPercent() <= 100);
        RULE(m_.aiPercent() >= 0 && m_.aiPercent() <= 100);
        RULE(m_.score() >= 0 && m_.streak() >= 0 && m_.errors() >= 0 && m_.correctKeys() >= 0);
        RULE(m_.bestStreak() >= m_.streak());
        RULE(m_.timeLeft() >= 0 && m_.timeLeft() <= m_.timeLimit());
        RULE(m_.timeBarPercentValue() >= 0 && m_.timeBarPercentValue() <= 100);
        RULE(m_.count() >= 0 && m_.count() <= CarGame::kCountdownStart);
        RULE(m_.target().startsWith(m_.typed()));
        RULE(m_.difficultyIndex() >= 0 && m_.difficultyIndex() < m_.difficulties().size());
    }

private:
    CarGame m_;
    int finished_ = 0;
};

// Rules of the round the bird and sea games share.
void checkArena(const ArenaGame &g, const Failure &fail)
{
    RULE(g.lives() >= 0 && g.lives() <= ArenaGame::kHearts);
    RULE(g.score() >= 0 && g.combo() >= 0 && g.mistakes() >= 0 && g.missed() >= 0);
    // The best value has to be raised together with the combo, never later, or a check between the
    // two would fail.
    RULE(g.bestCombo() >= g.combo());
    RULE(g.timeLeft() >= 0 && g.timeLeft() <= ArenaGame::kGameSeconds);
    RULE(g.timerPercent() >= 0 && g.timerPercent() <= 100);
    RULE(g.arenaWidth() > 0 && g.arenaHeight() > 0);
    // A finished game ends on its clock or its last heart.
    RULE(g.gameState() != ArenaGame::GameState::Finished || g.timeLeft() == 0 || g.lives() == 0);
    // The strip's record says what the game's figures say.
    const ArenaStatus st = g.status();
    RULE(st.gameState == g.gameState() && st.score == g.score() && st.lives == g.lives()
         && st.timerPercent == g.timerPercent() && st.timeLevel == TimeLevel::forPercent(st.timerPercent));
}

// Works for any item with x, y and speed, which lets birds and sea animals share it. Positions
// only have to be finite; they are not held within the arena.
template <typename Item>
void checkItems(const std::vector<Item> &items, const Failure &fail)
{
    for (const Item &i : items)
        RULE(isFinite(i.x) && isFinite(i.y) && i.speed >= 0);
}

// Holds what the two arena games have in common. name(), expectedKey() and check() are left to the
// derived classes, as they need the accessors of the actual game.
template <typename Game>
class Arena : public ScreenModel {
public:
    Arena(Scheduler &s, RandomSource &r) : g_(&s, &r)
    {
        QObject::connect(&g_, &ArenaGame::gameStateChanged,
                         [this] { finished_ += g_.gameState() == ArenaGame::GameState::Finished; });
    }
    void key(const QString &k) override { g_.handleKey(k); }
    void start() override { g_.start(); }
    void restart() override { g_.start(); }
    // The game takes a difficulty by its key, so the index is looked up in the list first. An
    // index past the end sends the word "odd" instead of reading beyond the list. Only the upper
    // end is tested, so the index must not be negative.
    void choose(int i) override
    {
        const QVariantList d = g_.difficulties();
        g_.setDifficulty(i < d.size() ? d[i].toMap().value(QStringLiteral("key")).toString() : QStringLiteral("odd"));
    }
    void menu() override { g_.showMenu(); }
    void frame(double t) override { g_.advanceFrame(t); }
    void resize(double w, double h) override { g_.measureArena(w, h); }
    bool inRound() const override { return g_.playing(); }
    int roundsFinished() const override { return finished_; }

protected:
    Game g_;
    int finished_ = 0;
};

class Bird final : public Arena<BirdGame> {
public:
    using Arena::Arena;
    const char *name() const override { return "bird"; }
    QString expectedKey() const override { return keyFor(g_.nextTargetChar()); }
    void check(const Failure &fail) const override
    {
        checkArena(g_, fail);
        checkItems(g_.birds()->birds(), fail);
        // The model's own count must follow the list it stands for; the cast avoids comparing
        // signed with unsigned.
        RULE(g_.birds()->count() == int(g_.birds()->birds().size()));
    }
};

class Underwater final : public Arena<UnderwaterGame> {
public:
    // Inheriting the base constructor, as Bird does, is not enough here because the words have to
    // be loaded too.
    Underwater(Scheduler &s, RandomSource &r, const DictionaryLoad &load) : Arena(s, r) { g_.applyLoad(load); }
    const char *name() const override { return "underwater"; }
    QString expectedKey() const override { return keyFor(g_.nextTargetToken()); }
    void check(const Failure &fail) const override
    {
        checkArena(g_, fail);
        checkItems(g_.animals()->animals(), fail);
        // The comparison is strict, so an animal whose units are all typed must already have left
        // the list when the check runs. An animal without units would break the rule as well.
        for (const SeaAnimal &a : g_.animals()->animals())
            RULE(a.progress >= 0 && a.progress < a.units.size());
    }
};

class Fruit final : public ScreenModel {
public:
    Fruit(Scheduler &s, RandomSource &r) : m_(&s, &r)
    {
        QObject::connect(&m_, &FruitGame::stateChanged,
                         [this] { finished_ += m_.state() == FruitGame::State::Finished; });
    }
    const char *name() const override { return "fruit"; }
    void key(const QString &k) override { m_.handleKey(k); }
    QString expectedKey() const override
    {
        // Only the first fruit in the list is aimed at; with no fruit in the air there is no key
        // to expect.
        const auto &fruits = m_.fruitList();
        return fruits.empty() ? QString() : keyFor(fruits.front().character);
    }
    void start() override { m_.startGame(); }
    void restart() override { m_.startGame(); }
    void choose(int i) override
    {
        // The lowest bit picks the list and the rest the entry: 3 selects the second difficulty
        // and 4 the third speed. Past the end of the list the key becomes "odd", as in Arena.
        const QVariantList d = i % 2 ? m_.difficultyOptions() : m_.speedOptions();
        const int k = i / 2;
        const QString key = k < d.size() ? d[k].toMap().value(QStringLiteral("key")).toString() : QStringLiteral("odd");
        if (i % 2)
            m_.selectDifficulty(key);
        else
            m_.selectSpeed(key);
    }
    void menu() override { m_.openMenu(); }
    void frame(double t) override { m_.advanceFrame(t); }
    void resize(double, double h) override { m_.measureArena(h); }
    // Both arguments are ignored; the action throws a fruit by hand.
    void other(int, const QString &) override { m_.throwFruit(); }
    bool inRound() const override { return m_.state() == FruitGame::State::Playing; }
    int roundsFinished() const override { return finished_; }
    void check(const Failure &fail) const override
    {
        RULE(m_.lives() >= 0 && m_.lives() <= FruitGame::kStartLives);
        RULE(m_.score() >= 0 && m_.combo() >= 0 && m_.missed() >= 0 && m_.sliced() >= 0);
        RULE(m_.maxCombo() >= m_.combo());
        RULE(m_.timeLeft() >= 0 && m_.timeLeft() <= FruitGame::kGameSeconds);
        RULE(m_.timePercent() >= 0 && m_.timePercent() <= 100);
        // Must hold after any resize, so a very small height has to be raised to the minimum.
        RULE(m_.arenaHeight() >= FruitGame::kMinArenaHeight);
        for (const fruit::Fruit &f : m_.fruitList())
            RULE(isFinite(f.x) && isFinite(f.y) && isFinite(f.vx) && isFinite(f.vy));
        RULE(m_.state() != FruitGame::State::Finished || m_.timeLeft() == 0 || m_.lives() == 0);
    }

private:
    FruitGame m_;
    int finished_ = 0;
};

// Checks every row and role of a list model can be read.
void readAll(const QAbstractListModel &m)
{
    // Goes one row beyond each end on purpose: with 3 rows it asks for -1 to 3. The outer two give
    // invalid indexes, which data() has to bear as well. The values are dropped, since only the
    // reading itself is tried.
    const QList<int> roles = m.roleNames().keys();
    for (int row = -1; row <= m.rowCount(); ++row) {
        for (int role : roles)
            (void)m.data(m.index(row), role);
    }
}

class Keyboard final : public ScreenModel {
public:
    const char *name() const override { return "keyboard"; }
    // The keyboard has no typed text, so a key is turned into its unit and shown as the current
    // one. With no rounds either, inRound() and roundsFinished() stay constant.
    void key(const QString &k) override { m_.setCurrentUnit(mapKey(k)); }
    QString expectedKey() const override { return {}; }
    void start() override { m_.setCurrentUnit({}); }
    void restart() override { m_.setCompositeUnit({}); }
    void choose(int) override {}
    void resize(double, double) override {}
    void other(int what, const QString &text) override
    {
        if (what % 2)
            m_.setCompositeUnit(text);
        else
            m_.setCurrentUnit(text);
    }
    bool inRound() const override { return false; }
    int roundsFinished() const override { return 0; }
    void check(const Failure &fail) const override
    {
        const QList<int> lit = m_.highlightedKeys();
        for (int i = 0; i < lit.size(); ++i) {
            RULE(lit[i] >= 0 && lit[i] < m_.count());
            // Strictly rising order also rules out duplicates. The test for 0 comes first, so the
            // entry before the first is never read.
            RULE(i == 0 || lit[i - 1] < lit[i]);
            RULE(m_.isHighlighted(lit[i]));
        }
        readAll(m_);
    }

private:
    OnScreenKeyboardModel m_;
};

class Strip final : public ScreenModel {
public:
    const char *name() const override { return "strip"; }
    void key(const QString &k) override { m_.setTargetUnit(mapKey(k)); }
    QString expectedKey() const override { return {}; }
    void start() override { m_.setTargetUnit({}); }
    // An empty map carries neither a key nor a result, unlike the feedback that other() sends.
    void restart() override { m_.setFeedback(QVariantMap{}); }
    void choose(int) override {}
    void resize(double, double) override {}
    // Of every three numbers, the first sets the text as target, the second sends it as a matched
    // key and the third as an unmatched one. The text may be anything, including one that fits no
    // key.
    void other(int what, const QString &text) override
    {
        if (what % 3 == 0)
            m_.setTargetUnit(text);
        else
            m_.setFeedback(QVariantMap{{QStringLiteral("keyToken"), text}, {QStringLiteral("matched"), what % 3 == 1}});
    }
    bool inRound() const override { return false; }
    int roundsFinished() const override { return 0; }
    void check(const Failure &fail) const override
    {
        // Without a target unit there must be no target key. The reverse is allowed: a unit may
        // have no key.
        RULE(!m_.targetUnit().isEmpty() || m_.targetKey().isEmpty());
        int lit = 0;
        for (int row = 0; row < m_.rowCount(); ++row)
            lit += m_.lookAt(row) != StripLook::Normal;
        // The target key and the pressed key at most.
        RULE(lit <= 2);
        readAll(m_);
    }

private:
    GameKeyboardStripModel m_;
};

// The weak-keys drill: figures per unit as the store gives them (any mix of
// counts, with misses never above presses), the dictionary, and a lesson card
// on the drill text.
class WeakKeys final : public ScreenModel {
public:
    WeakKeys(Scheduler &scheduler, RandomSource &random, const DictionaryLoad &dictionary)
        : m_(scheduler, random, KeyPressRecorder::programSink())
        , dictionary_(dictionary)
    {
        // Connected once, to the card that exists now, so rounds are counted only as long as the
        // drill keeps this same card.
        QObject::connect(m_.card(), &LessonSession::completeChanged, [this] { finished_ += m_.card()->complete(); });
    }
    const char *name() const override { return "weak_keys"; }
    void key(const QString &k) override { m_.card()->handleKey(k); }
    QString expectedKey() const override
    {
        return m_.status() == WeakKeysDrill::Status::Ready ? keyFor(m_.card()->nextUnit()) : QString();
    }
    void start() override
    {
        // The same dictionary is applied again on every start, which undoes the failed read that
        // menu() simulates. That is why a copy is kept in dictionary_.
        m_.applyLoad(dictionary_);
        // With a share of 8 every slot passes the test in learnerStats(), so every unit gets at
        // least 10 presses.
        m_.applyStats(learnerStats(8));
    }
    void restart() override { m_.newDrill(); }
    // Fewer or more of the keys pressed often enough to judge.
    void choose(int i) override { m_.applyStats(learnerStats(i)); }
    // A failed read: the lesson words alone make the drill.
    void menu() override { m_.applyLoad(DictionaryLoad{}); }
    void resize(double w, double h) override { m_.card()->updateKeyboardScale(w, h); }
    void other(int what, const QString &text) override
    {
        if (what % 4 == 0)
            m_.card()->handleKey(QStringLiteral("Enter"));
        else
            m_.applyStats(statsFrom(what, text));
    }
    bool inRound() const override { return m_.status() == WeakKeysDrill::Status::Ready && !m_.card()->complete(); }
    int roundsFinished() const override { return finished_; }
    void check(const Failure &fail) const override
    {
        const LessonSession &card = *m_.card();
        const WeakKeysDrill::Status status = m_.status();
        RULE(status == WeakKeysDrill::Status::Loading || status == WeakKeysDrill::Status::NotEnoughData
             || status == WeakKeysDrill::Status::Ready);
        // Together with the next rule this leaves only two cases: Ready with the full number of
        // units, or any other status with none. A partly filled list is never allowed.
        RULE((status == WeakKeysDrill::Status::Ready) == (m_.units().size() == progress::kDrilledUnitCount));
        RULE(m_.units().isEmpty() || m_.units().size() == progress::kDrilledUnitCount);
        // removeDuplicates() returns how many entries it took out, so 0 means that all units
        // differ.
        RULE(m_.units().removeDuplicates() == 0 && !m_.units().contains(QStringLiteral(" ")));
        RULE(m_.unitsDescription().isEmpty() == m_.units().isEmpty());
        if (status == WeakKeysDrill::Status::Ready) {
            RULE(card.target().size() >= progress::kDrillMinLength);
            RULE(card.target().size() <= progress::kDrillMaxLength);
        }
        RULE(card.target().startsWith(card.typed()));
        RULE(card.progressPercent() >= 0 && card.progressPercent() <= 100);
        RULE(card.attempt() >= 0);
    }

private:
    // A learner who has typed a while: every counted unit pressed 10 to 39
    // times with a few misses, but only the units in `share` of every 8
    // slots; the others pressed too seldom to judge.
    static QList<progress::UnitStats> learnerStats(int share)
    {
        QList<progress::UnitStats> stats;
        // Slots without a unit are skipped, so the list can be shorter than kSlots.
        for (int slot = 0; slot < KeyPressRecorder::kSlots; ++slot) {
            const QString unit = unitOfPressSlot(slot);
            if (unit.isEmpty())
                continue;
            progress::UnitStats s;
            s.unit = unit;
            // With a share of 2, slot 9 has remainder 1 and gets 10 + 63 % 30 = 13 presses, while
            // slot 12 has remainder 4 and gets only 12 % 10 = 2.
            s.presses = slot % 8 < share ? 10 + (slot * 7) % 30 : slot % 10;
            // The divisor is at least 1, even with no presses, and misses never exceed half of
            // them. Slot 9 with 13 presses gets 117 % 7 = 5 misses and so 8 timed presses.
            s.misses = (slot * 13) % (s.presses / 2 + 1);
            s.timed = s.presses - s.misses;
            if (s.timed > 0) {
                s.meanMs = 200 + (slot * 37) % 800;
                s.medianMs = 180 + (slot * 53) % 800;
            }
            stats.append(s);
        }
        return stats;
    }

    // Figures for every counted unit, drawn from `seed` and the text's units:
    // some pressed too seldom to judge, some never timed, the space among them.
    static QList<progress::UnitStats> statsFrom(int seed, const QString &text)
    {
        QList<progress::UnitStats> stats;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            // The seed shifts the slot, so the same text gives figures for other units under
            // another seed.
            const QString unit = unitOfPressSlot((c + seed) % KeyPressRecorder::kSlots);
            if (unit.isEmpty())
                continue;
            progress::UnitStats s;
            s.unit = unit;
            // Everything comes from the code unit, so a run can be repeated. U+1000 is 4096: 32
            // presses, 512 % 33 = 17 misses, 7 timed, a mean of 1552 and a median of 2088. Plain
            // ASCII is below 128 and gets 0 presses.
            s.presses = (c >> 7) % 40;
            // The extra 1 lets misses reach the number of presses, which leaves none timed.
            // Without presses the count stays 0, as misses may never exceed them.
            s.misses = s.presses ? (c >> 3) % (s.presses + 1) : 0;
            s.timed = (s.presses - s.misses) / 2;
            if (s.timed > 0) {
                s.meanMs = double((c * 37) % 5000);
                s.medianMs = double((c * 53) % 5000);
            }
            // Different characters can land on the same slot. The first figures for a unit are
            // kept and later ones dropped, so each unit appears once.
            const auto same = std::find_if(stats.begin(), stats.end(),
                                           [&](const progress::UnitStats &o) { return o.unit == unit; });
            if (same == stats.end())
                stats.append(s);
        }
        return stats;
    }

    // card() hands out the card for QML to change; read only here.
    mutable WeakKeysDrill m_;
    DictionaryLoad dictionary_;
    int finished_ = 0;
};

} // namespace

std::unique_ptr<ScreenModel> makeScreen(int index, Scheduler &scheduler, RandomSource &random,
                                        const DictionaryLoad &dictionary)
{
    // The numbers run from 0 without a gap, so a caller can count upwards until it gets null. A
    // new screen should take the next free number, as changing the others would make a stored
    // index mean another screen.
    switch (index) {
    case 0: return std::make_unique<Lesson>();
    case 1: return std::make_unique<DictPractice>(random, dictionary);
    case 2: return std::make_unique<Normal>(scheduler, random);
    case 3: return std::make_unique<DictGame>(scheduler, random, dictionary);
    case 4: return std::make_unique<Race>(scheduler, random);
    case 5: return std::make_unique<Bird>(scheduler, random);
    case 6: return std::make_unique<Fruit>(scheduler, random);
    case 7: return std::make_unique<Underwater>(scheduler, random, dictionary);
    case 8: return std::make_unique<Keyboard>();
    case 9: return std::make_unique<Strip>();
    case 10: return std::make_unique<WeakKeys>(scheduler, random, dictionary);
    }
    return nullptr;
}

} // namespace tavimora::harness
