/*
 * Runs the typing of one card at a time, its text being either a built-in lesson exercise or a
 * free text handed in. Each way of choosing a text updates the selection first and then goes
 * through startCard(), which resets all per-card state. Key presses enter at handleKey(), where
 * the judged step is recorded and then applied to typed_, and the key that completes the target
 * leads to finish(). The signals for typed text, next unit and progress are sent together from
 * typedMoved(). The keyboard scale depends on the target's length as well as the window, so it is
 * worked out again for a new card and on a resize.
 */
#include "practice/lesson_session.h"

#include "common/time_sources.h"
#include "keyboard/key_map.h"
#include "keyboard/on_screen_keyboard_layout.h"
#include "keyboard/text_units.h"
#include "practice/lesson_texts.h"
#include "practice/target_typing.h"
#include "progress/progress_records.h"

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

// Counts UTF-16 code units, not graphemes, and stops at the first difference, so anything typed
// after a mismatch adds no progress.
int correctPrefixLength(const QString &typed, const QString &target)
{
    const qsizetype n = std::min(typed.size(), target.size());
    qsizetype i = 0;
    while (i < n && typed.at(i) == target.at(i))
        ++i;
    return int(i);
}

// Rounded to the nearest whole percent, halves up, in integers so that 1 of 200
// is exactly 0.5 and shows 1 %.
int percentOf(int part, int whole)
{
    // Adding whole to the doubled numerator is the added half: 2 of 3 gives (400 + 3) / 6 = 67. An
    // empty text counts as 0 %, which also avoids dividing by zero.
    return whole == 0 ? 0 : (200 * part + whole) / (2 * whole);
}

} // namespace

LessonSession::LessonSession(QObject *parent)
    : LessonSession(TimeSources::makeScheduler(), parent)
{
}

LessonSession::LessonSession(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , scheduler_(scheduler)
{
    startCard();
}

LessonSession::LessonSession(Scheduler &scheduler, KeyPressSink *keySink, QObject *parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , keys_(keySink)
{
    startCard();
}

// The reference is taken from the member because the parameter has been moved from. ownScheduler_
// must therefore be initialized before scheduler_, and the pointer passed in must not be null.
LessonSession::LessonSession(std::unique_ptr<Scheduler> ownScheduler, QObject *parent)
    : QObject(parent)
    , ownScheduler_(std::move(ownScheduler))
    , scheduler_(*ownScheduler_)
{
    startCard();
}

LessonSession::~LessonSession() = default;

QStringList LessonSession::levelLabels() const
{
    QStringList labels;
    for (const LessonLevel &l : lessonLevels())
        labels << l.label.toString();
    return labels;
}

QString LessonSession::levelKey() const
{
    return lessonLevels()[level_].key.toString();
}

QStringList LessonSession::exerciseLabels() const
{
    QStringList labels;
    for (int i = 1; i <= kExercisesPerLevel; ++i)
        labels << QStringLiteral("Exercise %1").arg(i);
    return labels;
}

bool LessonSession::hasGoOn() const
{
    // A free text has no successor, and neither does the last exercise of a level: going on never
    // crosses into the next level.
    return !freeText_ && exercise_ + 1 < kExercisesPerLevel;
}

QString LessonSession::placeDescription() const
{
    return describeTypingPlace(target_, typed_, nextUnit());
}

QString LessonSession::nextUnit() const
{
    return complete_ ? QString() : nextExpectedUnit(target_, typed_).value_or(QString());
}

int LessonSession::keyboardHeight() const
{
    // Float error must not push an exact whole number of pixels up by one.
    return int(std::ceil(kKeyboardBoxHeight * scale_ - 1e-9));
}

void LessonSession::selectLevel(int index)
{
    if (index < 0 || index >= int(lessonLevels().size()))
        return;
    freeText_ = false;
    // What moved is noted before the fields are overwritten, and both fields are set before the
    // first signal, so a listener never sees the new level with the old exercise. Choosing the
    // current level again still counts as an attempt and restarts at its first exercise.
    const bool levelMoved = level_ != index;
    const bool exerciseMoved = exercise_ != 0;
    level_ = index;
    exercise_ = 0;
    ++attempt_;
    if (levelMoved)
        emit levelChanged();
    if (exerciseMoved)
        emit exerciseChanged();
    emit attemptChanged();
    startCard();
}

void LessonSession::selectExercise(int index)
{
    if (index < 0 || index >= kExercisesPerLevel)
        return;
    freeText_ = false;
    const bool moved = exercise_ != index;
    exercise_ = index;
    ++attempt_;
    if (moved)
        emit exerciseChanged();
    emit attemptChanged();
    startCard();
}

void LessonSession::retry()
{
    ++attempt_;
    emit attemptChanged();
    startCard();
}

void LessonSession::startText(const QString &text)
{
    // level_ and exercise_ are left alone, so retry() repeats the free text while the lesson place
    // is kept for later.
    const bool wasFree = freeText_;
    freeText_ = true;
    freeTarget_ = text;
    ++attempt_;
    if (!wasFree)
        emit exerciseChanged(); // hasGoOn
    emit attemptChanged();
    startCard();
}

QString LessonSession::cardText() const
{
    return freeText_ ? freeTarget_ : lessonLevels()[level_].texts[exercise_].toString();
}

void LessonSession::goOn()
{
    if (!hasGoOn())
        return;
    // Unlike the other ways of starting a card, this does not raise attempt_.
    ++exercise_;
    emit exerciseChanged();
    startCard();
}

void LessonSession::startCard()
{
    // Presses on the card being left are kept, typed to its end or not.
    keys_.flush();
    keys_.startText();
    const QString target = cardText();
    // freeText shares the signal, and may change on an unchanged text.
    const bool targetMoved = target != target_ || freeText_ != cardIsFree_;
    // The target is replaced before typed_ is cleared, because typedMoved() measures progress
    // against target_.
    target_ = target;
    cardIsFree_ = freeText_;
    if (targetMoved)
        emit targetChanged();

    // A card is a new thing: a composition begun on the old one is not carried over.
    guard_.setActive(false);
    const bool wasComplete = complete_;
    if (!typed_.isEmpty()) {
        typed_.clear();
        typedMoved();
    }
    // Reserving has to follow the clear, which gives up the string's buffer.
    typed_.reserve(target_.size());
    setWrongKey(false);
    // -1 marks that no key has been accepted on this card yet.
    firstKeyMs_ = -1;
    wrongKeys_ = 0;
    if (wasComplete) {
        complete_ = false;
        emit completeChanged();
    }
    // After a finished card, typedMoved() above announced the next unit while complete_ was still
    // true and nextUnit() still empty. It is announced again now that the new card's first unit
    // can be read.
    if (targetMoved || wasComplete)
        emit nextUnitChanged();

    // A new text may allow or forbid the bigger keyboard: the scale follows at once.
    if (const std::optional<double> candidate = scaleCandidate(); candidate && *candidate != scale_) {
        // The candidate is taken as it is here, without the settleKeyboardScale() step that a
        // resize goes through.
        scale_ = *candidate;
        emit keyboardScaleChanged();
    }
}

void LessonSession::setTyped(const QString &typed)
{
    if (typed == typed_)
        return;
    typed_ = typed;
    typedMoved();
}

void LessonSession::typedMoved()
{
    emit typedChanged();
    emit nextUnitChanged();
    const int progress = percentOf(correctPrefixLength(typed_, target_), int(target_.size()));
    // On a long text many keys leave the whole percent unchanged: 1 of 300 is still 0 %, and 2 of
    // 300 gives 1 %.
    if (progress != progress_) {
        progress_ = progress;
        emit progressPercentChanged();
    }
}

void LessonSession::setWrongKey(bool wrong)
{
    if (wrong == wrongKey_)
        return;
    wrongKey_ = wrong;
    emit wrongKeyChanged();
    // Sent only on entering the state. A second wrong key in a row returns early above, though
    // handleKey() still counts it.
    if (wrong)
        emit wrongKeyEntered();
}

bool LessonSession::handleKey(const QString &keyValue)
{
    // During a composition the press is left unconsumed and is neither judged nor recorded.
    if (guard_.isActive())
        return false;
    const TargetKeyStep step = judgeTargetKey(keyValue, target_, typed_, complete_);
    // The press is recorded under the unit that was expected, not the one typed. This must happen
    // before typed_ grows, or the lookup would find the following unit. Erasing and going on are
    // not recorded.
    if (step.kind == TargetKeyStep::Kind::Wrong || step.kind == TargetKeyStep::Kind::Accept)
        keys_.press(nextExpectedUnit(target_, typed_).value_or(QString()),
                    step.kind == TargetKeyStep::Kind::Accept, scheduler_.nowMs());
    switch (step.kind) {
    case TargetKeyStep::Kind::NotMine: return false;
    // The press is consumed even when there is no further exercise and goOn() does nothing.
    case TargetKeyStep::Kind::GoOn: goOn(); return true;
    case TargetKeyStep::Kind::Erase:
        // Takes back a whole grapheme, which may be several accepted units. The count of wrong
        // keys is not reduced.
        setTyped(eraseLastGrapheme(typed_));
        setWrongKey(false);
        return true;
    case TargetKeyStep::Kind::Wrong:
        ++wrongKeys_;
        setWrongKey(true);
        return true;
    case TargetKeyStep::Kind::Accept: break;
    }
    // Time runs from the first accepted key, so a pause or wrong keys before it do not lengthen
    // the result.
    if (firstKeyMs_ < 0)
        firstKeyMs_ = scheduler_.nowMs();
    typed_ += step.unit; // in place: the card reserved room for the whole target
    typedMoved();
    setWrongKey(false);
    // complete_ is set before the signals so that listeners read an empty next unit, and finish()
    // comes last so that the card already reads as complete when the result goes out.
    if (typed_ == target_) {
        complete_ = true;
        emit completeChanged();
        emit nextUnitChanged();
        finish();
    }
    return true;
}

void LessonSession::finish()
{
    keys_.flush();
    // A free text has no level or exercise to file a result under, so only its end is announced.
    if (freeText_) {
        emit textFinished();
        return;
    }
    // The same figures, worked the same way, as every other result the
    // learner sees, so a lesson's WPM and a game's can be compared.
    const progress::LessonResult r =
        progress::lessonResult(level_, exercise_, scheduler_.nowMs() - firstKeyMs_,
                               int(splitGraphemes(target_).size()), wrongKeys_);
    emit exerciseFinished({{QStringLiteral("level"), r.level},
                           {QStringLiteral("exercise"), r.exercise},
                           {QStringLiteral("elapsedMs"), r.elapsedMs},
                           {QStringLiteral("graphemes"), r.graphemes},
                           {QStringLiteral("wrongKeys"), r.wrongKeys},
                           {QStringLiteral("wpm"), r.wpm},
                           {QStringLiteral("accuracy"), r.accuracy}});
}

KeyboardScaleRule lessonKeyboardScaleRule(double windowInnerHeight, qsizetype targetLength)
{
    // Both conditions are needed for the larger upper bound: a window of exactly 1050 px, or a
    // target longer than kLongTargetLength, stays at 1.1.
    const bool roomForMore = windowInnerHeight > 1050 && targetLength <= LessonSession::kLongTargetLength;
    return {0.46, roomForMore ? 1.35 : 1.1, 2, -1};
}

std::optional<double> LessonSession::scaleCandidate() const
{
    return keyboardScaleCandidate(lessonKeyboardScaleRule(windowHeight_, target_.size()), regionWidth_, 0);
}

void LessonSession::updateKeyboardScale(double regionWidth, double windowHeight)
{
    // The height is stored even when the width is unusable, so the next scale calculation uses it
    // with the last good width.
    windowHeight_ = windowHeight;
    if (regionWidth <= 0)
        return;
    regionWidth_ = regionWidth;
    // Without a candidate the current scale stays. Otherwise settleKeyboardScale() gets both the
    // current and the proposed scale, and a signal goes out only if its answer differs from the
    // current one.
    if (const std::optional<double> candidate = scaleCandidate()) {
        const double next = settleKeyboardScale(scale_, *candidate);
        if (next != scale_) {
            scale_ = next;
            emit keyboardScaleChanged();
        }
    }
}

} // namespace tavimora
