#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tavimora {

struct BirdDifficulty {
    const char *key;   // "easy", "medium", "hard"
    const char *label; // "Easy", ...
    int spawnMs;       // time between births
    double speedMin;   // px/s
    double speedMax;
};

// The three difficulties, easy first.
const std::vector<BirdDifficulty> &birdDifficulties();
// The difficulty with this key, or nullptr.
const BirdDifficulty *birdDifficulty(const QString &key);

// The balloon texts of a difficulty: its keys mapped through the key map,
// in key order, without repeats: 16, 31 and 42 texts. Empty for an unknown key.
const std::vector<QString> &birdPool(const QString &difficultyKey);

struct BalloonColors {
    QColor top;
    QColor bottom;
    QColor outline;
};
const std::vector<BalloonColors> &balloonColorTable();

struct Bird {
    int id = 0;
    QString character;
    double x = 0;     // horizontal centre, px from the arena's inner left edge
    double y = 0;     // top, px from the arena's inner top edge
    double speed = 0; // px/s
    int color = 0;    // index into balloonColorTable()
};

// The birds on screen, in order of birth (later birds are drawn on top).
class BirdListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        BirdIdRole = Qt::UserRole + 1,
        CharacterRole,
        XRole,
        YRole,
        SpeedRole,
        ColorIndexRole,
        BalloonTopRole,
        BalloonBottomRole,
        BalloonOutlineRole,
    };

    explicit BirdListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(birds_.size()); }
    const std::vector<Bird> &birds() const { return birds_; }

    void clear();
    void append(const Bird &bird);
    void removeAt(int row);
    // Moves every bird left by speed × dt and removes those past `exitX`;
    // returns how many left. One signal for all the moved positions.
    int advance(double dt, double exitX);

signals:
    void countChanged();

private:
    std::vector<Bird> birds_;
    QList<int> xRole_;
};

// The bird typing game: birds carry balloon letters from the right edge of the
// arena to the left; typing a letter takes the nearest bird carrying it, and a
// bird that gets away costs a heart. A game lasts 60 clock ticks or until the
// last heart is gone.
//
// Motion is driven by the view's frame ticks (advanceFrame), the clock and the
// typed-feedback clear by the scheduler, so a test plays a whole game exactly.
class BirdGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString difficulty READ difficulty WRITE setDifficulty NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QVariantList difficulties READ difficulties CONSTANT FINAL)
    Q_PROPERTY(QString gameState READ gameState NOTIFY gameStateChanged FINAL)
    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY statsChanged FINAL)
    Q_PROPERTY(int timerPercent READ timerPercent NOTIFY statsChanged FINAL)
    Q_PROPERTY(int score READ score NOTIFY statsChanged FINAL)
    Q_PROPERTY(int combo READ combo NOTIFY statsChanged FINAL)
    Q_PROPERTY(int bestCombo READ bestCombo NOTIFY statsChanged FINAL)
    Q_PROPERTY(int lives READ lives NOTIFY statsChanged FINAL)
    Q_PROPERTY(int missedBirds READ missedBirds NOTIFY statsChanged FINAL)
    Q_PROPERTY(int mistakes READ mistakes NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString nextTargetChar READ nextTargetChar NOTIFY nextTargetCharChanged FINAL)
    Q_PROPERTY(QVariantMap typedFeedback READ typedFeedback NOTIFY typedFeedbackChanged FINAL)
    Q_PROPERTY(BirdListModel *birds READ birds CONSTANT FINAL)
    Q_PROPERTY(int arenaWidth READ arenaWidth NOTIFY arenaSizeChanged FINAL)
    Q_PROPERTY(int arenaHeight READ arenaHeight NOTIFY arenaSizeChanged FINAL)
    Q_PROPERTY(QVariantMap status READ status NOTIFY statusChanged FINAL)

public:
    static constexpr int kGameSeconds = 60;
    static constexpr int kHearts = 5;
    static constexpr double kExitX = -112;  // centre this far left of the arena: gone
    static constexpr double kBirthOffset = 90; // born this far right of the arena
    static constexpr double kMaxStepSeconds = 0.1;
    static constexpr int kFeedbackMs = 280;
    static constexpr int kMinArenaWidth = 640;
    static constexpr int kMinArenaHeight = 180;

    // The program's game: a real clock and random numbers.
    explicit BirdGame(QObject *parent = nullptr);
    // For tests: both must outlive the game.
    BirdGame(Scheduler *scheduler, RandomSource *random, QObject *parent = nullptr);
    ~BirdGame() override;

    QString difficulty() const { return difficulty_; }
    // Selects only; takes effect at the next start. Unknown keys are ignored.
    void setDifficulty(const QString &key);
    // [{key, label}] for the menu buttons.
    QVariantList difficulties() const;

    QString gameState() const;
    int timeLeft() const { return timeLeft_; }
    int timerPercent() const;
    int score() const { return score_; }
    int combo() const { return combo_; }
    int bestCombo() const { return bestCombo_; }
    int lives() const { return lives_; }
    int missedBirds() const { return missed_; }
    int mistakes() const { return mistakes_; }
    QString resultTitle() const;
    QString nextTargetChar() const { return nextTarget_; }
    // {keyToken, mappedChar, matched}, or empty for none.
    QVariantMap typedFeedback() const;
    BirdListModel *birds() { return &birds_; }
    const BirdListModel *birds() const { return &birds_; }
    int arenaWidth() const { return arenaWidth_; }
    int arenaHeight() const { return arenaHeight_; }
    // What the top bar's status strip shows: gameState, timeLeft, timerPercent,
    // score, combo, lives, nextTargetChar, typedFeedback, missedBirds.
    QVariantMap status() const;

    // Start Bird Typing / Play Again: a fresh game at the selected difficulty.
    Q_INVOKABLE void start();
    // Settings on the result card: back to the menu, difficulty kept.
    Q_INVOKABLE void showMenu();
    // The arena's inner size, whenever it changes and when a game starts.
    Q_INVOKABLE void measureArena(double innerWidth, double innerHeight);
    // One display frame at `timestampMs` on nowMs()'s clock.
    Q_INVOKABLE void advanceFrame(double timestampMs);
    // The clock advanceFrame() expects, for the view's frame ticks.
    Q_INVOKABLE double nowMs() const;
    // One key press; true when consumed (only while playing).
    Q_INVOKABLE bool handleKey(const QString &keyValue);

signals:
    void difficultyChanged();
    void gameStateChanged();
    void statsChanged();
    void nextTargetCharChanged();
    void typedFeedbackChanged();
    void arenaSizeChanged();
    void statusChanged();

private:
    enum class State { Menu, Playing, Finished };
    void init();
    struct Feedback {
        QString keyToken;
        QString mappedChar;
        bool matched = false;
    };

    void setState(State s);
    void finish();
    void clockTick();
    void spawnBird();
    void updateNextTarget();
    void setFeedback(const Feedback &f);
    void loseHearts(int escaped);
    const BirdDifficulty &currentDifficulty() const;
    double draw(); // the next random number, kept in [0, 1)

    std::unique_ptr<Scheduler> ownedScheduler_;
    std::unique_ptr<RandomSource> ownedRandom_;
    Scheduler *scheduler_;
    RandomSource *random_;

    QString difficulty_ = QStringLiteral("easy");
    State state_ = State::Menu;
    int timeLeft_ = kGameSeconds;
    int score_ = 0;
    int combo_ = 0;
    int bestCombo_ = 0;
    int lives_ = kHearts;
    int missed_ = 0;
    int mistakes_ = 0;
    QString nextTarget_;
    Feedback feedback_;
    BirdListModel birds_;
    int birdIds_ = 0;
    bool bornYet_ = false;
    double lastBirthMs_ = 0;
    double lastFrameMs_ = 0;
    int arenaWidth_ = 1100;
    int arenaHeight_ = 370;

    Scheduler::TimerId clock_ = Scheduler::kNoTimer;
    Scheduler::TimerId feedbackClear_ = Scheduler::kNoTimer;
};

} // namespace tavimora
