#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"
#include "common/time_level.h"
#include "games/normal/normal_typing.h"
#include "games/normal/toast_list.h"
#include "keyboard/composition_guard.h"
#include "keyboard/key_press_recorder.h"
#include "keyboard/keyboard_scale.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavimora::games {

// The normal game's keyboard fits its area's width and height, 0.38 to 1.35.
KeyboardScaleRule normalGameKeyboardScaleRule();

// The normal typing game: 60-second rounds over five fixed texts, 10 points a
// finished text, and the typing panel of the text in play (see TypingPanel).
// The panel exists only while a round runs.
class NormalGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { Idle, Running, Finished };
    Q_ENUM(State)

private:
    // Round.
    Q_PROPERTY(State state READ state NOTIFY roundChanged FINAL)
    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY roundChanged FINAL)
    Q_PROPERTY(int score READ score NOTIFY roundChanged FINAL)
    Q_PROPERTY(int completed READ completed NOTIFY roundChanged FINAL)
    Q_PROPERTY(QString currentText READ currentText NOTIFY roundChanged FINAL)
    Q_PROPERTY(bool timeLow READ timeLow NOTIFY roundChanged FINAL)
    Q_PROPERTY(int timeBarPercent READ timeBarPercent NOTIFY roundChanged FINAL)
    Q_PROPERTY(TimeLevel::Level timeLevel READ timeLevel NOTIFY roundChanged FINAL)

    // Typing panel.
    Q_PROPERTY(bool panelActive READ panelActive NOTIFY roundChanged FINAL)
    Q_PROPERTY(int panelSerial READ panelSerial NOTIFY panelReplaced FINAL)
    Q_PROPERTY(QString typed READ typed NOTIFY panelChanged FINAL)
    Q_PROPERTY(bool wrongKey READ wrongKey NOTIFY panelChanged FINAL)
    Q_PROPERTY(bool textComplete READ textComplete NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString constructionUnit READ constructionUnit NOTIFY panelChanged FINAL)
    Q_PROPERTY(int constructionPieces READ constructionPieces NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString highlightedUnit READ highlightedUnit NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString targetHtml READ targetHtml NOTIFY panelChanged FINAL)
    Q_PROPERTY(int highlightBoxStart READ highlightBoxStart NOTIFY panelChanged FINAL)
    Q_PROPERTY(int highlightBoxLength READ highlightBoxLength NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString keyboardCurrentUnit READ keyboardCurrentUnit NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString keyboardCompositeUnit READ keyboardCompositeUnit NOTIFY panelChanged FINAL)
    Q_PROPERTY(int progress READ progress NOTIFY panelChanged FINAL)

    // Figures that also move with time.
    Q_PROPERTY(int wpm READ wpm NOTIFY statsChanged FINAL)
    Q_PROPERTY(int accuracy READ accuracy NOTIFY statsChanged FINAL)
    Q_PROPERTY(int errors READ errors NOTIFY statsChanged FINAL)

    // Layout.
    Q_PROPERTY(bool compactLayout READ compactLayout NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double keyboardScale READ keyboardScale NOTIFY layoutChanged FINAL)

    // Toasts, newest first: {id, message}.
    Q_PROPERTY(QVariantList toasts READ toasts NOTIFY toastsChanged FINAL)

public:
    static constexpr int kRoundSeconds = 60;
    static constexpr int kTickMs = 1000;
    static constexpr int kPointsPerText = 10;
    static constexpr int kLowTimeSeconds = 10;
    static constexpr double kCompactWindowHeight = 1080;

    // With the program's own clock and random source.
    explicit NormalGame(QObject *parent = nullptr);
    // With injected ones, which must outlive the game.
    NormalGame(Scheduler &scheduler, RandomSource &random, QObject *parent = nullptr);
    ~NormalGame() override;

    State state() const { return state_; }
    int timeLeft() const { return timeLeft_; }
    int score() const { return score_; }
    int completed() const { return completed_; }
    QString currentText() const { return currentText_; }
    int currentTextIndex() const { return textIndex_; }
    // The time chip turns red in the last seconds of a running round.
    bool timeLow() const { return state_ == State::Running && timeLeft_ <= kLowTimeSeconds; }
    int timeBarPercent() const;
    TimeLevel::Level timeLevel() const { return TimeLevel::forPercent(timeBarPercent()); }

    bool panelActive() const { return panel_.has_value(); }
    const TypingPanel *panel() const { return panel_ ? &*panel_ : nullptr; }
    int panelSerial() const { return panelSerial_; }
    QString typed() const;
    bool wrongKey() const;
    bool textComplete() const;
    QString constructionUnit() const;
    int constructionPieces() const;
    QString highlightedUnit() const;
    QString targetHtml() const { return targetHtml_; }
    // The highlighted stretch as drawn (code points of the target line), for
    // the box under it; -1 when nothing is highlighted.
    int highlightBoxStart() const { return highlightBoxStart_; }
    int highlightBoxLength() const { return highlightBoxLength_; }
    QString keyboardCurrentUnit() const { return pointer_.currentUnit; }
    QString keyboardCompositeUnit() const { return pointer_.compositeUnit; }
    int progress() const;

    int wpm() const;
    int accuracy() const;
    int errors() const;

    bool compactLayout() const { return compact_; }
    double keyboardScale() const { return keyboardScale_; }

    QVariantList toasts() const;
    const ToastList &toastList() const { return toasts_; }

    CompositionGuard *compositionGuard() { return &guard_; }
    // Where the judged key presses go (the program's sink by default).
    void setKeyPressSink(KeyPressSink *sink) { keys_.setSink(sink); }

    // The action button, in every state: a new round (a running one restarts).
    Q_INVOKABLE void startRound();
    // A key press of the window; true when consumed.
    Q_INVOKABLE bool handleKey(const QString &keyValue);
    // The input box's content after its own editing.
    Q_INVOKABLE void editInput(const QString &content);
    // Writes the typed text to the system clipboard.
    Q_INVOKABLE void copyTyped();
    Q_INVOKABLE void clearTyped();

    // Sizes the keyboard to its area; a size of 0 leaves it as it is.
    Q_INVOKABLE void setKeyboardArea(double width, double height);
    Q_INVOKABLE void setWindowInnerHeight(double height);

    Q_INVOKABLE void closeToast(int id);
    Q_INVOKABLE void setToastHovered(int id, bool hovered);
    Q_INVOKABLE void setWindowActive(bool active);

signals:
    void roundChanged();
    void panelReplaced();
    void panelChanged();
    void statsChanged();
    void layoutChanged();
    void toastsChanged();
    // Once for every round that runs out its 60 seconds, never for one
    // restarted or left mid-way: see finishedRound() for the keys.
    void roundFinished(const QVariantMap &round);

private:
    NormalGame(std::unique_ptr<Scheduler> ownScheduler, std::unique_ptr<RandomSource> ownRandom,
               QObject *parent);
    int drawTextIndex();
    void freshPanel();
    void tick();
    void panelMoved(); // after any change of the panel's state
    void checkCompletion();
    void applyKeyboardScale();

    // Declared first so that they are destroyed last, after everything that
    // holds timers on them.
    std::unique_ptr<Scheduler> ownScheduler_;
    std::unique_ptr<RandomSource> ownRandom_;
    Scheduler &scheduler_;
    RandomSource &random_;

    CompositionGuard guard_;
    // Counted per round: the round's end is one batch.
    KeyPressRecorder keys_;
    State state_ = State::Idle;
    int timeLeft_ = kRoundSeconds;
    int score_ = 0;
    int completed_ = 0;
    int textIndex_ = -1;
    QString currentText_;
    Scheduler::TimerId clock_ = Scheduler::kNoTimer;
    qint64 startedMs_ = 0;

    std::optional<TypingPanel> panel_;
    int panelSerial_ = 0;
    QString targetHtml_;
    int highlightBoxStart_ = -1;
    int highlightBoxLength_ = 0;
    KeyboardPointer pointer_;

    bool compact_ = true;
    double keyboardScale_ = 1.0;
    double areaWidth_ = 0;
    double areaHeight_ = 0;

    ToastList toasts_;
};

} // namespace tavimora::games
