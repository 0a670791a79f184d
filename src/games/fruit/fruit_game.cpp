/*
 * Runs the rounds of a falling-target typing game: menu choice, play, result. Two inputs drive a
 * round once startGame() has reset it: display frames, which throw, move and drop fruits in
 * advanceFrame(), and key presses, which handleKey() turns into slices. A repeating one-second
 * timer counts the time down apart from the frames. Both the countdown and the loss of the last
 * life end in finish(), which reports the round. All of them work on the same fruit list, lives
 * and combo, and outside the Playing state frames and keys are ignored.
 */
#include "games/fruit/fruit_game.h"

#include "common/time_sources.h"
#include "games/finished_round.h"
#include "games/fruit/fruit_tables.h"
#include "keyboard/key_map.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

// Keys the game leaves to the window: their default action still happens.
bool isIgnoredKey(const QString &key)
{
    // Because handleKey() returns before it touches the prefix, pressing Shift for the next unit
    // does not break off a half-typed composite.
    return key == QLatin1String("Escape") || key == QLatin1String("Shift") || key == QLatin1String("Control")
        || key == QLatin1String("Alt") || key == QLatin1String("Meta");
}

} // namespace

// The raw pointers can be taken from the owning ones here because the owners are declared first in
// the class, and members are initialised in declaration order.
FruitGame::FruitGame(QObject *parent)
    : QObject(parent)
    , ownScheduler_(TimeSources::makeScheduler())
    , ownRandom_(TimeSources::makeRandom())
    , scheduler_(ownScheduler_.get())
    , random_(ownRandom_.get())
{
    placeStars();
}

FruitGame::FruitGame(Scheduler *scheduler, RandomSource *random, QObject *parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , random_(random)
{
    placeStars();
}

FruitGame::~FruitGame()
{
    // An injected scheduler outlives the game; none of its timers may call back
    // into a dead object.
    cancelTimers();
}

// Ids are reset after cancelling so that a later cancel cannot be made with the id of a timer that
// is already gone.
void FruitGame::cancelTimers()
{
    scheduler_->cancel(clockTimer_);
    clockTimer_ = Scheduler::kNoTimer;
    scheduler_->cancel(typedClearTimer_);
    typedClearTimer_ = Scheduler::kNoTimer;
    for (const auto &[id, timer] : effectTimers_)
        scheduler_->cancel(timer);
    effectTimers_.clear();
}

// Takes two random values per star, 60 in all, before any fruit is thrown. An injected source with
// a fixed sequence has to allow for them.
void FruitGame::placeStars()
{
    starPoints_.reserve(kStarCount);
    for (int i = 0; i < kStarCount; ++i) {
        const double x = random_->next() * 100;
        const double y = random_->next() * 100;
        starPoints_.emplace_back(x, y);
        stars_.append(QPointF(x, y));
    }
}

QVariantList FruitGame::difficultyOptions() const
{
    QVariantList list;
    for (const fruit::FruitDifficulty &d : fruit::fruitDifficulties()) {
        list.append(QVariantMap{{QStringLiteral("key"), d.key.toString()},
                                {QStringLiteral("label"), d.label.toString()},
                                {QStringLiteral("description"), d.description.toString()}});
    }
    return list;
}

QVariantList FruitGame::speedOptions() const
{
    QVariantList list;
    for (const fruit::FruitSpeed &s : fruit::fruitSpeeds()) {
        list.append(QVariantMap{{QStringLiteral("key"), s.key.toString()},
                                {QStringLiteral("label"), s.label.toString()},
                                {QStringLiteral("description"), s.description.toString()}});
    }
    return list;
}

QString FruitGame::difficultyDescription() const
{
    // The lookup is dereferenced unchecked: selectDifficulty() refuses keys that the table lacks,
    // and the initial "easy" must remain one of its keys.
    return fruit::findFruitDifficulty(difficulty_)->description.toString();
}

QString FruitGame::speedDescription() const
{
    return fruit::findFruitSpeed(speed_)->description.toString();
}

int FruitGame::throwIntervalMs() const
{
    return fruit::fruitThrowIntervalMs(fruit::findFruitDifficulty(difficulty_)->baseThrowIntervalMs,
                                       fruit::findFruitSpeed(speed_)->multiplierTenths);
}

int FruitGame::pointsPerSlice() const
{
    return fruit::findFruitDifficulty(difficulty_)->pointsPerSlice;
}

QString FruitGame::resultTitle() const
{
    return lives_ == 0 ? QStringLiteral("Game Over!") : QStringLiteral("Time's Up!");
}

// With 25 s left this gives 5060 / 120 = 42, where truncating 41.67 would give 41.
int FruitGame::timePercent() const
{
    // Nearest whole per cent, halves up, in integers (30 s is exactly 50).
    return (200 * timeLeft_ + kGameSeconds) / (2 * kGameSeconds);
}

// May be called during a round: play goes on with the values startGame() captured, and only the
// next round uses the new choice.
void FruitGame::selectDifficulty(const QString &key)
{
    if (key == difficulty_ || !fruit::findFruitDifficulty(key))
        return;
    difficulty_ = key;
    emit settingsChanged();
}

void FruitGame::selectSpeed(const QString &key)
{
    if (key == speed_ || !fruit::findFruitSpeed(key))
        return;
    speed_ = key;
    emit settingsChanged();
}

// Also restarts a round in progress. That round is dropped without roundFinished, and stateChanged
// stays silent because the state is already Playing.
void FruitGame::startGame()
{
    // Timers of the previous game must not reach into this one: a late
    // typed-display clear or effect removal would act on the new game's state.
    cancelTimers();

    const fruit::FruitDifficulty *d = fruit::findFruitDifficulty(difficulty_);
    gameThrowIntervalMs_ = throwIntervalMs();
    gamePoints_ = d->pointsPerSlice;
    gamePoolSize_ = d->poolSize;
    gameDifficulty_ = difficulty_;
    gameStartedMs_ = scheduler_->nowMs();

    score_ = 0;
    combo_ = 0;
    maxCombo_ = 0;
    missed_ = 0;
    lives_ = kStartLives;
    sliced_ = 0;
    timeLeft_ = kGameSeconds;
    prefix_.clear();
    fruitIdCounter_ = 0;
    sliceIdCounter_ = 0;
    thrownYet_ = false;
    lastThrowMs_ = 0;
    fruits_.clear();
    effects_.clear();
    setTyped(QString());

    // Motion is measured from here, so the time spent in the menu does not count as elapsed in the
    // first frame.
    previousTickMs_ = clockMs();
    clockTimer_ = scheduler_->startRepeating(1000, [this] { clockTick(); });

    emit statsChanged();
    emit timeLeftChanged();
    emit fruitCountChanged();
    setState(State::Playing);
}

void FruitGame::openMenu()
{
    if (state_ == State::Playing)
        return;
    setState(State::Menu);
}

// NaN and infinity are turned away before rounding, as they have no integer value. Smaller heights
// are raised to 280, and 612.6 becomes 613.
void FruitGame::measureArena(double innerHeight)
{
    if (!std::isfinite(innerHeight))
        return;
    const int h = std::max(kMinArenaHeight, int(std::lround(innerHeight)));
    if (h == arenaHeight_)
        return;
    arenaHeight_ = h;
    emit arenaHeightChanged();
}

double FruitGame::clockMs() const
{
    return double(scheduler_->nowMs());
}

int FruitGame::pick(int count)
{
    // Scales a random value to an index; the clamp keeps a value of exactly 1.0 from giving
    // `count` itself. `count` must be at least 1.
    return std::clamp(int(random_->next() * count), 0, count - 1);
}

void FruitGame::throwFruit()
{
    const std::vector<QString> &pool = fruit::fruitPool();
    // The captured pool size is still 0 if this is called before the first startGame(), hence the
    // fallback.
    const int poolSize = gamePoolSize_ > 0 ? gamePoolSize_ : fruit::kBasePoolSize;

    fruit::Fruit f;
    f.character = pool[std::size_t(pick(poolSize))];
    f.colorIndex = pick(fruit::kFruitColorCount);
    f.x = 10 + 80 * random_->next();
    f.y = arenaHeight_ + kThrowBelowPx;
    f.vx = (random_->next() - 0.5) * 1.5;
    // Negative is upwards. At one step per frame, gravity stops a start of -6 after 50 steps,
    // about 147 px up, and a start of -10 after about 83 steps, some 412 px up.
    f.vy = -(6 + 4 * random_->next());
    f.id = ++fruitIdCounter_;
    fruits_.append(std::move(f));
    emit fruitCountChanged();
}

void FruitGame::advanceFrame(double timestampMs)
{
    if (state_ != State::Playing)
        return;

    // A stalled frame (a busy machine, a hidden window) moves the fruits by at
    // most three steps instead of jumping them out of the arena.
    const double steps = std::clamp((timestampMs - previousTickMs_) / kMotionStepMs, 0.0, kMaxStepsPerFrame);
    // Takes the full timestamp even when the steps were capped, so the time cut off is dropped and
    // not made up later. A 200 ms gap moves the fruits 3 steps, an 8 ms frame half a step.
    previousTickMs_ = timestampMs;

    // The first frame of a game always throws, whatever the clock's origin.
    if (!thrownYet_ || timestampMs - lastThrowMs_ > gameThrowIntervalMs_) {
        thrownYet_ = true;
        lastThrowMs_ = timestampMs;
        // At most one fruit is thrown per frame, however long the gap. It already moves in this
        // frame, and starts 40 px above the miss line, so it is not counted as missed at once.
        throwFruit();
    }

    const double missLine = arenaHeight_ + kMissBelowPx;
    std::vector<int> missedRows;
    std::vector<fruit::Fruit> &items = fruits_.mutableItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        fruit::Fruit &f = items[i];
        // Speed changes before position: a fruit at -6 goes to -5.88 in one step and rises 5.88
        // px.
        f.vy += kGravity * steps;
        f.y += f.vy * steps;
        f.x += f.vx * steps;
        if (f.y > missLine)
            missedRows.push_back(int(i));
    }
    if (!missedRows.empty())
        fruits_.removeRows(missedRows);
    fruits_.positionsChanged();

    if (missedRows.empty())
        return;
    const int k = int(missedRows.size());
    missed_ += k;
    // Several fruits can fall out in one frame. With 1 life left and 3 lost, missed_ grows by 3
    // while the lives stop at 0, the value resultTitle() and the check below test for.
    lives_ = std::max(0, lives_ - k);
    combo_ = 0;
    emit fruitCountChanged();
    emit statsChanged();
    if (lives_ == 0)
        finish();
}

int FruitGame::lowestFruitWith(const QString &text) const
{
    const std::vector<fruit::Fruit> &items = fruits_.items();
    int best = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Strictly greater: on equal height the earlier throw wins.
        if (items[i].character == text && (best < 0 || items[i].y > items[std::size_t(best)].y))
            best = int(i);
    }
    return best;
}

bool FruitGame::beginsSomeFruit(const QString &text) const
{
    for (const fruit::Fruit &f : fruits_.items()) {
        // Only strictly longer texts count: a fruit equal to `text` is one to slice, not one still
        // to be completed.
        if (f.character.size() > text.size() && f.character.startsWith(text))
            return true;
    }
    return false;
}

// For a fruit "AB" alone on screen, "A" slices nothing but becomes the prefix; "B" then fails by
// itself, and "AB" slices. A key that matches nothing is still consumed, and costs neither combo
// nor life.
bool FruitGame::handleKey(const QString &keyValue)
{
    if (state_ != State::Playing || isIgnoredKey(keyValue))
        return false;

    // No case folding: the layout gives Q and q different letters.
    const QString output = mapKey(keyValue);
    const QString extended = prefix_ + output;

    QString shown = output;
    int row = lowestFruitWith(output);
    if (row < 0 && !prefix_.isEmpty()) {
        row = lowestFruitWith(extended);
        if (row >= 0)
            shown = extended;
    }
    if (row >= 0)
        slice(row);

    // The prefix is checked against the fruits left after the slice, so a
    // finished composite does not linger as a prefix of itself.
    if (!prefix_.isEmpty() && beginsSomeFruit(extended)) {
        prefix_ = extended;
        shown = extended;
    } else if (beginsSomeFruit(output)) {
        // The old prefix leads nowhere, but this key may start a composite afresh: after "A", a
        // second "A" keeps "A" as the prefix.
        prefix_ = output;
    } else {
        prefix_.clear();
    }

    setTyped(shown);
    // Restarts the 300 ms from the latest key. Only the display is cleared then; prefix_ stays, so
    // a slow typist can still finish a composite.
    scheduler_->cancel(typedClearTimer_);
    typedClearTimer_ = scheduler_->startOnce(kTypedDisplayMs, [this] {
        typedClearTimer_ = Scheduler::kNoTimer;
        setTyped(QString());
    });
    return true;
}

// `row` must be valid, as lowestFruitWith() returned it. Each slice earns the same points; the
// combo is counted but does not raise them.
void FruitGame::slice(int row)
{
    const fruit::Fruit f = fruits_.items()[std::size_t(row)];
    score_ += gamePoints_;
    ++combo_;
    maxCombo_ = std::max(maxCombo_, combo_);
    ++sliced_;

    const int effectId = ++sliceIdCounter_;
    effects_.append({effectId, f.character, f.x, f.y});
    // The timer holds the effect's id and not its row, since rows shift as earlier effects are
    // removed. Several effects can be pending at once, each with its own entry for cancelTimers().
    effectTimers_[effectId] = scheduler_->startOnce(kSliceEffectMs, [this, effectId] { removeSliceEffect(effectId); });

    fruits_.removeAt(row);
    emit fruitCountChanged();
    emit statsChanged();
}

void FruitGame::removeSliceEffect(int id)
{
    effectTimers_.erase(id);
    effects_.removeId(id);
}

void FruitGame::clockTick()
{
    // The tick that finds 1 second left ends the round, so the 60th tick finishes it and the time
    // does not go below 0.
    if (timeLeft_ <= 1) {
        timeLeft_ = 0;
        emit timeLeftChanged();
        finish();
        return;
    }
    --timeLeft_;
    emit timeLeftChanged();
}

void FruitGame::finish()
{
    // Lets a round end only once, so roundFinished is not sent twice for it.
    if (state_ != State::Playing)
        return;
    // The frame ticks and keys stop with the state; effect removals and the
    // typed-display clear run out as usual.
    scheduler_->cancel(clockTimer_);
    clockTimer_ = Scheduler::kNoTimer;
    prefix_.clear();
    // The state changes first, so receivers of roundFinished already find the game Finished.
    setState(State::Finished);
    // Best scores are kept per difficulty; the speed only paces the throws.
    emit roundFinished(finishedRound(QStringLiteral("fruit"), gameDifficulty_, score_,
                                     scheduler_->nowMs() - gameStartedMs_,
                                     {{QStringLiteral("score"), score_},
                                      {QStringLiteral("maxCombo"), maxCombo_},
                                      {QStringLiteral("sliced"), sliced_},
                                      {QStringLiteral("missed"), missed_}}));
}

void FruitGame::setTyped(const QString &typed)
{
    if (typed == typed_)
        return;
    typed_ = typed;
    emit typedDisplayChanged();
}

void FruitGame::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged();
}

} // namespace tavimora
