#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"
#include "common/time_level.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tavimora {

// The arena games (birds, sea animals): things are born right of the arena,
// cross it leftwards and are typed away before they get out on the left. A game
// lasts a fixed number of clock ticks or until the last heart is gone. This is
// the round they share; each game adds what it carries and how keys take it.

struct ArenaDifficulty {
    const char *key;   // "easy", "medium", "hard"
    const char *label; // "Easy", ...
    int spawnMs;       // time between births
    double speedMin;   // px/s
    double speedMax;
};

// The difficulty with this key in `table`, or nullptr.
const ArenaDifficulty *findArenaDifficulty(const std::vector<ArenaDifficulty> &table, const QString &key);

// One code point: a single UTF-16 unit or one surrogate pair.
bool isOneCodePoint(const QString &s);

// Smallest x wins; on equal x the earlier one (the strict comparison keeps it).
template <typename T, typename Pred>
int nearestByX(const std::vector<T> &items, Pred accept)
{
    int best = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        const T &item = items[std::size_t(i)];
        if (accept(item) && (best < 0 || item.x < items[std::size_t(best)].x))
            best = i;
    }
    return best;
}

template <typename T>
int nearestByX(const std::vector<T> &items)
{
    return nearestByX(items, [](const T &) { return true; });
}

// A list of things crossing an arena, in order of birth (later ones drawn on
// top). Items need `x` (px) and `speed` (px/s).
class ArenaListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    using QAbstractListModel::QAbstractListModel;

    template <typename T>
    void clearItems(std::vector<T> &items)
    {
        if (items.empty())
            return;
        beginResetModel();
        items.clear();
        endResetModel();
        emit countChanged();
    }

    template <typename T>
    void appendItem(std::vector<T> &items, const T &item)
    {
        const int row = int(items.size());
        beginInsertRows({}, row, row);
        items.push_back(item);
        endInsertRows();
        emit countChanged();
    }

    template <typename T>
    void removeItem(std::vector<T> &items, int row)
    {
        beginRemoveRows({}, row, row);
        items.erase(items.begin() + row);
        endRemoveRows();
        emit countChanged();
    }

    // Moves every item left by speed × dt and removes those past `exitX`;
    // returns how many left. One signal for all the moved positions.
    template <typename T>
    int advanceItems(std::vector<T> &items, double dt, double exitX, const QList<int> &xRoles)
    {
        int escaped = 0;
        for (T &item : items) {
            item.x -= item.speed * dt;
            escaped += item.x < exitX;
        }
        if (!items.empty() && dt != 0)
            emit dataChanged(index(0), index(int(items.size()) - 1), xRoles);
        if (escaped == 0)
            return 0;
        // Escapes are rare (a few per game), so removing them one run at a
        // time is cheaper than a reset that would rebuild every delegate.
        for (int row = int(items.size()) - 1; row >= 0;) {
            if (items[std::size_t(row)].x >= exitX) {
                --row;
                continue;
            }
            int first = row;
            while (first > 0 && items[std::size_t(first - 1)].x < exitX)
                --first;
            beginRemoveRows({}, first, row);
            items.erase(items.begin() + first, items.begin() + row + 1);
            endRemoveRows();
            row = first - 1;
        }
        emit countChanged();
        return escaped;
    }
};

struct ArenaStatus;

// The shared round. Motion is driven by the view's frame ticks (advanceFrame),
// the clock and the typed-feedback clear by the scheduler, so a test plays a
// whole game exactly.
class ArenaGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the round of the bird and underwater games")

    Q_PROPERTY(QString difficulty READ difficulty WRITE setDifficulty NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QVariantList difficulties READ difficulties CONSTANT FINAL)
    Q_PROPERTY(GameState gameState READ gameState NOTIFY gameStateChanged FINAL)
    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY statsChanged FINAL)
    Q_PROPERTY(int timerPercent READ timerPercent NOTIFY statsChanged FINAL)
    Q_PROPERTY(TimeLevel::Level timeLevel READ timeLevel NOTIFY statsChanged FINAL)
    Q_PROPERTY(int score READ score NOTIFY statsChanged FINAL)
    Q_PROPERTY(int combo READ combo NOTIFY statsChanged FINAL)
    Q_PROPERTY(int bestCombo READ bestCombo NOTIFY statsChanged FINAL)
    Q_PROPERTY(int lives READ lives NOTIFY statsChanged FINAL)
    Q_PROPERTY(int maxLives READ maxLives CONSTANT FINAL)
    Q_PROPERTY(int mistakes READ mistakes NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY statsChanged FINAL)
    Q_PROPERTY(QVariantMap typedFeedback READ typedFeedback NOTIFY typedFeedbackChanged FINAL)
    Q_PROPERTY(int arenaWidth READ arenaWidth NOTIFY arenaSizeChanged FINAL)
    Q_PROPERTY(int arenaHeight READ arenaHeight NOTIFY arenaSizeChanged FINAL)
    Q_PROPERTY(tavimora::ArenaStatus status READ status NOTIFY statusChanged FINAL)

public:
    enum class GameState { Menu, Playing, Finished };
    Q_ENUM(GameState)

    static constexpr int kGameSeconds = 60;
    static constexpr int kHearts = 5;
    static constexpr double kMaxStepSeconds = 0.1;

    // What tells one arena game's round from another's.
    struct Rules {
        const std::vector<ArenaDifficulty> *difficulties;
        double exitX;        // centre this far left of the arena: gone
        double birthOffset;  // born this far right of the arena
        int feedbackMs;      // the typed feedback shows this long after a press
        int minArenaWidth;
        int minArenaHeight;
        int arenaWidth;      // before the first measurement
        int arenaHeight;
        const char *feedbackMappedKey; // the typed feedback's name for the mapped text
        const char *gameKey;           // the game's route name, for its finished rounds
        const char *missedFigure;      // the result card's missed count, as the game names it
    };

    ~ArenaGame() override;

    QString difficulty() const { return difficulty_; }
    // Selects only; takes effect at the next start. Unknown keys are ignored.
    void setDifficulty(const QString &key);
    // [{key, label}] for the menu buttons.
    QVariantList difficulties() const;

    GameState gameState() const { return state_; }
    bool playing() const { return state_ == GameState::Playing; }
    int timeLeft() const { return timeLeft_; }
    int timerPercent() const;
    TimeLevel::Level timeLevel() const { return TimeLevel::forPercent(timerPercent()); }
    int score() const { return score_; }
    int combo() const { return combo_; }
    int bestCombo() const { return bestCombo_; }
    int lives() const { return lives_; }
    int maxLives() const { return kHearts; }
    int missed() const { return missed_; }
    int mistakes() const { return mistakes_; }
    QString resultTitle() const;
    // {keyToken, <mapped key>, matched}, or empty for none.
    QVariantMap typedFeedback() const;
    int arenaWidth() const { return arenaWidth_; }
    int arenaHeight() const { return arenaHeight_; }
    // What the status strip shows, in one record.
    ArenaStatus status() const;

    // "Start" / "Play Again": a fresh game at the selected difficulty; refused
    // (false) when the game has nothing to play with.
    Q_INVOKABLE bool start();
    // "Settings" on the result card: back to the menu, difficulty kept.
    Q_INVOKABLE void showMenu();
    // The arena's inner size, whenever it changes and when a game starts.
    Q_INVOKABLE void measureArena(double innerWidth, double innerHeight);
    // One display frame at `timestampMs` on nowMs()'s clock.
    Q_INVOKABLE void advanceFrame(double timestampMs);
    // The clock advanceFrame() expects, for the view's frame ticks.
    Q_INVOKABLE double nowMs() const;
    // One key press; true when consumed (only while playing).
    Q_INVOKABLE virtual bool handleKey(const QString &keyValue) = 0;

signals:
    void difficultyChanged();
    void gameStateChanged();
    void statsChanged();
    void typedFeedbackChanged();
    void arenaSizeChanged();
    void statusChanged();
    // Once for every round played to its end (time up or the last heart),
    // never for one left mid-way: see finishedRound() for the keys.
    void roundFinished(const QVariantMap &round);

protected:
    struct Feedback {
        QString keyToken;
        QString mapped;
        bool matched = false;
    };

    // Owns a real clock and random numbers when both are null; otherwise both
    // must outlive the game.
    ArenaGame(const Rules &rules, Scheduler *scheduler, RandomSource *random, QObject *parent);

    virtual bool canStartRound() const { return true; }
    // Empties the arena for a new game.
    virtual void clearItems() = 0;
    virtual void spawn() = 0;
    // Moves everything on by dt seconds; returns how many got out.
    virtual int advanceItems(double dt) = 0;
    // Re-reads which item is the nearest, after any change to the arena.
    virtual void updateNextTarget() = 0;
    // The game's own part: the next target and, for words, its word.
    virtual void addStatus(ArenaStatus &status) const = 0;

    const ArenaDifficulty &currentDifficulty() const;
    double draw(); // the next random number, kept in [0, 1)
    const Rules &rules() const { return rules_; }

    // The key token of a pressed key while playing: Shift, Control, Alt, Meta
    // and Tab are not the game's; a capital Latin letter counts as its small
    // one; anything else longer than one code point is not a character.
    // Empty when the press is not for the game.
    QString characterToken(const QString &keyValue) const;

    // A thing typed away: the combo grows.
    void countCatch();
    // A key that took nothing: the combo breaks.
    void countMistake();
    void addScore(int points) { score_ += points; }
    // Things that got away (or were skipped): hearts, combo; the last heart ends it.
    void loseHearts(int count);
    void setFeedback(const Feedback &f);
    // Shows the feedback for the full time again from this press.
    void restartFeedbackClear();
    void statsUpdated() { emit statsChanged(); }

private:
    void setState(GameState s);
    void finish();
    void clockTick();

    Rules rules_;
    std::unique_ptr<Scheduler> ownedScheduler_;
    std::unique_ptr<RandomSource> ownedRandom_;
    Scheduler *scheduler_;
    RandomSource *random_;

    QString difficulty_ = QStringLiteral("easy");
    GameState state_ = GameState::Menu;
    int timeLeft_ = kGameSeconds;
    int score_ = 0;
    int combo_ = 0;
    int bestCombo_ = 0;
    int lives_ = kHearts;
    int missed_ = 0;
    int mistakes_ = 0;
    Feedback feedback_;
    bool bornYet_ = false;
    double lastBirthMs_ = 0;
    double lastFrameMs_ = 0;
    // The round's, kept from its start: the menu's choice may move on.
    QString roundDifficulty_;
    qint64 startedMs_ = 0;
    int arenaWidth_;
    int arenaHeight_;

    Scheduler::TimerId clock_ = Scheduler::kNoTimer;
    Scheduler::TimerId feedbackClear_ = Scheduler::kNoTimer;
};

// The status strip's record of the game: the figures of the round under way,
// or of the last one on the result card and the menu.
struct ArenaStatus {
    Q_GADGET
    QML_VALUE_TYPE(arenaStatus)
    Q_PROPERTY(tavimora::ArenaGame::GameState gameState MEMBER gameState FINAL)
    Q_PROPERTY(int timeLeft MEMBER timeLeft FINAL)
    Q_PROPERTY(int timerPercent MEMBER timerPercent FINAL)
    Q_PROPERTY(TimeLevel::Level timeLevel MEMBER timeLevel FINAL)
    Q_PROPERTY(int score MEMBER score FINAL)
    Q_PROPERTY(int combo MEMBER combo FINAL)
    Q_PROPERTY(int lives MEMBER lives FINAL)
    Q_PROPERTY(int maxLives MEMBER maxLives FINAL)
    Q_PROPERTY(int missed MEMBER missed FINAL)
    Q_PROPERTY(QString nextTarget MEMBER nextTarget FINAL)
    Q_PROPERTY(QString nextTargetWord MEMBER nextTargetWord FINAL)
    Q_PROPERTY(bool hasFeedback MEMBER hasFeedback FINAL)
    Q_PROPERTY(QString feedbackMapped MEMBER feedbackMapped FINAL)
    Q_PROPERTY(bool feedbackMatched MEMBER feedbackMatched FINAL)

public:
    ArenaGame::GameState gameState = ArenaGame::GameState::Menu;
    int timeLeft = ArenaGame::kGameSeconds;
    int timerPercent = 100;
    TimeLevel::Level timeLevel = TimeLevel::Normal;
    int score = 0;
    int combo = 0;
    int lives = ArenaGame::kHearts;
    int maxLives = ArenaGame::kHearts;
    int missed = 0;
    // The nearest thing's next key token (a character, or a word's unit).
    QString nextTarget;
    // The nearest thing's whole word; empty in games without words.
    QString nextTargetWord;
    // The last press while its feedback shows: what it typed, and whether it hit.
    bool hasFeedback = false;
    QString feedbackMapped;
    bool feedbackMatched = false;

    bool operator==(const ArenaStatus &) const = default;
};

} // namespace tavimora
