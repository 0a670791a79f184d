#pragma once

#include "common/scheduler.h"
#include "common/time_level.h"
#include "games/car/car_content.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavimora {

class RandomSource;

// How a finished race reads on the result card.
struct RaceOutcome {
    bool victory = false; // the learner is at least level with the computer
    QString line;
};
RaceOutcome raceOutcome(double playerProgress, double aiProgress);

// The time bar's fill in whole per cent of the limit.
int timeBarPercent(int timeLeft, int timeLimit);

// The racing car game: the learner's car moves with correct keys, the
// computer's car with a random step every 150 ms, and the first to 100 % of the
// track wins. Menu, a 3-2-1 countdown, the race and the result card.
//
// Most targets are one key's output. The few stacked letters no key yields are
// typed key by key: keys that continue the target are kept in `typed` without
// moving the car, the key that completes it counts as one correct key, and a
// key that does not continue it is a wrong key that also drops what was typed.
class CarGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { Menu, Countdown, Playing, Finished };
    Q_ENUM(State)
    // The prompt's short-lived reaction to the last key.
    enum class Flash { NoFlash, Correct, Wrong };
    Q_ENUM(Flash)

private:
    Q_PROPERTY(QVariantList difficulties READ difficulties CONSTANT FINAL)
    Q_PROPERTY(int difficultyIndex READ difficultyIndex NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QString difficultyKey READ difficultyKey NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(int timeLimit READ timeLimit NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QString aiLabel READ aiLabel NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QString penaltyLabel READ penaltyLabelText NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(bool keyByKeyPool READ keyByKeyPool NOTIFY difficultyChanged FINAL)

    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(bool timeLow READ timeLow NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(int timeBarPercent READ timeBarPercentValue NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(TimeLevel::Level timeLevel READ timeLevel NOTIFY timeLeftChanged FINAL)

    Q_PROPERTY(QString target READ target NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString typed READ typed NOTIFY typedChanged FINAL)
    Q_PROPERTY(double playerProgress READ playerProgress NOTIFY playerProgressChanged FINAL)
    Q_PROPERTY(double aiProgress READ aiProgress NOTIFY aiProgressChanged FINAL)
    Q_PROPERTY(int score READ score NOTIFY scoreChanged FINAL)
    Q_PROPERTY(int streak READ streak NOTIFY streakChanged FINAL)
    Q_PROPERTY(bool streakBonus READ streakBonus NOTIFY streakChanged FINAL)
    Q_PROPERTY(bool streakHot READ streakHot NOTIFY streakChanged FINAL)
    Q_PROPERTY(int bestStreak READ bestStreak NOTIFY bestStreakChanged FINAL)
    Q_PROPERTY(int errors READ errors NOTIFY errorsChanged FINAL)
    Q_PROPERTY(int correctKeys READ correctKeys NOTIFY correctKeysChanged FINAL)
    Q_PROPERTY(Flash flash READ flash NOTIFY flashChanged FINAL)

    Q_PROPERTY(bool victory READ victory NOTIFY resultChanged FINAL)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY resultChanged FINAL)
    Q_PROPERTY(int playerPercent READ playerPercent NOTIFY playerProgressChanged FINAL)
    Q_PROPERTY(int aiPercent READ aiPercent NOTIFY aiProgressChanged FINAL)

public:
    static constexpr int kCountdownStepMs = 800;
    static constexpr int kCountdownStart = 3;
    static constexpr int kClockMs = 1000;
    static constexpr int kAiTickMs = 150;
    static constexpr int kFlashMs = 350;
    static constexpr double kFinish = 100;
    // The time figure turns red from here, whatever the limit.
    static constexpr int kTimeLowSeconds = 10;
    // From this streak on every correct key earns bonus speed (one step more for
    // each further run of as many keys), and the badge says so.
    static constexpr int kStreakBonusFrom = 3;
    // From this streak on the streak figure glows.
    static constexpr int kStreakHotFrom = 5;

    // With the program's own timers and random draws.
    explicit CarGame(QObject *parent = nullptr);
    // With injected ones; both must outlive the game.
    CarGame(Scheduler &scheduler, RandomSource &random, QObject *parent = nullptr);
    ~CarGame() override;

    QVariantList difficulties() const;
    int difficultyIndex() const { return difficulty_; }
    const RaceDifficulty &difficulty() const;
    QString difficultyKey() const { return difficulty().key; }
    QString description() const { return difficulty().description; }
    int timeLimit() const { return difficulty().timeLimit; }
    QString aiLabel() const;
    QString penaltyLabelText() const;
    // Whether the chosen pool has targets typed key by key, so the prompt keeps
    // a line for the typed part.
    bool keyByKeyPool() const;

    State state() const { return state_; }
    bool playing() const { return state_ == State::Playing; }
    int count() const { return count_; }
    int timeLeft() const { return timeLeft_; }
    bool timeLow() const { return timeLeft_ <= kTimeLowSeconds; }
    int timeBarPercentValue() const;
    // The bar's level follows its rounded fill, as every time bar's does.
    TimeLevel::Level timeLevel() const { return TimeLevel::forPercent(timeBarPercentValue()); }

    QString target() const { return target_; }
    QString typed() const { return typed_; }
    double playerProgress() const { return player_; }
    double aiProgress() const { return ai_; }
    int score() const { return score_; }
    int streak() const { return streak_; }
    bool streakBonus() const { return streak_ >= kStreakBonusFrom; }
    bool streakHot() const { return streak_ >= kStreakHotFrom; }
    int bestStreak() const { return bestStreak_; }
    int errors() const { return errors_; }
    int correctKeys() const { return correctKeys_; }
    Flash flash() const { return flash_; }

    bool victory() const;
    QString resultLine() const;
    int playerPercent() const;
    int aiPercent() const;

    // On the menu only; out-of-range indexes are ignored.
    Q_INVOKABLE void selectDifficulty(int index);
    // "Start Race" on the menu and "Race Again" on the result card.
    Q_INVOKABLE void startRace();
    // "Change Difficulty" on the result card: back to the menu.
    Q_INVOKABLE void changeDifficulty();

    // One key press from the window; true when the press is consumed. Only a
    // race in progress takes keys.
    Q_INVOKABLE bool handleKey(const QString &keyValue);

    // A target drawn from `pool`, never equal to `previous` when the pool has
    // two entries or more.
    static QString drawTarget(const QStringList &pool, const QString &previous, RandomSource &random);

signals:
    void difficultyChanged();
    void stateChanged();
    void countChanged();
    void timeLeftChanged();
    void targetChanged();
    void typedChanged();
    void playerProgressChanged();
    void aiProgressChanged();
    void scoreChanged();
    void streakChanged();
    void bestStreakChanged();
    void errorsChanged();
    void correctKeysChanged();
    void flashChanged();
    void resultChanged();
    // Every wrong key, also one right after another: the prompt shakes each time.
    void wrongKeyPressed();
    // Once for every race run to its end (a car at the line or time up),
    // never for one left mid-way: see finishedRound() for the keys.
    void roundFinished(const QVariantMap &round);

private:
    void setState(State state);
    void countdownStep();
    void beginPlaying();
    void clockTick();
    void aiTick();
    void finish();
    void stopRaceTimers();
    void cancelTimer(Scheduler::TimerId &id);

    void correctKey();
    void wrongKey();
    void restartFlashTimer();
    void nextTarget();

    void setCount(int count);
    void setTimeLeft(int seconds);
    void setTarget(const QString &target);
    void setTyped(const QString &typed);
    void setPlayer(double progress);
    void setAi(double progress);
    void setScore(int score);
    void setStreak(int streak);
    void setBestStreak(int best);
    void setErrors(int errors);
    void setCorrectKeys(int correct);
    void setFlash(Flash flash);
    // After every change of either car: a car at the line ends the race.
    void checkFinish();

    std::unique_ptr<Scheduler> ownScheduler_;
    std::unique_ptr<RandomSource> ownRandom_;
    Scheduler &scheduler_;
    RandomSource &random_;

    int difficulty_ = 0;
    State state_ = State::Menu;
    int count_ = kCountdownStart;
    int timeLeft_ = 0;
    QString target_;
    QString typed_;
    double player_ = 0;
    double ai_ = 0;
    int score_ = 0;
    int streak_ = 0;
    int bestStreak_ = 0;
    int errors_ = 0;
    int correctKeys_ = 0;
    Flash flash_ = Flash::NoFlash;
    qint64 startedMs_ = 0;

    Scheduler::TimerId countdownTimer_ = Scheduler::kNoTimer;
    Scheduler::TimerId clockTimer_ = Scheduler::kNoTimer;
    Scheduler::TimerId aiTimer_ = Scheduler::kNoTimer;
    Scheduler::TimerId flashTimer_ = Scheduler::kNoTimer;
};

} // namespace tavimora
