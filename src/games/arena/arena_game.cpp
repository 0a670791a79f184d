/*
 * Runs the rounds of an arena game: start() resets the counters and starts a one-second clock,
 * advanceFrame() spawns and moves items, and finish() reports the result. A round ends through
 * finish() by two paths, clockTick() when time runs out and loseHearts() when no hearts are left.
 * The countdown runs on the scheduler while movement follows frame timestamps, so the two advance
 * independently.
 */
#include "games/arena/arena_game.h"

#include "common/time_sources.h"
#include "games/finished_round.h"

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

// Clamped first: a size past int's range (a runaway layout) must not be
// converted to int, which is undefined.
int roundPx(double v)
{
    // Halves round up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return int(std::clamp(std::floor(v + 0.5), -1e9, 1e9));
}

} // namespace

const ArenaDifficulty *findArenaDifficulty(const std::vector<ArenaDifficulty> &table, const QString &key)
{
    for (const ArenaDifficulty &d : table) {
        if (key == QLatin1String(d.key))
            return &d;
    }
    return nullptr;
}

bool isOneCodePoint(const QString &s)
{
    // A character beyond U+FFFF takes two UTF-16 units, so a surrogate pair counts as one.
    return s.size() == 1 || (s.size() == 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate());
}

ArenaGame::ArenaGame(const Rules &rules, Scheduler *scheduler, RandomSource *random, QObject *parent)
    : QObject(parent)
    , rules_(rules)
    , ownedScheduler_(scheduler ? nullptr : TimeSources::makeScheduler())
    , ownedRandom_(random ? nullptr : TimeSources::makeRandom())
    , scheduler_(scheduler ? scheduler : ownedScheduler_.get())
    , random_(random ? random : ownedRandom_.get())
    , arenaWidth_(rules.arenaWidth)
    , arenaHeight_(rules.arenaHeight)
{
    // A listener that reads status() can follow this one signal instead of three.
    connect(this, &ArenaGame::gameStateChanged, this, &ArenaGame::statusChanged);
    connect(this, &ArenaGame::statsChanged, this, &ArenaGame::statusChanged);
    connect(this, &ArenaGame::typedFeedbackChanged, this, &ArenaGame::statusChanged);
}

ArenaGame::~ArenaGame()
{
    // An injected scheduler outlives the game: nothing of ours may fire later.
    scheduler_->cancel(clock_);
    scheduler_->cancel(feedbackClear_);
}

void ArenaGame::setDifficulty(const QString &key)
{
    if (key == difficulty_ || !findArenaDifficulty(*rules_.difficulties, key))
        return;
    difficulty_ = key;
    emit difficultyChanged();
}

QVariantList ArenaGame::difficulties() const
{
    QVariantList out;
    for (const ArenaDifficulty &d : *rules_.difficulties)
        out.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(d.key)},
                               {QStringLiteral("label"), QString::fromLatin1(d.label)}});
    return out;
}

const ArenaDifficulty &ArenaGame::currentDifficulty() const
{
    const ArenaDifficulty *d = findArenaDifficulty(*rules_.difficulties, difficulty_);
    // An unknown key falls back to the first row, so the table must not be empty.
    return d ? *d : rules_.difficulties->front();
}

// For a 60-second game with 20 seconds left, (4000 + 60) / 120 gives 33.
int ArenaGame::timerPercent() const
{
    // Rounded to the nearest whole percent, halves up, in integers.
    return (200 * timeLeft_ + kGameSeconds) / (2 * kGameSeconds);
}

QString ArenaGame::resultTitle() const
{
    // Hearts still left mean that the clock ended the round.
    return lives_ > 0 ? QStringLiteral("Time Up!") : QStringLiteral("Game Over!");
}

QVariantMap ArenaGame::typedFeedback() const
{
    if (feedback_.keyToken.isEmpty())
        return {};
    return {
        {QStringLiteral("keyToken"), feedback_.keyToken},
        {QString::fromLatin1(rules_.feedbackMappedKey), feedback_.mapped},
        {QStringLiteral("matched"), feedback_.matched},
    };
}

ArenaStatus ArenaGame::status() const
{
    ArenaStatus s;
    s.gameState = state_;
    s.timeLeft = timeLeft_;
    s.timerPercent = timerPercent();
    s.timeLevel = timeLevel();
    s.score = score_;
    s.combo = combo_;
    s.lives = lives_;
    s.maxLives = maxLives();
    s.missed = missed_;
    s.hasFeedback = !feedback_.keyToken.isEmpty();
    if (s.hasFeedback) {
        s.feedbackMapped = feedback_.mapped;
        s.feedbackMatched = feedback_.matched;
    }
    addStatus(s);
    return s;
}

double ArenaGame::nowMs() const
{
    return double(scheduler_->nowMs());
}

bool ArenaGame::start()
{
    if (!canStartRound())
        return false;
    // finish() leaves the feedback timer running, so without these cancels a quick restart could
    // have its new feedback wiped by the old round's timer.
    scheduler_->cancel(clock_);
    scheduler_->cancel(feedbackClear_);
    clock_ = feedbackClear_ = Scheduler::kNoTimer;

    timeLeft_ = kGameSeconds;
    score_ = combo_ = bestCombo_ = 0;
    lives_ = kHearts;
    missed_ = mistakes_ = 0;
    clearItems();
    bornYet_ = false;
    lastBirthMs_ = 0;
    // Frame timestamps are subtracted from this, so advanceFrame() needs times from the
    // scheduler's clock.
    lastFrameMs_ = nowMs();
    startedMs_ = scheduler_->nowMs();
    // The result names this copy, because setDifficulty() can change difficulty_ while a round
    // runs.
    roundDifficulty_ = difficulty_;
    setFeedback({});
    updateNextTarget();
    emit statsChanged();

    // Comes after the resets, so listeners to the state change see the new round's figures.
    setState(GameState::Playing);
    clock_ = scheduler_->startRepeating(1000, [this] { clockTick(); });
    return true;
}

void ArenaGame::showMenu()
{
    if (state_ == GameState::Playing)
        return;
    setState(GameState::Menu);
}

void ArenaGame::setState(GameState s)
{
    if (s == state_)
        return;
    state_ = s;
    emit gameStateChanged();
}

void ArenaGame::finish()
{
    // Makes the end happen once per round, whichever path gets here first.
    if (state_ != GameState::Playing)
        return;
    scheduler_->cancel(clock_);
    clock_ = Scheduler::kNoTimer;
    setState(GameState::Finished);
    emit roundFinished(finishedRound(QString::fromLatin1(rules_.gameKey), roundDifficulty_, score_,
                                     scheduler_->nowMs() - startedMs_,
                                     {{QStringLiteral("score"), score_},
                                      {QStringLiteral("bestCombo"), bestCombo_},
                                      {QString::fromLatin1(rules_.missedFigure), missed_},
                                      {QStringLiteral("mistakes"), mistakes_}}));
}

void ArenaGame::clockTick()
{
    if (state_ != GameState::Playing)
        return;
    // With one second left, this tick shows 0 and ends the round at once, so a round lasts
    // kGameSeconds ticks.
    if (timeLeft_ <= 1) {
        timeLeft_ = 0;
        emit statsChanged();
        finish();
        return;
    }
    --timeLeft_;
    emit statsChanged();
}

void ArenaGame::measureArena(double innerWidth, double innerHeight)
{
    // The minimums also cover a layout that still reports zero size.
    const int w = std::max(rules_.minArenaWidth, roundPx(innerWidth));
    const int h = std::max(rules_.minArenaHeight, roundPx(innerHeight));
    if (w == arenaWidth_ && h == arenaHeight_)
        return;
    arenaWidth_ = w;
    arenaHeight_ = h;
    emit arenaSizeChanged();
}

void ArenaGame::advanceFrame(double timestampMs)
{
    if (state_ != GameState::Playing)
        return;
    // A timestamp that runs backwards gives a step of 0, and after a long stall the items move by
    // at most kMaxStepSeconds instead of leaping across the arena.
    const double dt = std::clamp((timestampMs - lastFrameMs_) / 1000.0, 0.0, kMaxStepSeconds);
    lastFrameMs_ = timestampMs;

    // The first one comes on the game's first tick whatever the clock reads: a
    // clock started less than one spawn interval ago must not hold it.
    if (!bornYet_ || timestampMs - lastBirthMs_ >= currentDifficulty().spawnMs) {
        bornYet_ = true;
        // The next interval counts from this frame, so a stall spanning several intervals yields
        // one spawn, not a burst.
        lastBirthMs_ = timestampMs;
        spawn();
    }

    // The target is chosen again after the move, and hearts go last because losing them may finish
    // the round.
    const int escaped = advanceItems(dt);
    updateNextTarget();
    if (escaped > 0)
        loseHearts(escaped);
}

double ArenaGame::draw()
{
    const double r = random_->next();
    // NaN fails both comparisons, so it becomes 0 like any draw out of range.
    return r >= 0 && r < 1 ? r : 0;
}

QString ArenaGame::characterToken(const QString &keyValue) const
{
    if (state_ != GameState::Playing || keyValue == QLatin1String("Shift") || keyValue == QLatin1String("Control")
        || keyValue == QLatin1String("Alt") || keyValue == QLatin1String("Meta") || keyValue == QLatin1String("Tab"))
        return {};
    QString token = keyValue;
    // Only A to Z are lowered, so "A" gives "a" while "É" stays as it is; named keys such as
    // "Enter" are dropped below for their length.
    if (token.size() == 1 && token.at(0) >= u'A' && token.at(0) <= u'Z')
        token = token.toLower();
    return isOneCodePoint(token) ? token : QString();
}

void ArenaGame::countCatch()
{
    ++combo_;
    bestCombo_ = std::max(bestCombo_, combo_);
}

void ArenaGame::countMistake()
{
    combo_ = 0;
    ++mistakes_;
}

void ArenaGame::loseHearts(int count)
{
    // Hearts stop at 0 but missed_ takes the full count: with 1 heart left and 3 escaped, lives_
    // is 0 and missed_ grows by 3.
    lives_ = std::max(0, lives_ - count);
    combo_ = 0;
    missed_ += count;
    emit statsChanged();
    if (lives_ == 0)
        finish();
}

void ArenaGame::setFeedback(const Feedback &f)
{
    // An equal value emits nothing, so clearing feedback that is already empty is silent.
    if (f.keyToken == feedback_.keyToken && f.mapped == feedback_.mapped && f.matched == feedback_.matched)
        return;
    feedback_ = f;
    emit typedFeedbackChanged();
}

void ArenaGame::restartFeedbackClear()
{
    // Dropping the pending clear gives the newest feedback its full feedbackMs.
    scheduler_->cancel(feedbackClear_);
    feedbackClear_ = scheduler_->startOnce(rules_.feedbackMs, [this] {
        feedbackClear_ = Scheduler::kNoTimer;
        setFeedback({});
    });
}

} // namespace tavimora
