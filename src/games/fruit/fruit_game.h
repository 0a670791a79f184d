#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"
#include "common/time_level.h"
#include "games/fruit/fruit_list_models.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <vector>

namespace tavimora {

// The fruit slicing game: Karen characters are thrown up from below the arena
// and fall back; a key whose layout output is a fruit's text slices it, and a
// fruit that falls out of the arena costs a life. 60 seconds, 5 lives.
//
// Five composites of the hard pool are no single key's output. They are sliced
// by typing their units in order: the game keeps a typed prefix, the longest of
// (prefix + output, output) that still begins the text of a fruit on screen.
// A single key that slices a fruit by itself always wins over the prefix.
//
// Frames reach the model as advanceFrame(timestamp) with timestamps on the
// scheduler's clock (clockMs()). Motion is counted in 16 ms steps, at most 3
// per frame, so the flight takes the same time at any frame rate.
class FruitGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { Menu, Playing, Finished };
    Q_ENUM(State)

private:

    Q_PROPERTY(QVariantList difficultyOptions READ difficultyOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList speedOptions READ speedOptions CONSTANT FINAL)
    Q_PROPERTY(QString difficulty READ difficulty WRITE selectDifficulty NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString speed READ speed WRITE selectSpeed NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString difficultyDescription READ difficultyDescription NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString speedDescription READ speedDescription NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int throwIntervalMs READ throwIntervalMs NOTIFY settingsChanged FINAL)

    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY stateChanged FINAL)

    Q_PROPERTY(int score READ score NOTIFY statsChanged FINAL)
    Q_PROPERTY(int combo READ combo NOTIFY statsChanged FINAL)
    Q_PROPERTY(bool comboBadgeShown READ comboBadgeShown NOTIFY statsChanged FINAL)
    Q_PROPERTY(bool comboHot READ comboHot NOTIFY statsChanged FINAL)
    Q_PROPERTY(int maxCombo READ maxCombo NOTIFY statsChanged FINAL)
    Q_PROPERTY(int missed READ missed NOTIFY statsChanged FINAL)
    Q_PROPERTY(int lives READ lives NOTIFY statsChanged FINAL)
    Q_PROPERTY(int maxLives READ maxLives CONSTANT FINAL)
    Q_PROPERTY(int sliced READ sliced NOTIFY statsChanged FINAL)
    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(int timePercent READ timePercent NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(TimeLevel::Level timeLevel READ timeLevel NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(bool timeLow READ timeLow NOTIFY timeLeftChanged FINAL)
    Q_PROPERTY(QString typedDisplay READ typedDisplay NOTIFY typedDisplayChanged FINAL)

    Q_PROPERTY(QAbstractItemModel *fruits READ fruits CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel *sliceEffects READ sliceEffects CONSTANT FINAL)
    Q_PROPERTY(int fruitCount READ fruitCount NOTIFY fruitCountChanged FINAL)
    Q_PROPERTY(QVariantList stars READ stars CONSTANT FINAL)
    Q_PROPERTY(int arenaHeight READ arenaHeight NOTIFY arenaHeightChanged FINAL)

public:
    static constexpr int kStartLives = 5;
    static constexpr int kComboBadgeFrom = 3;
    static constexpr int kHotComboFrom = 5;
    static constexpr int kLowTimeSeconds = 10;
    static constexpr int kGameSeconds = 60;
    static constexpr int kStarCount = 30;
    static constexpr double kMotionStepMs = 16;
    static constexpr double kMaxStepsPerFrame = 3;
    static constexpr double kGravity = 0.12;
    static constexpr int kMinArenaHeight = 280;
    static constexpr int kUnmeasuredArenaHeight = 500;
    static constexpr int kThrowBelowPx = 20;
    static constexpr int kMissBelowPx = 60;
    static constexpr int kSliceEffectMs = 600;
    static constexpr int kTypedDisplayMs = 300;

    // The program's game: a real clock and timers, a seeded random source.
    explicit FruitGame(QObject *parent = nullptr);
    // Tests inject both; they must outlive the game.
    FruitGame(Scheduler *scheduler, RandomSource *random, QObject *parent = nullptr);
    ~FruitGame() override;

    QVariantList difficultyOptions() const;
    QVariantList speedOptions() const;
    QString difficulty() const { return difficulty_; }
    QString speed() const { return speed_; }
    QString difficultyDescription() const;
    QString speedDescription() const;
    // For the selected settings; a running game keeps the one it started with.
    int throwIntervalMs() const;
    int pointsPerSlice() const;

    State state() const { return state_; }
    QString resultTitle() const;

    int score() const { return score_; }
    int combo() const { return combo_; }
    bool comboBadgeShown() const { return combo_ >= kComboBadgeFrom; }
    // The combo's figure turns amber from a streak of five.
    bool comboHot() const { return combo_ >= kHotComboFrom; }
    int maxCombo() const { return maxCombo_; }
    int missed() const { return missed_; }
    int lives() const { return lives_; }
    int maxLives() const { return kStartLives; }
    int sliced() const { return sliced_; }
    int timeLeft() const { return timeLeft_; }
    int timePercent() const;
    TimeLevel::Level timeLevel() const { return TimeLevel::forPercent(timePercent()); }
    // The time's figure turns red in the last ten seconds.
    bool timeLow() const { return timeLeft_ <= kLowTimeSeconds; }
    QString typedDisplay() const { return typed_; }
    // The composite prefix typed so far; empty when the last key began nothing.
    QString typedPrefix() const { return prefix_; }

    QAbstractItemModel *fruits() { return &fruits_; }
    QAbstractItemModel *sliceEffects() { return &effects_; }
    const std::vector<fruit::Fruit> &fruitList() const { return fruits_.items(); }
    const std::vector<fruit::SliceEffect> &sliceEffectList() const { return effects_.items(); }
    int fruitCount() const { return int(fruits_.items().size()); }
    // Per cent of the arena's width and height, placed once when the game is made.
    QVariantList stars() const { return stars_; }
    const std::vector<QPointF> &starPoints() const { return starPoints_; }
    int arenaHeight() const { return arenaHeight_; }

    // Unknown keys are ignored.
    Q_INVOKABLE void selectDifficulty(const QString &key);
    Q_INVOKABLE void selectSpeed(const QString &key);

    // "Start Game" and "Play Again": a fresh game with the selected settings.
    Q_INVOKABLE void startGame();
    // "Settings" on the result: back to the menu, settings kept.
    Q_INVOKABLE void openMenu();

    // The arena's inner height in px, whenever it is laid out anew.
    Q_INVOKABLE void measureArena(double innerHeight);

    // One display frame; ignored unless playing.
    Q_INVOKABLE void advanceFrame(double timestampMs);
    // The clock advanceFrame() timestamps are read from.
    Q_INVOKABLE double clockMs() const;

    // One key press from the window; true when the press is consumed.
    Q_INVOKABLE bool handleKey(const QString &keyValue);

    // Throws one fruit now. The frame tick calls it on the throw interval; C++
    // callers (benchmarks) use it to fill the arena.
    void throwFruit();

signals:
    void settingsChanged();
    void stateChanged();
    void statsChanged();
    void timeLeftChanged();
    void typedDisplayChanged();
    void fruitCountChanged();
    void arenaHeightChanged();
    // Once for every round played to its end (time up or the last life),
    // never for one left mid-way: see finishedRound() for the keys.
    void roundFinished(const QVariantMap &round);

private:
    void placeStars();
    int pick(int count);
    int lowestFruitWith(const QString &text) const;
    bool beginsSomeFruit(const QString &text) const;
    void slice(int row);
    void removeSliceEffect(int id);
    void clockTick();
    void finish();
    void setTyped(const QString &typed);
    void setState(State state);
    void cancelTimers();

    std::unique_ptr<Scheduler> ownScheduler_;
    std::unique_ptr<RandomSource> ownRandom_;
    Scheduler *scheduler_;
    RandomSource *random_;

    QString difficulty_ = QStringLiteral("easy");
    QString speed_ = QStringLiteral("normal");

    // Captured when a game starts.
    int gameThrowIntervalMs_ = 0;
    int gamePoints_ = 0;
    int gamePoolSize_ = 0;
    QString gameDifficulty_;
    qint64 gameStartedMs_ = 0;

    State state_ = State::Menu;
    int score_ = 0;
    int combo_ = 0;
    int maxCombo_ = 0;
    int missed_ = 0;
    int lives_ = kStartLives;
    int sliced_ = 0;
    int timeLeft_ = kGameSeconds;
    QString typed_;
    QString prefix_;
    int fruitIdCounter_ = 0;
    int sliceIdCounter_ = 0;
    bool thrownYet_ = false;
    double lastThrowMs_ = 0;
    double previousTickMs_ = 0;
    int arenaHeight_ = kUnmeasuredArenaHeight;

    fruit::FruitListModel fruits_;
    fruit::SliceEffectListModel effects_;
    std::vector<QPointF> starPoints_;
    QVariantList stars_;

    Scheduler::TimerId clockTimer_ = Scheduler::kNoTimer;
    Scheduler::TimerId typedClearTimer_ = Scheduler::kNoTimer;
    std::map<int, Scheduler::TimerId> effectTimers_; // slice effect id -> its removal
};

} // namespace tavimora
