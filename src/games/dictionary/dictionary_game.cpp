/*
 * Runs a timed typing game in which dictionary words are drawn at random and typed key by key. A
 * load fills the entries and one index pool per difficulty, and until it has arrived startGame()
 * does nothing. From then on two inputs drive a round: clock ticks count the time down and end it,
 * while handleKey() checks each key against the current word and scores, rejects or skips. The
 * current word is an index into the entries, negative when there is none, and the typed text stays
 * a prefix of that word, which the highlighted cell and the progress rely on.
 */
#include "games/dictionary/dictionary_game.h"

#include "common/time_sources.h"
#include "games/finished_round.h"
#include "keyboard/key_map.h"
#include "keyboard/text_units.h"
#include "assets/asset_store.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>

namespace tavimora {

namespace {

// The position in this table is the difficulty index used by selectDifficulty() and by the pools.
// The descriptions repeat the length limit and the seconds as text, so change them together.
constexpr std::array<DictionaryGameDifficulty, kDictionaryGameDifficultyCount> kDifficulties{{
    {u"easy", u"Easy", 4, 90, u"Short words (1-4 chars), 90 seconds"},
    {u"medium", u"Medium", 8, 75, u"Medium words (1-8 chars), 75 seconds"},
    // No dictionary word comes near this; Hard simply takes them all.
    {u"hard", u"Hard", 999, 60, u"All words, 60 seconds"},
}};

// Whole percent, halves up, in integers so that an exact half is not lost to
// floating point.
int roundedPercent(int part, int whole)
{
    // Adding half the divisor before dividing rounds halves up: 1 of 8 gives 208 / 16 = 13 for
    // 12.5 %. A zero whole, such as no words and no misses yet, gives 0 instead of a division by
    // zero.
    return whole <= 0 ? 0 : (200 * part + whole) / (2 * whole);
}

// handleKey() turns these away before matching, so pressing Shift for a shifted character does not
// count as a miss.
bool isIgnoredKey(const QString &key)
{
    return key == QLatin1String("Shift") || key == QLatin1String("Control") || key == QLatin1String("Alt")
        || key == QLatin1String("Meta") || key == QLatin1String("Tab");
}

bool isBlank(const QString &grapheme)
{
    return std::all_of(grapheme.begin(), grapheme.end(), [](QChar c) { return c.isSpace(); });
}

// "C" (and POSIX) is no one's preference, only the absence of one: it would
// print 6357 bare. Such a system gets the grouping most learners know.
QLocale displayLocale()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

const std::array<DictionaryGameDifficulty, kDictionaryGameDifficultyCount> &dictionaryGameDifficulties()
{
    return kDifficulties;
}

// Pools hold indexes into `entries`, so they are valid only for the list they were built from. The
// limits are upper bounds only, so the pools nest: a six-letter word is in Medium and Hard, a
// three-letter word in all three.
DictionaryGamePools buildDictionaryGamePools(const QList<DictionaryEntry> &entries)
{
    DictionaryGamePools pools;
    for (auto &pool : pools)
        pool.reserve(entries.size());
    for (int i = 0; i < int(entries.size()); ++i) {
        const qsizetype length = entries[i].word.size(); // code points: the dictionary is all BMP
        for (int d = 0; d < kDictionaryGameDifficultyCount; ++d) {
            if (length <= kDifficulties[d].maxLength)
                pools[d].push_back(i);
        }
    }
    return pools;
}

// `streakBefore` excludes the word being scored. A 7-letter word after 5 unbroken ones earns 10 +
// 5 + 2 = 17; the most is 20, reached from 5 letters and a streak of 10.
int dictionaryGamePoints(int length, int streakBefore)
{
    return 10 + std::min(5, length) + std::min(5, streakBefore / 2);
}

// Weighs finished words against wrong keys, not right keys against wrong ones: 9 words with 3
// misses give 75.
int dictionaryGameAccuracy(int words, int misses)
{
    return roundedPercent(words, words + misses);
}

DictionaryGame::DictionaryGame(QObject *parent)
    : QObject(parent)
    , ownScheduler_(TimeSources::makeScheduler())
    , ownRandom_(TimeSources::makeRandom())
    , scheduler_(ownScheduler_.get())
    , random_(ownRandom_.get())
{
    connect(&loader_, &AsyncDictionaryLoader::loaded, this, &DictionaryGame::applyLoad);
    loader_.start(AssetStore::builtIn());
}

DictionaryGame::DictionaryGame(Scheduler &scheduler, RandomSource &random, QObject *parent)
    : QObject(parent)
    , scheduler_(&scheduler)
    , random_(&random)
{
    // No load starts here, unlike in the other constructor: the entries come through loadWith().
    connect(&loader_, &AsyncDictionaryLoader::loaded, this, &DictionaryGame::applyLoad);
}

DictionaryGame::~DictionaryGame()
{
    // An injected scheduler outlives the game: leave no callback into it behind.
    scheduler_->cancel(clock_);
    scheduler_->cancel(flashTimer_);
}

bool DictionaryGame::loadWith(std::function<DictionaryLoad()> load)
{
    if (!loading_)
        return false;
    return loader_.start(std::move(load));
}

void DictionaryGame::applyLoad(const DictionaryLoad &result)
{
    if (!loading_)
        return;
    // A failed read is not reported: the game simply has no words.
    entries_ = result.ok ? result.entries : QList<DictionaryEntry>();
    // Rebuilt together with the entries, since the pools index into them. Both are in place and
    // loading is over before the signals go out, so a listener may start a game at once.
    pools_ = buildDictionaryGamePools(entries_);
    loading_ = false;
    emit poolChanged();
    emit loadingChanged();
}

QVariantList DictionaryGame::difficulties() const
{
    QVariantList out;
    for (const DictionaryGameDifficulty &d : kDifficulties) {
        out.append(QVariantMap{{QStringLiteral("key"), d.key.toString()},
                               {QStringLiteral("label"), d.label.toString()}});
    }
    return out;
}

QString DictionaryGame::difficulty() const
{
    return kDifficulties[difficulty_].key.toString();
}

QString DictionaryGame::difficultyDescription() const
{
    return kDifficulties[difficulty_].description.toString();
}

QString DictionaryGame::poolSizeText() const
{
    return displayLocale().toString(poolSize());
}

void DictionaryGame::setShowMeaning(bool on)
{
    if (on == showMeaning_)
        return;
    showMeaning_ = on;
    emit showMeaningChanged();
}

int DictionaryGame::totalTime() const
{
    return kDifficulties[difficulty_].seconds;
}

int DictionaryGame::timePercent() const
{
    return roundedPercent(timeLeft_, totalTime());
}

QString DictionaryGame::word() const
{
    return current_ >= 0 ? entries_[current_].word : QString();
}

QString DictionaryGame::meaning() const
{
    return current_ >= 0 ? entries_[current_].meaning : QString();
}

int DictionaryGame::wordProgress() const
{
    // Measured in string units, not in displayed cells, so a cell made of several units can
    // advance the figure in steps.
    return current_ >= 0 ? roundedPercent(int(typed_.size()), int(entries_[current_].word.size())) : 0;
}

void DictionaryGame::selectDifficulty(int index)
{
    // The round under way keeps the length limit and the time it started with.
    if (state_ == State::Playing || index < 0 || index >= kDictionaryGameDifficultyCount || index == difficulty_)
        return;
    difficulty_ = index;
    emit difficultyChanged();
    emit poolChanged();
    emit timeLeftChanged(); // the total time, and so the bar's percentage, changed
}

void DictionaryGame::startGame()
{
    if (loading_)
        return;
    scheduler_->cancel(clock_);
    // A flash from the previous round's last word may still be pending; its callback would cut
    // short a flash in the new round.
    scheduler_->cancel(flashTimer_);
    flashTimer_ = Scheduler::kNoTimer;

    timeLeft_ = totalTime();
    emit timeLeftChanged();
    score_ = words_ = streak_ = bestStreak_ = misses_ = 0;
    emit scoreChanged();
    setFlashing(false);
    setWrongKey(false);
    // A composition begun on the menu is no part of the game.
    guard_.setActive(false);
    // With an empty pool there is no word: the clock still runs, but handleKey() consumes nothing.
    setCurrent(drawEntry(-1));
    setState(State::Playing);
    startedMs_ = scheduler_->nowMs();
    clock_ = scheduler_->startRepeating(kTickMs, [this] { tick(); });
}

void DictionaryGame::openMenu()
{
    if (state_ != State::Finished)
        return;
    setState(State::Menu);
}

void DictionaryGame::setState(State s)
{
    if (s == state_)
        return;
    state_ = s;
    emit stateChanged();
}

void DictionaryGame::tick()
{
    // The last second goes straight to zero and ends the round in the same tick, so a limit of 60
    // takes exactly 60 ticks.
    if (timeLeft_ <= 1) {
        timeLeft_ = 0;
        scheduler_->cancel(clock_);
        clock_ = Scheduler::kNoTimer;
        emit timeLeftChanged();
        setState(State::Finished);
        keys_.flush();
        emit roundFinished(finishedRound(QStringLiteral("dictionary"), difficulty(), score_,
                                         scheduler_->nowMs() - startedMs_,
                                         {{QStringLiteral("score"), score_},
                                          {QStringLiteral("words"), words_},
                                          {QStringLiteral("bestStreak"), bestStreak_},
                                          {QStringLiteral("accuracy"), accuracy()}}));
        return;
    }
    --timeLeft_;
    emit timeLeftChanged();
}

int DictionaryGame::drawEntry(int previous) const
{
    const std::vector<int> &pool = pools_[difficulty_];
    if (pool.empty())
        return -1;
    const auto pick = [&] {
        const auto n = pool.size();
        // The cap keeps the index inside the pool even if the draw times the size comes out as the
        // size itself.
        const auto i = std::min(n - 1, static_cast<std::size_t>(random_->next() * double(n)));
        return pool[i];
    };
    int chosen = pick();
    if (previous < 0)
        return chosen;
    const QString &avoid = entries_[previous].word;
    // Words, not entries: a word stored twice must not follow itself either.
    for (int redraw = 0; redraw < kMaxRedraws && entries_[chosen].word == avoid; ++redraw)
        chosen = pick();
    return chosen;
}

void DictionaryGame::setCurrent(int entryIndex)
{
    // Every word is a text of its own: its first key follows reading it.
    keys_.startText();
    current_ = entryIndex;
    cells_.clear();
    cellEnds_.clear();
    if (current_ >= 0) {
        int end = 0;
        for (const QString &g : splitGraphemes(entries_[current_].word)) {
            end += int(g.size());
            // Any whitespace is shown as a plain space, but the cell's end still counts the
            // original length, so it keeps matching the typed text.
            cells_.append(isBlank(g) ? QStringLiteral(" ") : g);
            cellEnds_.push_back(end);
        }
    }
    emit wordChanged();
    typed_.clear();
    currentCell_ = 0;
    emit typedChanged();
}

void DictionaryGame::setTyped(const QString &typed)
{
    if (typed == typed_)
        return;
    typed_ = typed;
    // The typed text is always a prefix of the word, so the cell being typed
    // is the first one that does not end inside it.
    const auto it = std::upper_bound(cellEnds_.begin(), cellEnds_.end(), int(typed_.size()));
    currentCell_ = int(it - cellEnds_.begin());
    emit typedChanged();
}

void DictionaryGame::setWrongKey(bool wrong)
{
    if (wrong == wrongKey_)
        return;
    wrongKey_ = wrong;
    emit wrongKeyChanged();
    updateCardState();
}

void DictionaryGame::setFlashing(bool on)
{
    if (on == flashing_)
        return;
    flashing_ = on;
    emit flashingChanged();
    updateCardState();
}

void DictionaryGame::updateCardState()
{
    // The flash outranks the error. A wrong key during a flash leaves the card as it is, and the
    // card turns red only when the flash ends.
    const CardState next = flashing_ ? CardState::Correct : (wrongKey_ ? CardState::Error : CardState::Plain);
    if (next == cardState_)
        return;
    cardState_ = next;
    emit cardStateChanged();
    if (cardState_ == CardState::Error)
        emit cardTurnedRed();
}

bool DictionaryGame::handleKey(const QString &keyValue)
{
    if (state_ != State::Playing || current_ < 0 || guard_.isActive())
        return false;
    if (isIgnoredKey(keyValue))
        return false;

    if (keyValue == QLatin1String("Escape")) {
        // A skip is not a miss, but the words since the last mistake no longer
        // run unbroken.
        if (streak_ != 0) {
            streak_ = 0;
            emit scoreChanged();
        }
        setCurrent(drawEntry(current_));
        setWrongKey(false);
        return true;
    }
    if (keyValue == QLatin1String("Backspace")) {
        setTyped(eraseLastGrapheme(typed_));
        setWrongKey(false);
        return true;
    }

    const QString &target = entries_[current_].word;
    const QString unit = mapKey(keyValue);
    const bool accepted = prefixAccepts(target, typed_, unit);
    // Recorded before the typed text changes, because the expected unit is the one that follows
    // the text as it stood before this key.
    keys_.press(nextExpectedUnit(target, typed_).value_or(QString()), accepted, scheduler_->nowMs());
    // The typed text is left alone, so it remains a prefix and the learner can go on without
    // Backspace.
    if (!accepted) {
        ++misses_;
        streak_ = 0;
        emit scoreChanged();
        setWrongKey(true);
        return true;
    }
    setTyped(typed_ + unit);
    setWrongKey(false);
    if (typed_ == target)
        completeWord();
    return true;
}

void DictionaryGame::completeWord()
{
    const int s = streak_;
    // Must come before the next word is set, which clears the typed text whose length is scored
    // here.
    score_ += dictionaryGamePoints(int(typed_.size()), s);
    ++words_;
    streak_ = s + 1;
    bestStreak_ = std::max(bestStreak_, streak_);
    emit scoreChanged();

    // Words finished in quick succession extend one flash; the earlier timer would otherwise end
    // it too soon.
    scheduler_->cancel(flashTimer_);
    setFlashing(true);
    flashTimer_ = scheduler_->startOnce(kFlashMs, [this] {
        flashTimer_ = Scheduler::kNoTimer;
        setFlashing(false);
    });

    setCurrent(drawEntry(current_));
}

} // namespace tavimora
