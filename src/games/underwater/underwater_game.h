#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"
#include "dictionary/async_dictionary_loader.h"
#include "dictionary/dictionary.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavimora {

struct UnderwaterDifficulty {
    const char *key;   // "easy", "medium", "hard"
    const char *label; // "Easy", ...
    int spawnMs;       // time between births
    double speedMin;   // px/s
    double speedMax;
};

// The three difficulties, easy first.
const std::vector<UnderwaterDifficulty> &underwaterDifficulties();
// The difficulty with this key, or nullptr.
const UnderwaterDifficulty *underwaterDifficulty(const QString &key);

// A word as the keys that type it without Shift: walking the word, the
// two-code-point units are tried before the one-code-point ones, so "ဒ်" is the
// "a" key and not "ဒ" followed by "်". None when some part of the word needs
// Shift (or no key at all).
std::optional<QStringList> splitUnderwaterWord(const QString &word);

struct ReadyWord {
    QString word;
    QStringList units; // 2 to 9
};

inline constexpr int kMinWordUnits = 2;
inline constexpr int kMaxWordUnits = 9;

// The game's words from the dictionary, in file order: trimmed, each text once,
// and only those that split into 2 to 9 unshifted units. A word skipped for its
// units does not block a later entry with the same text (it would be skipped too).
std::vector<ReadyWord> buildReadyWords(const QList<DictionaryEntry> &entries);

struct SeaAnimalColors {
    QColor fill;
    QColor outline;
    QColor accent;
};
const std::vector<SeaAnimalColors> &seaAnimalColorTable();

// The word label's text size: the larger size up to 7 code points.
int underwaterWordPixelSize(int codePoints, bool wide);

struct SeaAnimal {
    int id = 0;
    QString word;
    QStringList units;
    int progress = 0;    // units already typed
    double x = 0;        // horizontal centre, px from the arena's inner left edge
    double y = 0;        // top, px from the arena's inner top edge
    double speed = 0;    // px/s
    int colorIndex = 0;  // into seaAnimalColorTable()
    QString variant;     // "fish", "turtle", "jelly"
};

// The animals on screen, in order of birth (a later one is drawn on top).
class SeaAnimalListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        AnimalIdRole = Qt::UserRole + 1,
        WordRole,
        UnitsRole,
        ProgressRole,
        XRole,
        YRole,
        SpeedRole,
        ColorIndexRole,
        VariantRole,
        FillRole,
        OutlineRole,
        AccentRole,
        LabelHtmlRole, // the word coloured typed / next / later, whole graphemes only
    };

    explicit SeaAnimalListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(animals_.size()); }
    const std::vector<SeaAnimal> &animals() const { return animals_; }

    void clear();
    void append(const SeaAnimal &animal);
    void removeAt(int row);
    void advanceProgress(int row);
    // Moves every animal left by speed × dt and removes those past `exitX`;
    // returns how many left.
    int advance(double dt, double exitX);

signals:
    void countChanged();

private:
    std::vector<SeaAnimal> animals_;
    QList<int> xRole_;
    QList<int> progressRoles_;
};

// The word label of an animal as rich text: units typed so far in green, the
// next unit dark, the rest grey. A colour change inside a grapheme would make
// the shaper draw the marks on dotted circles, so a grapheme whose units are
// only partly typed is shown whole in the next unit's colour.
QString underwaterLabelHtml(const QString &word, const QStringList &units, int progress);

// The underwater sea animal game: animals carry dictionary words across the
// arena from the right; typing a word unit by unit through the key map takes
// them out, and each one that swims off the left edge (or is skipped with
// Escape) costs a heart. A game lasts 60 clock ticks or until the last heart.
//
// The words are read once, in the background, when the game is created.
// Motion comes from the view's frame ticks (advanceFrame), the clock and the
// feedback clear from the scheduler, so a test plays a whole game exactly.
class UnderwaterGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY loadChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY loadChanged FINAL)
    Q_PROPERTY(int readyWordCount READ readyWordCount NOTIFY loadChanged FINAL)
    Q_PROPERTY(bool canStart READ canStart NOTIFY loadChanged FINAL)
    Q_PROPERTY(QString difficulty READ difficulty WRITE setDifficulty NOTIFY difficultyChanged FINAL)
    Q_PROPERTY(QVariantList difficulties READ difficulties CONSTANT FINAL)
    Q_PROPERTY(QString gameState READ gameState NOTIFY gameStateChanged FINAL)
    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY statsChanged FINAL)
    Q_PROPERTY(int timerPercent READ timerPercent NOTIFY statsChanged FINAL)
    Q_PROPERTY(int score READ score NOTIFY statsChanged FINAL)
    Q_PROPERTY(int combo READ combo NOTIFY statsChanged FINAL)
    Q_PROPERTY(int bestCombo READ bestCombo NOTIFY statsChanged FINAL)
    Q_PROPERTY(int lives READ lives NOTIFY statsChanged FINAL)
    Q_PROPERTY(int missedCreatures READ missedCreatures NOTIFY statsChanged FINAL)
    Q_PROPERTY(int mistakes READ mistakes NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString nextTargetToken READ nextTargetToken NOTIFY nextTargetChanged FINAL)
    Q_PROPERTY(QString nextTargetWord READ nextTargetWord NOTIFY nextTargetChanged FINAL)
    Q_PROPERTY(int nextTargetId READ nextTargetId NOTIFY nextTargetChanged FINAL)
    Q_PROPERTY(QVariantMap typedFeedback READ typedFeedback NOTIFY typedFeedbackChanged FINAL)
    Q_PROPERTY(SeaAnimalListModel *animals READ animals CONSTANT FINAL)
    Q_PROPERTY(int arenaWidth READ arenaWidth NOTIFY arenaSizeChanged FINAL)
    Q_PROPERTY(int arenaHeight READ arenaHeight NOTIFY arenaSizeChanged FINAL)
    Q_PROPERTY(QVariantMap status READ status NOTIFY statusChanged FINAL)

public:
    static constexpr int kGameSeconds = 60;
    static constexpr int kHearts = 5;
    static constexpr double kExitX = -130;       // centre this far left of the arena: gone
    static constexpr double kBirthOffset = 132;  // born this far right of the arena
    static constexpr double kMaxStepSeconds = 0.1;
    static constexpr int kFeedbackMs = 320;
    static constexpr int kMinArenaWidth = 640;
    static constexpr int kMinArenaHeight = 190;
    // Redraws of a word equal to the target's before taking the next entry in
    // pool order instead: a random source stuck on one value must not hang a frame.
    static constexpr int kMaxRedraws = 64;

    // The program's game: a real clock and random numbers, and the built-in
    // dictionary read in the background from now on.
    explicit UnderwaterGame(QObject *parent = nullptr);
    // For tests: both must outlive the game. Nothing is read until loadWith()
    // or applyLoad() is called.
    UnderwaterGame(Scheduler *scheduler, RandomSource *random, QObject *parent = nullptr);
    ~UnderwaterGame() override;

    // Reads the dictionary in the background with `load`; only while loading
    // and only once.
    bool loadWith(std::function<DictionaryLoad()> load);
    // Ends loading with this result. Only the first result counts.
    void applyLoad(const DictionaryLoad &result);

    bool loading() const { return loading_; }
    QString errorMessage() const { return error_; }
    int readyWordCount() const { return int(pool_.size()); }
    const std::vector<ReadyWord> &readyWords() const { return pool_; }
    // The start button's rule: loaded, no error, at least one word.
    bool canStart() const { return !loading_ && error_.isEmpty() && !pool_.empty(); }

    QString difficulty() const { return difficulty_; }
    // Selects only; takes effect at the next start. Unknown keys are ignored.
    void setDifficulty(const QString &key);
    QVariantList difficulties() const; // [{key, label}]

    QString gameState() const;
    int timeLeft() const { return timeLeft_; }
    int timerPercent() const;
    int score() const { return score_; }
    int combo() const { return combo_; }
    int bestCombo() const { return bestCombo_; }
    int lives() const { return lives_; }
    int missedCreatures() const { return missed_; }
    int mistakes() const { return mistakes_; }
    QString resultTitle() const;
    QString nextTargetToken() const { return nextToken_; }
    QString nextTargetWord() const { return nextWord_; }
    int nextTargetId() const { return nextId_; } // 0 when no animal is on screen
    // {keyToken, mappedToken, matched}, or empty for none.
    QVariantMap typedFeedback() const;
    SeaAnimalListModel *animals() { return &animals_; }
    const SeaAnimalListModel *animals() const { return &animals_; }
    int arenaWidth() const { return arenaWidth_; }
    int arenaHeight() const { return arenaHeight_; }
    // What the page frame's status strip shows: gameState, timeLeft,
    // timerPercent, score, combo, lives, nextTargetToken, typedFeedback,
    // missedCreatures, nextTargetWord.
    QVariantMap status() const;

    Q_INVOKABLE int wordPixelSize(const QString &word, bool wide) const
    {
        return underwaterWordPixelSize(int(word.size()), wide);
    }

    // "Start Sea Animal Typing" / "Play Again": a fresh game at the selected
    // difficulty; refused (false) when there is nothing to play with.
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
    Q_INVOKABLE bool handleKey(const QString &keyValue);

signals:
    void loadChanged();
    void difficultyChanged();
    void gameStateChanged();
    void statsChanged();
    void nextTargetChanged();
    void typedFeedbackChanged();
    void arenaSizeChanged();
    void statusChanged();

private:
    enum class State { Menu, Playing, Finished };
    struct Feedback {
        QString keyToken;
        QString mappedToken;
        bool matched = false;
    };

    void init();
    void setState(State s);
    void finish();
    void clockTick();
    void spawnAnimal();
    const ReadyWord &drawWord();
    void updateNextTarget();
    void setFeedback(const Feedback &f);
    void restartFeedbackClear();
    void loseHearts(int count);
    const UnderwaterDifficulty &currentDifficulty() const;
    double draw(); // the next random number, kept in [0, 1)

    std::unique_ptr<Scheduler> ownedScheduler_;
    std::unique_ptr<RandomSource> ownedRandom_;
    Scheduler *scheduler_;
    RandomSource *random_;
    AsyncDictionaryLoader loader_;

    bool loading_ = true;
    QString error_;
    std::vector<ReadyWord> pool_;

    QString difficulty_ = QStringLiteral("easy");
    State state_ = State::Menu;
    int timeLeft_ = kGameSeconds;
    int score_ = 0;
    int combo_ = 0;
    int bestCombo_ = 0;
    int lives_ = kHearts;
    int missed_ = 0;
    int mistakes_ = 0;
    QString nextToken_;
    QString nextWord_;
    int nextId_ = 0;
    Feedback feedback_;
    SeaAnimalListModel animals_;
    int animalIds_ = 0;
    bool bornYet_ = false;
    double lastBirthMs_ = 0;
    double lastFrameMs_ = 0;
    int arenaWidth_ = 1100;
    int arenaHeight_ = 320;

    Scheduler::TimerId clock_ = Scheduler::kNoTimer;
    Scheduler::TimerId feedbackClear_ = Scheduler::kNoTimer;
};

} // namespace tavimora
