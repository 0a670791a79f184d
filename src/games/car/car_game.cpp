/*
 * Runs a typing race against a computer car, from the menu through a countdown and the race to the
 * result. One scheduler drives the countdown, the race clock, the opponent's steps and the end of
 * the key flash, while handleKey() brings in the player's presses. Key presses and opponent ticks
 * both change a car's progress and then call checkFinish(); the clock calls finish() directly when
 * time is up. finish() acts only while playing, so a race is reported once whichever of them ends
 * it. The setters emit only on a real change, which keeps the view's updates few.
 */
#include "games/car/car_game.h"

#include "common/time_sources.h"
#include "common/random_source.h"
#include "games/finished_round.h"
#include "keyboard/key_map.h"
#include "keyboard/text_units.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

// These arrive as key names, not characters. Without this test, pressing Shift for a capital would
// count as a wrong key.
bool isIgnoredKey(const QString &key)
{
    return key == QLatin1String("Shift") || key == QLatin1String("Control") || key == QLatin1String("Alt")
        || key == QLatin1String("Meta") || key == QLatin1String("Tab");
}

// Halves upwards, as the figures on screen are rounded.
int roundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

// Stops a penalty from pushing a car behind the start and a last step from passing the line. A car
// that arrives therefore stands at exactly kFinish.
double clampProgress(double v)
{
    return std::min(CarGame::kFinish, std::max(0.0, v));
}

} // namespace

// Expects progress already clamped to kFinish. During a race checkFinish() follows each move, so
// the first car at the line decides it; the comparisons after the first two cases serve races that
// the clock ended, where a tie counts as a victory.
RaceOutcome raceOutcome(double p, double a)
{
    const double finish = CarGame::kFinish;
    RaceOutcome out;
    out.victory = p >= a;
    if (p >= finish && a < finish)
        out.line = QStringLiteral("You crossed the finish line!");
    else if (a >= finish && p < finish)
        out.line = QStringLiteral("AI won this round!");
    else if (p == a)
        out.line = QStringLiteral("Photo finish - it's a tie!");
    else if (p > a)
        out.line = QStringLiteral("You won the race!");
    else
        out.line = QStringLiteral("AI won this round!");
    return out;
}

int timeBarPercent(int timeLeft, int timeLimit)
{
    if (timeLimit <= 0)
        return 0;
    // In integers, so that a limit's exact halves round up without float error.
    return (200 * timeLeft + timeLimit) / (2 * timeLimit);
}

// Members are initialised in the order of their declaration, so the owning pointers have to be
// declared before the references that are bound to what they own.
CarGame::CarGame(QObject *parent)
    : QObject(parent)
    , ownScheduler_(TimeSources::makeScheduler())
    , ownRandom_(TimeSources::makeRandom())
    , scheduler_(*ownScheduler_)
    , random_(*ownRandom_)
{
}

// The owning pointers stay null here. Both objects must outlive the game, since even the
// destructor cancels timers through scheduler_.
CarGame::CarGame(Scheduler &scheduler, RandomSource &random, QObject *parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , random_(random)
{
}

CarGame::~CarGame()
{
    // An injected scheduler lives on; it must not call into a dead game.
    stopRaceTimers();
    cancelTimer(countdownTimer_);
    cancelTimer(flashTimer_);
}

// An entry's position in the list is the index that selectDifficulty() takes.
QVariantList CarGame::difficulties() const
{
    QVariantList list;
    for (const RaceDifficulty &d : raceDifficulties()) {
        list.append(QVariantMap{
            {QStringLiteral("key"), d.key},
            {QStringLiteral("label"), d.label},
            {QStringLiteral("emoji"), d.emoji},
            {QStringLiteral("description"), d.description},
            {QStringLiteral("color"), d.color},
            {QStringLiteral("timeLimit"), d.timeLimit},
            {QStringLiteral("aiLabel"), aiSpeedLabel(d.aiSpeed)},
            {QStringLiteral("penaltyLabel"), penaltyLabel(d.wrongPenalty)},
        });
    }
    return list;
}

const RaceDifficulty &CarGame::difficulty() const
{
    return raceDifficulties()[std::size_t(difficulty_)];
}

QString CarGame::aiLabel() const
{
    return aiSpeedLabel(difficulty().aiSpeed);
}

QString CarGame::penaltyLabelText() const
{
    return penaltyLabel(difficulty().wrongPenalty);
}

// Speaks for the whole pool of the chosen difficulty, not for the current target: one text that no
// single key yields is enough.
bool CarGame::keyByKeyPool() const
{
    const QStringList &pool = difficulty().words;
    return std::any_of(pool.begin(), pool.end(), [](const QString &t) { return !isSingleKeyTarget(t); });
}

int CarGame::timeBarPercentValue() const
{
    return timeBarPercent(timeLeft_, timeLimit());
}

bool CarGame::victory() const
{
    return raceOutcome(player_, ai_).victory;
}

QString CarGame::resultLine() const
{
    return raceOutcome(player_, ai_).line;
}

int CarGame::playerPercent() const
{
    return roundHalfUp(player_);
}

int CarGame::aiPercent() const
{
    return roundHalfUp(ai_);
}

void CarGame::selectDifficulty(int index)
{
    // Accepting a choice only in the menu keeps the difficulty fixed from the countdown to the
    // result, so finish() reports the one that was raced. The range test matters because
    // difficulty() indexes the table with this value unchecked.
    if (state_ != State::Menu || index < 0 || index >= kRaceDifficultyCount || index == difficulty_)
        return;
    difficulty_ = index;
    emit difficultyChanged();
    emit timeLeftChanged(); // the time bar is measured against the limit
}

void CarGame::startRace()
{
    if (state_ != State::Menu && state_ != State::Finished)
        return;
    setPlayer(0);
    setAi(0);
    setScore(0);
    setStreak(0);
    setBestStreak(0);
    setErrors(0);
    setCorrectKeys(0);
    setTarget(QString());
    setTyped(QString());
    // A flash left from the last race's final key would otherwise have its timer running on into
    // the new race.
    cancelTimer(flashTimer_);
    setFlash(Flash::NoFlash);
    setCount(kCountdownStart);
    setState(State::Countdown);
    countdownStep();
}

// Only the state changes; the last race's figures stay until startRace() resets them.
void CarGame::changeDifficulty()
{
    if (state_ != State::Finished)
        return;
    setState(State::Menu);
}

// Calls itself again through a one-shot timer. From a count of N the race begins after N steps,
// with no extra wait at zero.
void CarGame::countdownStep()
{
    countdownTimer_ = Scheduler::kNoTimer;
    if (state_ != State::Countdown)
        return;
    if (count_ <= 0) {
        beginPlaying();
        return;
    }
    countdownTimer_ = scheduler_.startOnce(kCountdownStepMs, [this] {
        countdownTimer_ = Scheduler::kNoTimer;
        setCount(count_ - 1);
        countdownStep();
    });
}

void CarGame::beginPlaying()
{
    // Time and target are set before the state changes, so whoever reacts to Playing finds both
    // ready. The empty previous text lets the first draw take any text of the pool.
    setTimeLeft(timeLimit());
    setTarget(drawTarget(difficulty().words, QString(), random_));
    setState(State::Playing);
    startedMs_ = scheduler_.nowMs();
    clockTimer_ = scheduler_.startRepeating(kClockMs, [this] { clockTick(); });
    aiTimer_ = scheduler_.startRepeating(kAiTickMs, [this] { aiTick(); });
}

void CarGame::clockTick()
{
    if (state_ != State::Playing)
        return;
    // The tick that would reach zero also ends the race, so a limit of 75 ends on the 75th tick
    // and not one later.
    if (timeLeft_ <= 1) {
        setTimeLeft(0);
        finish();
        return;
    }
    setTimeLeft(timeLeft_ - 1);
}

void CarGame::aiTick()
{
    if (state_ != State::Playing)
        return;
    const RaceDifficulty &d = difficulty();
    // On easy a draw of 0.5 adds 0.45 + 0.5 × 0.22 = 0.56.
    setAi(clampProgress(ai_ + d.aiSpeed + random_.next() * d.aiVariance));
    checkFinish();
}

void CarGame::checkFinish()
{
    if (state_ == State::Playing && (player_ >= kFinish || ai_ >= kFinish))
        finish();
}

void CarGame::finish()
{
    if (state_ != State::Playing)
        return;
    // The timers stop and the state changes before the signal goes out, so a listener sees a
    // finished race and may start the next one at once.
    stopRaceTimers();
    setState(State::Finished);
    // The card calls a tie a victory; the record keeps it apart.
    const QString outcome = player_ == ai_ ? QStringLiteral("tie")
                            : victory()    ? QStringLiteral("victory")
                                           : QStringLiteral("defeat");
    emit roundFinished(finishedRound(QStringLiteral("race"), difficultyKey(), score_,
                                     scheduler_.nowMs() - startedMs_,
                                     {{QStringLiteral("score"), score_},
                                      {QStringLiteral("bestStreak"), bestStreak_},
                                      {QStringLiteral("correctKeys"), correctKeys_},
                                      {QStringLiteral("errors"), errors_},
                                      {QStringLiteral("playerPercent"), playerPercent()},
                                      {QStringLiteral("aiPercent"), aiPercent()}},
                                     outcome));
}

void CarGame::stopRaceTimers()
{
    cancelTimer(clockTimer_);
    cancelTimer(aiTimer_);
}

// Takes the id by reference and resets it, so cancelling twice does nothing and a spent id is not
// used again.
void CarGame::cancelTimer(Scheduler::TimerId &id)
{
    if (id != Scheduler::kNoTimer)
        scheduler_.cancel(id);
    id = Scheduler::kNoTimer;
}

bool CarGame::handleKey(const QString &keyValue)
{
    if (state_ != State::Playing || isIgnoredKey(keyValue))
        return false;

    if (keyValue == QLatin1String("Escape")) {
        // A free skip: no penalty, and the streak carries on.
        nextTarget();
        setFlash(Flash::NoFlash);
        return true;
    }

    const QString unit = mapKey(keyValue);
    // The complete letter is tested first. For a target of two characters that no single key
    // yields, the first press fails this test and is kept in typed_ by the next branch; the second
    // press then completes it here.
    if (typed_ + unit == target_) {
        correctKey();
    } else if (!isSingleKeyTarget(target_) && prefixAccepts(target_, typed_, unit)) {
        // Part of a stacked letter: kept, but the car waits for the whole letter.
        setTyped(typed_ + unit);
        cancelTimer(flashTimer_);
        setFlash(Flash::NoFlash);
    } else {
        wrongKey();
    }
    return true;
}

void CarGame::correctKey()
{
    const RaceDifficulty &d = difficulty();
    const int s = streak_;
    // Integer division gives one bonus step for each kStreakBonusFrom keys of the streak before
    // this one, three at most. A bonus of 2 on beginner moves the car 10 + 2 = 12 and scores 10 +
    // 4 = 14.
    const int bonus = std::min(3, s / kStreakBonusFrom);
    setPlayer(clampProgress(player_ + d.playerGain + bonus));
    setScore(score_ + 10 + 2 * bonus);
    setStreak(s + 1);
    setBestStreak(std::max(bestStreak_, s + 1));
    setCorrectKeys(correctKeys_ + 1);
    setFlash(Flash::Correct);
    restartFlashTimer();
    // Must come after the counters above, because finish() puts them into the round's report.
    checkFinish();
    // A finished race shows no prompt, so it needs no next target.
    if (state_ == State::Playing)
        nextTarget();
    else
        setTyped(QString());
}

// The target stays the same, but the part of a stacked letter typed so far is lost and must be
// typed again. On beginner the penalty is 0, so only the streak suffers.
void CarGame::wrongKey()
{
    setPlayer(clampProgress(player_ - difficulty().wrongPenalty));
    setErrors(errors_ + 1);
    setStreak(0);
    setTyped(QString());
    setFlash(Flash::Wrong);
    restartFlashTimer();
    emit wrongKeyPressed();
    checkFinish();
}

void CarGame::restartFlashTimer()
{
    // Without this, the timer of the previous key would end the new flash early.
    cancelTimer(flashTimer_);
    flashTimer_ = scheduler_.startOnce(kFlashMs, [this] {
        flashTimer_ = Scheduler::kNoTimer;
        setFlash(Flash::NoFlash);
    });
}

void CarGame::nextTarget()
{
    // Cleared before the target changes, so the new target is not announced while the old one's
    // typed part still stands.
    setTyped(QString());
    setTarget(drawTarget(difficulty().words, target_, random_));
}

// An empty pool gives an empty text and a pool of one repeats its text. Larger pools redraw until
// the text differs from the previous one, so that each advance shows a visible change.
QString CarGame::drawTarget(const QStringList &pool, const QString &previous, RandomSource &random)
{
    if (pool.size() <= 1)
        return pool.value(0);
    const int n = int(pool.size());
    for (;;) {
        // min(): a draw is below 1, but a careless source must not index past the end.
        const int i = std::min(n - 1, int(random.next() * n));
        if (pool.at(i) != previous)
            return pool.at(i);
    }
}

void CarGame::setState(State state)
{
    if (state == state_)
        return;
    // Stored before the signal, here and in the setters below, so that a slot reading the property
    // gets the new value.
    state_ = state;
    emit stateChanged();
}

void CarGame::setCount(int count)
{
    if (count == count_)
        return;
    count_ = count;
    emit countChanged();
}

void CarGame::setTimeLeft(int seconds)
{
    if (seconds == timeLeft_)
        return;
    timeLeft_ = seconds;
    emit timeLeftChanged();
}

void CarGame::setTarget(const QString &target)
{
    if (target == target_)
        return;
    target_ = target;
    emit targetChanged();
}

void CarGame::setTyped(const QString &typed)
{
    if (typed == typed_)
        return;
    typed_ = typed;
    emit typedChanged();
}

void CarGame::setPlayer(double progress)
{
    if (progress == player_)
        return;
    player_ = progress;
    emit playerProgressChanged();
    // victory() and resultLine() are worked out from both cars' progress on each call, so a move
    // of either car may change them.
    emit resultChanged();
}

void CarGame::setAi(double progress)
{
    if (progress == ai_)
        return;
    ai_ = progress;
    emit aiProgressChanged();
    emit resultChanged();
}

void CarGame::setScore(int score)
{
    if (score == score_)
        return;
    score_ = score;
    emit scoreChanged();
}

void CarGame::setStreak(int streak)
{
    if (streak == streak_)
        return;
    streak_ = streak;
    emit streakChanged();
}

// correctKey() passes the larger of old and new, so the figure falls only when startRace() resets
// it.
void CarGame::setBestStreak(int best)
{
    if (best == bestStreak_)
        return;
    bestStreak_ = best;
    emit bestStreakChanged();
}

void CarGame::setErrors(int errors)
{
    if (errors == errors_)
        return;
    errors_ = errors;
    emit errorsChanged();
}

// Counts completed targets: the presses that build up a stacked letter add one together, when the
// last of them fits.
void CarGame::setCorrectKeys(int correct)
{
    if (correct == correctKeys_)
        return;
    correctKeys_ = correct;
    emit correctKeysChanged();
}

void CarGame::setFlash(Flash flash)
{
    // Two correct keys in quick succession leave the flash as it is and emit nothing; only its
    // timer starts again.
    if (flash == flash_)
        return;
    flash_ = flash;
    emit flashChanged();
}

} // namespace tavimora
