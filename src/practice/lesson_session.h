#pragma once

#include "common/scheduler.h"
#include "keyboard/composition_guard.h"
#include "keyboard/key_press_recorder.h"
#include "keyboard/keyboard_scale.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavimora {

// The lesson screen's keyboard: scaled by the card column's width between 0.46 and
// 1.1, or up to 1.35 on a window taller than 1050 px for a text of at most
// LessonSession::kLongTargetLength code points.
KeyboardScaleRule lessonKeyboardScaleRule(double windowInnerHeight, qsizetype targetLength);

// The lesson screen: which of the sixteen texts is selected, and the exercise
// card on it: what has been typed, whether the last key was wrong, whether the
// text is done, and how large the on-screen keyboard is drawn.
//
// Typed text only ever grows by units the target continues with, so it is
// always a prefix of the target and every typed cell is correct.
class LessonSession : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QStringList levelLabels READ levelLabels CONSTANT FINAL)
    Q_PROPERTY(int levelIndex READ levelIndex NOTIFY levelChanged FINAL)
    Q_PROPERTY(QString levelKey READ levelKey NOTIFY levelChanged FINAL)
    Q_PROPERTY(QStringList exerciseLabels READ exerciseLabels CONSTANT FINAL)
    Q_PROPERTY(int exerciseIndex READ exerciseIndex NOTIFY exerciseChanged FINAL)
    Q_PROPERTY(bool hasGoOn READ hasGoOn NOTIFY exerciseChanged FINAL)
    Q_PROPERTY(int attempt READ attempt NOTIFY attemptChanged FINAL)
    // True while the card holds a text given by startText() rather than one
    // of the sixteen lessons.
    Q_PROPERTY(bool freeText READ freeText NOTIFY targetChanged FINAL)

    Q_PROPERTY(QString target READ target NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool longTarget READ longTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString typed READ typed NOTIFY typedChanged FINAL)
    Q_PROPERTY(int typedLength READ typedLength NOTIFY typedChanged FINAL)
    Q_PROPERTY(QString nextUnit READ nextUnit NOTIFY nextUnitChanged FINAL)
    // "typed 3 of 12, next: ဂ": the card's place in words, for a screen reader.
    Q_PROPERTY(QString placeDescription READ placeDescription NOTIFY nextUnitChanged FINAL)
    Q_PROPERTY(bool wrongKey READ wrongKey NOTIFY wrongKeyChanged FINAL)
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged FINAL)
    Q_PROPERTY(int progressPercent READ progressPercent NOTIFY progressPercentChanged FINAL)

    Q_PROPERTY(double keyboardScale READ keyboardScale NOTIFY keyboardScaleChanged FINAL)
    Q_PROPERTY(int keyboardHeight READ keyboardHeight NOTIFY keyboardScaleChanged FINAL)

public:
    // Texts longer than this get a smaller text area and a smaller keyboard.
    static constexpr int kLongTargetLength = 180;

    // With the program's own clock.
    explicit LessonSession(QObject *parent = nullptr);
    // With an injected one, which must outlive the session. Key presses go to
    // `keySink` when one is given, else to the program's sink.
    explicit LessonSession(Scheduler &scheduler, QObject *parent = nullptr);
    LessonSession(Scheduler &scheduler, KeyPressSink *keySink, QObject *parent = nullptr);
    ~LessonSession() override;

    QStringList levelLabels() const;
    int levelIndex() const { return level_; }
    QString levelKey() const;
    QStringList exerciseLabels() const;
    int exerciseIndex() const { return exercise_; }
    // Whether Enter or Escape on a finished text opens another exercise: not
    // on the last of a level, which never wraps to the next level.
    bool hasGoOn() const;
    // Bumped by every selection and Retry, so a fresh card starts even when the
    // text stays the same.
    int attempt() const { return attempt_; }

    QString target() const { return target_; }
    bool longTarget() const { return target_.size() > kLongTargetLength; }
    QString typed() const { return typed_; }
    int typedLength() const { return int(typed_.size()); }
    // The unit the on-screen keyboard lights; empty once the text is done.
    QString nextUnit() const;
    QString placeDescription() const;
    bool wrongKey() const { return wrongKey_; }
    bool complete() const { return complete_; }
    int progressPercent() const { return progress_; }
    // Wrong keys pressed on this card so far.
    int wrongKeys() const { return wrongKeys_; }

    double keyboardScale() const { return scale_; }
    // The keyboard region's height: the 296 px keyboard box scaled, whole pixels.
    int keyboardHeight() const;

    // Selecting starts a fresh card even on the same choice. Out-of-range
    // indexes are ignored.
    Q_INVOKABLE void selectLevel(int index);
    Q_INVOKABLE void selectExercise(int index);
    Q_INVOKABLE void retry();
    // A fresh card on a text of the caller's, judged exactly as a lesson is.
    // Retry starts it again; choosing a level or an exercise goes back to the
    // lessons. A finished free text is no lesson result: it reports
    // textFinished, not exerciseFinished, and Enter opens nothing.
    Q_INVOKABLE void startText(const QString &text);
    bool freeText() const { return cardIsFree_; }
    // Hands the card's key presses so far to the store now rather than when
    // the card ends.
    void flushKeyPresses() { keys_.flush(); }

    // One key press from the window; true when the press is consumed.
    Q_INVOKABLE bool handleKey(const QString &keyValue);

    // Called when the keyboard region or the window changes size.
    Q_INVOKABLE void updateKeyboardScale(double regionWidth, double windowHeight);

    CompositionGuard *compositionGuard() { return &guard_; }

signals:
    void levelChanged();
    void exerciseChanged();
    void attemptChanged();
    void targetChanged();
    void typedChanged();
    void nextUnitChanged();
    void wrongKeyChanged();
    void completeChanged();
    void progressPercentChanged();
    void keyboardScaleChanged();
    // Entering the wrong-key state (not staying in it): the card shakes once.
    void wrongKeyEntered();
    // A card typed to its end. `result` holds level, exercise, elapsedMs (from
    // the first accepted key), graphemes, wrongKeys, wpm and accuracy: the
    // figures the learner is shown, in the form a lesson result is recorded.
    void exerciseFinished(const QVariantMap &result);
    // A free text typed to its end.
    void textFinished();

private:
    LessonSession(std::unique_ptr<Scheduler> ownScheduler, QObject *parent);
    QString cardText() const;
    void startCard();
    void finish();
    void goOn();
    void setTyped(const QString &typed);
    void typedMoved();
    void setWrongKey(bool wrong);
    std::optional<double> scaleCandidate() const;

    std::unique_ptr<Scheduler> ownScheduler_;
    Scheduler &scheduler_;

    CompositionGuard guard_;
    KeyPressRecorder keys_;
    bool freeText_ = false;
    bool cardIsFree_ = false; // what the shown card was started as
    QString freeTarget_;
    int level_ = 0;
    int exercise_ = 0;
    int attempt_ = 0;

    QString target_;
    QString typed_;
    bool wrongKey_ = false;
    bool complete_ = false;
    int progress_ = 0;
    qint64 firstKeyMs_ = -1; // -1 until the card's first accepted key
    int wrongKeys_ = 0;

    double scale_ = 1.0;
    double regionWidth_ = 0;
    double windowHeight_ = 0;
};

} // namespace tavimora
