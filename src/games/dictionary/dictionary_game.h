#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"
#include "common/time_level.h"
#include "dictionary/async_dictionary_loader.h"
#include "dictionary/dictionary.h"
#include "keyboard/composition_guard.h"
#include "keyboard/key_press_recorder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tavimora {

// One row of the difficulty table: how long a word may be and how long a game lasts.
struct DictionaryGameDifficulty {
    QStringView key;
    QStringView label;
    int maxLength; // code points, as stored: marks and trailing spaces count
    int seconds;
    QStringView description;
};

inline constexpr int kDictionaryGameDifficultyCount = 3;
const std::array<DictionaryGameDifficulty, kDictionaryGameDifficultyCount> &dictionaryGameDifficulties();

// For each difficulty, the positions in `entries` of the words it may draw, in
// dictionary order. Words are measured exactly as stored, never trimmed.
using DictionaryGamePools = std::array<std::vector<int>, kDictionaryGameDifficultyCount>;
DictionaryGamePools buildDictionaryGamePools(const QList<DictionaryEntry> &entries);

// Points for completing a word of `length` code points after `streakBefore`
// words in a row: a length bonus up to 5 and a streak bonus up to 5.
int dictionaryGamePoints(int length, int streakBefore);

// Words completed against wrong keys, in whole percent rounded half up; 0 when
// there was neither.
int dictionaryGameAccuracy(int words, int misses);


// The dictionary typing game: a menu to choose the difficulty and the hint, a
// timed round of dictionary words typed through the key map, and a result card.
// It reads the dictionary once, when it is created, and keeps nothing after.
class DictionaryGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { Menu, Playing, Finished };
    Q_ENUM(State)
    // What the word card shows: Correct during the flash after a completed word
    // (a wrong key then waits for the flash to end), Error while a wrong key
    // stands, else Plain.
    enum class CardState { Plain, Correct, Error };
    Q_ENUM(CardState)

private:
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)

    Q_PROPERTY(QVariantList difficulties READ difficulties CONSTANT FINAL)
    Q_PROPERTY(int difficultyIndex READ difficultyIndex NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QString difficulty READ difficulty NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QString difficultyDescription READ difficultyDescription NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(int poolSize READ poolSize NOTIFY poolChanged FINAL)
    Q_PROPERTY(QString poolSizeText READ poolSizeText NOTIFY poolChanged FINAL)
    Q_PROPERTY(bool showMeaning READ showMeaning WRITE setShowMeaning NOTIFY showMeaningChanged FINAL)

    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(int totalTime READ totalTime NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(int timePercent READ timePercent NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(TimeLevel::Level timeLevel READ timeLevel NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(bool timeLow READ timeLow NOTIFY timeLeftChanged FINAL)

    Q_PROPERTY(bool hasWord READ hasWord NOTIFY wordChanged FINAL)
    Q_PROPERTY(QString word READ word NOTIFY wordChanged FINAL)
    Q_PROPERTY(QString meaning READ meaning NOTIFY wordChanged FINAL)
    Q_PROPERTY(QStringList wordCells READ wordCells NOTIFY wordChanged FINAL)
    Q_PROPERTY(int currentCell READ currentCell NOTIFY typedChanged FINAL)
    Q_PROPERTY(QString typed READ typed NOTIFY typedChanged FINAL)
    Q_PROPERTY(int wordProgress READ wordProgress NOTIFY typedChanged FINAL)
    Q_PROPERTY(bool wrongKey READ wrongKey NOTIFY wrongKeyChanged FINAL)
    Q_PROPERTY(bool flashing READ flashing NOTIFY flashingChanged FINAL)
    Q_PROPERTY(CardState cardState READ cardState NOTIFY cardStateChanged FINAL)

    Q_PROPERTY(int score READ score NOTIFY scoreChanged FINAL)
    Q_PROPERTY(int words READ words NOTIFY scoreChanged FINAL)
    Q_PROPERTY(int streak READ streak NOTIFY scoreChanged FINAL)
    Q_PROPERTY(bool streakHot READ streakHot NOTIFY scoreChanged FINAL)
    Q_PROPERTY(int bestStreak READ bestStreak NOTIFY scoreChanged FINAL)
    Q_PROPERTY(int misses READ misses NOTIFY scoreChanged FINAL)
    Q_PROPERTY(int accuracy READ accuracy NOTIFY scoreChanged FINAL)

public:
    static constexpr int kTickMs = 1000;
    static constexpr int kFlashMs = 500;
    // Redraws after the first pick when it repeats the previous word.
    static constexpr int kMaxRedraws = 20;
    // The time figure turns red from here, whatever the difficulty.
    static constexpr int kLowTimeSeconds = 10;
    // From this many words in a row the streak shows as hot, with its badge.
    static constexpr int kHotStreak = 3;

    // The program's game: real clock and randomness, and the built-in
    // dictionary read in the background from now on.
    explicit DictionaryGame(QObject *parent = nullptr);
    // For tests: nothing is read until loadWith() or applyLoad() is called.
    DictionaryGame(Scheduler &scheduler, RandomSource &random, QObject *parent = nullptr);
    ~DictionaryGame() override;

    // Reads the dictionary in the background with `load`. Only the first read
    // of a game counts; later calls do nothing and return false.
    bool loadWith(std::function<DictionaryLoad()> load);
    // Ends loading with this result: its entries on success, none on failure.
    // Only the first result counts.
    void applyLoad(const DictionaryLoad &result);

    bool loading() const { return loading_; }
    State state() const { return state_; }

    QVariantList difficulties() const;
    int difficultyIndex() const { return difficulty_; }
    QString difficulty() const;
    QString difficultyDescription() const;
    int poolSize() const { return int(pools_[difficulty_].size()); }
    // The pool size with the user's locale's digit grouping.
    QString poolSizeText() const;
    bool showMeaning() const { return showMeaning_; }
    void setShowMeaning(bool on);

    const QList<DictionaryEntry> &entries() const { return entries_; }
    const DictionaryGamePools &pools() const { return pools_; }

    int timeLeft() const { return timeLeft_; }
    int totalTime() const;
    int timePercent() const;
    TimeLevel::Level timeLevel() const { return TimeLevel::forPercent(timePercent()); }
    bool timeLow() const { return timeLeft_ <= kLowTimeSeconds; }

    bool hasWord() const { return current_ >= 0; }
    QString word() const;
    QString meaning() const;
    // The word's graphemes, one cell each; a white-space grapheme is a blank cell.
    QStringList wordCells() const { return cells_; }
    // The cell holding the next code point to type.
    int currentCell() const { return currentCell_; }
    QString typed() const { return typed_; }
    int wordProgress() const;
    bool wrongKey() const { return wrongKey_; }
    bool flashing() const { return flashing_; }
    CardState cardState() const { return cardState_; }

    int score() const { return score_; }
    int words() const { return words_; }
    int streak() const { return streak_; }
    bool streakHot() const { return streak_ >= kHotStreak; }
    int bestStreak() const { return bestStreak_; }
    int misses() const { return misses_; }
    int accuracy() const { return dictionaryGameAccuracy(words_, misses_); }

    // Menu choices; an unknown index is ignored.
    Q_INVOKABLE void selectDifficulty(int index);
    Q_INVOKABLE void toggleMeaning() { setShowMeaning(!showMeaning_); }
    // "Start Game" and "Play Again".
    Q_INVOKABLE void startGame();
    // "Settings" on the result card.
    Q_INVOKABLE void openMenu();

    // One key press from the window; true when the press is consumed.
    Q_INVOKABLE bool handleKey(const QString &keyValue);

    CompositionGuard *compositionGuard() { return &guard_; }
    // Where the judged key presses go (the program's sink by default).
    void setKeyPressSink(KeyPressSink *sink) { keys_.setSink(sink); }

signals:
    void loadingChanged();
    void stateChanged();
    void difficultyChanged();
    void poolChanged();
    void showMeaningChanged();
    void timeLeftChanged();
    void wordChanged();
    void typedChanged();
    void wrongKeyChanged();
    void flashingChanged();
    void cardStateChanged();
    void scoreChanged();
    // The word card has just turned red: it shakes once.
    void cardTurnedRed();
    // Once for every round that runs out its time, never for one left
    // mid-way: see finishedRound() for the keys.
    void roundFinished(const QVariantMap &round);

private:
    void setState(State s);
    void tick();
    int drawEntry(int previous) const;
    void setCurrent(int entryIndex);
    void setTyped(const QString &typed);
    void setWrongKey(bool wrong);
    void setFlashing(bool on);
    void updateCardState();
    void completeWord();

    std::unique_ptr<Scheduler> ownScheduler_;
    std::unique_ptr<RandomSource> ownRandom_;
    Scheduler *scheduler_;
    RandomSource *random_;
    AsyncDictionaryLoader loader_;
    CompositionGuard guard_;
    // Counted per round: the round's end is one batch.
    KeyPressRecorder keys_;

    bool loading_ = true;
    QList<DictionaryEntry> entries_;
    DictionaryGamePools pools_;
    int difficulty_ = 0;
    bool showMeaning_ = true;
    State state_ = State::Menu;

    int timeLeft_ = 0;
    int current_ = -1; // index into entries_
    QStringList cells_;
    std::vector<int> cellEnds_; // code point offset where each cell ends
    int currentCell_ = 0;
    QString typed_;
    bool wrongKey_ = false;
    bool flashing_ = false;
    CardState cardState_ = CardState::Plain;

    int score_ = 0;
    int words_ = 0;
    int streak_ = 0;
    int bestStreak_ = 0;
    int misses_ = 0;

    Scheduler::TimerId clock_ = Scheduler::kNoTimer;
    Scheduler::TimerId flashTimer_ = Scheduler::kNoTimer;
    qint64 startedMs_ = 0;
};

} // namespace tavimora
