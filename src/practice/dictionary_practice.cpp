/*
 * Runs a typing exercise over dictionary entries, one word at a time. A load delivers the entries
 * to applyLoad, which selects the first through setIndex, and each change of index resets the
 * typing state. handleKey then judges every key against the current word and moves typed text,
 * wrong-key flag and completion through setters that signal only real changes. The word boxes are
 * a list model kept in step with the typed length, so a view can colour each grapheme. Separately,
 * window height and region size feed one keyboard scale, from which the frame size follows.
 */
#include "practice/dictionary_practice.h"

#include "common/time_sources.h"
#include "dictionary/async_dictionary_loader.h"
#include "keyboard/key_map.h"
#include "keyboard/on_screen_keyboard_layout.h"
#include "keyboard/text_units.h"
#include "practice/target_typing.h"
#include "assets/asset_store.h"

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

// Rounded to the nearest whole percent, halves up, in integers so that 1 of 8
// (12.5) shows 13 rather than whatever the binary fraction rounds to.
int percentOf(int part, int whole)
{
    // Adding half the divisor before dividing does the rounding: 1 of 8 gives (200 + 8) / 16 = 13.
    // A word of length 0 gives 0 instead of dividing by zero.
    return whole == 0 ? 0 : (200 * part + whole) / (2 * whole);
}

// Float error must not push an exact whole number of pixels down by one.
int floorPixels(double v)
{
    return int(std::floor(v + 1e-9));
}

} // namespace

// --- DictionaryWordBoxes ----------------------------------------------------

DictionaryWordBoxes::DictionaryWordBoxes(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DictionaryWordBoxes::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(texts_.size());
}

QVariant DictionaryWordBoxes::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= texts_.size())
        return {};
    switch (role) {
    case TextRole:
        return texts_.at(index.row());
    case StateRole:
        return int(stateAt(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> DictionaryWordBoxes::roleNames() const
{
    // Not "text" and "state": a delegate item has those already.
    return {{TextRole, "glyph"}, {StateRole, "look"}};
}

DictionaryWordBoxes::State DictionaryWordBoxes::stateAt(int row) const
{
    // With graphemes of sizes 2 and 3 and 3 code units typed, the first box ends at 2 and is
    // Correct, while the second spans 2 to 5 and is Current. A box that starts exactly at the
    // typed length is Current too, so the next letter is marked before its first key.
    const int start = starts_.at(row);
    const int end = start + int(texts_.at(row).size());
    if (end <= typed_)
        return State::Correct;
    return start <= typed_ ? State::Current : State::Pending;
}

void DictionaryWordBoxes::setWord(const QString &word, int typedLength)
{
    // A new word can change the number of rows, so the whole model is reset. texts_ and starts_
    // must be rebuilt together, since stateAt reads both by the same row.
    beginResetModel();
    texts_ = splitGraphemes(word);
    starts_.clear();
    int start = 0;
    for (const QString &g : std::as_const(texts_)) {
        starts_.append(start);
        start += int(g.size());
    }
    typed_ = typedLength;
    endResetModel();
}

void DictionaryWordBoxes::setTypedLength(int typedLength)
{
    if (typedLength == typed_ || texts_.isEmpty())
        return;
    // Only the boxes between the old and the new length change state.
    const int lo = std::min(typed_, typedLength);
    const int hi = std::max(typed_, typedLength);
    typed_ = typedLength;
    int first = -1;
    int last = -1;
    for (int row = 0; row < texts_.size(); ++row) {
        const int start = starts_.at(row);
        const int end = start + int(texts_.at(row).size());
        // Both ends are inclusive because a box touching the range can change. Going from 0 to 2
        // over two boxes of size 2 completes the first and makes the second, starting at 2,
        // Current. A touching box whose state stays the same may be reported as well.
        if (end >= lo && start <= hi) {
            if (first < 0)
                first = row;
            last = row;
        }
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last), {StateRole});
}

// --- DictionaryPractice -------------------------------------------------------

DictionaryPractice::DictionaryPractice(QObject *parent)
    : QObject(parent)
    , ownRandom_(TimeSources::makeRandom())
    , random_(*ownRandom_)
    , ownScheduler_(TimeSources::makeScheduler())
    , scheduler_(*ownScheduler_)
    , boxes_(this)
{
    loading_ = true;
}

DictionaryPractice::DictionaryPractice(RandomSource &random, QObject *parent)
    : QObject(parent)
    , random_(random)
    , ownScheduler_(TimeSources::makeScheduler())
    , scheduler_(*ownScheduler_)
    , boxes_(this)
{
    // Stays true until the first applyLoad, whether that load succeeds or fails.
    loading_ = true;
}

DictionaryPractice::~DictionaryPractice() = default;

void DictionaryPractice::componentComplete()
{
    // Set up from QML: this is the screen opening, so read the program's own
    // dictionary, once.
    startLoading(AssetStore::builtIn());
}

void DictionaryPractice::startLoading(const AssetStore &store)
{
    startLoading([store] { return loadDictionary(store); });
}

void DictionaryPractice::startLoading(std::function<DictionaryLoad()> load)
{
    // Only the first start has an effect. applyLoad sets the flag too, so entries applied directly
    // are not replaced by a later start.
    if (started_)
        return;
    started_ = true;
    loader_ = new AsyncDictionaryLoader(this);
    connect(loader_, &AsyncDictionaryLoader::loaded, this, &DictionaryPractice::applyLoad);
    loader_->start(std::move(load));
}

void DictionaryPractice::applyLoad(const DictionaryLoad &load)
{
    started_ = true;
    // A failed load leaves an empty list and a message, and the steps below still run, so the
    // typing state is reset either way.
    entries_ = load.ok ? load.entries : QList<DictionaryEntry>();
    loadError_ = load.ok ? QString() : load.error;
    emit entriesChanged();
    index_ = -1; // forces the word change below even when the index stays 0
    setIndex(0);
    // Cleared last, so a listener to loadingChanged finds the entries and the first word already
    // in place.
    if (loading_) {
        loading_ = false;
        emit loadingChanged();
    }
}

QString DictionaryPractice::word() const
{
    return hasWord() ? entries_.at(index_).word : QString();
}

int DictionaryPractice::correctPrefixLength() const
{
    const QString target = word();
    // Bounded by the shorter text, so neither string is read past its end. Typed "abx" against
    // "abc" gives 2.
    const qsizetype n = std::min(typed_.size(), target.size());
    qsizetype i = 0;
    while (i < n && typed_.at(i) == target.at(i))
        ++i;
    return int(i);
}

int DictionaryPractice::progressPercent() const
{
    return percentOf(correctPrefixLength(), wordLength());
}

QString DictionaryPractice::placeDescription() const
{
    return describeTypingPlace(word(), typed_, nextUnit());
}

QString DictionaryPractice::nextUnit() const
{
    if (complete_ || !hasWord())
        return {};
    return nextExpectedUnit(word(), typed_).value_or(QString());
}

void DictionaryPractice::setIndex(int index)
{
    // Selecting the current entry again does nothing, so starting the same word over goes through
    // retry().
    if (index == index_)
        return;
    index_ = index;
    resetWord();
    emit wordChanged();
}

// The new word starts untouched: nothing typed, no wrong key, not complete.
void DictionaryPractice::resetWord()
{
    keys_.flush();
    keys_.startText();
    const QString w = word();
    typed_.clear();
    typed_.reserve(w.size());
    // -1 means no key has been accepted yet. The clock starts at the first accepted key, not when
    // the word appears.
    firstKeyMs_ = -1;
    wrongKeys_ = 0;
    boxes_.setWord(w, 0);
    // Sent unconditionally, because typed_ may be empty before and after while the next unit now
    // belongs to another word.
    emit typedChanged();
    emit nextUnitChanged();
    setWrongKey(false);
    setComplete(false);
}

void DictionaryPractice::prev()
{
    if (canPrev())
        setIndex(index_ - 1);
}

void DictionaryPractice::next()
{
    if (canNext())
        setIndex(index_ + 1);
}

void DictionaryPractice::random()
{
    const int n = entryCount();
    // With a single entry the loop below could never draw a different index, and with none the
    // clamp would have an upper bound below its lower one.
    if (n < 2)
        return;
    // Redrawn until it differs, so the learner always gets another word; with
    // n ≥ 2 each draw differs with probability at least 1/2.
    int pick = index_;
    // With n = 5, a draw of 0.5 gives floor(2.5) = 2. The clamp keeps a draw of exactly 1 on the
    // last entry.
    while (pick == index_)
        pick = std::clamp(int(std::floor(random_.next() * n)), 0, n - 1);
    setIndex(pick);
}

void DictionaryPractice::retry()
{
    if (!hasWord())
        return;
    firstKeyMs_ = -1;
    wrongKeys_ = 0;
    // Going through setTyped keeps the boxes and only updates their states, where resetWord would
    // rebuild them. The count of completed words is left alone.
    setTyped(QString());
    setWrongKey(false);
    setComplete(false);
}

void DictionaryPractice::setTyped(const QString &typed)
{
    if (typed == typed_)
        return;
    typed_ = typed;
    // The boxes are updated before the signals, so a slot on typedChanged sees both in agreement.
    boxes_.setTypedLength(int(typed_.size()));
    emit typedChanged();
    emit nextUnitChanged();
}

void DictionaryPractice::setWrongKey(bool wrong)
{
    if (wrong == wrongKey_)
        return;
    wrongKey_ = wrong;
    emit wrongKeyChanged();
    // Fires only on the change from right to wrong. Two wrong keys in a row emit it once, though
    // wrongKeys_ counts both.
    if (wrong)
        emit wrongKeyEntered();
}

void DictionaryPractice::setComplete(bool complete)
{
    if (complete == complete_)
        return;
    complete_ = complete;
    emit completeChanged();
    // nextUnit() is empty once the word is complete, so it changes along with this flag.
    emit nextUnitChanged();
}

bool DictionaryPractice::handleKey(const QString &keyValue)
{
    if (!hasWord())
        return false;
    if (guard_.isActive())
        return false;
    const QString target = word();
    const TargetKeyStep step = judgeTargetKey(keyValue, target, typed_, complete_);
    // Recorded before the switch, because the expected unit depends on typed_, which accepting the
    // key extends. Erasing, moving on and keys that are not for this exercise are not recorded.
    if (step.kind == TargetKeyStep::Kind::Wrong || step.kind == TargetKeyStep::Kind::Accept)
        keys_.press(nextExpectedUnit(target, typed_).value_or(QString()), step.kind == TargetKeyStep::Kind::Accept,
                    scheduler_.nowMs());
    switch (step.kind) {
    case TargetKeyStep::Kind::NotMine: return false;
    case TargetKeyStep::Kind::GoOn: next(); return true; // nothing more on the last entry
    case TargetKeyStep::Kind::Erase:
        // Removes a whole grapheme, so one erase can undo several accepted keys.
        setTyped(eraseLastGrapheme(typed_));
        setWrongKey(false);
        return true;
    case TargetKeyStep::Kind::Wrong:
        ++wrongKeys_;
        // typed_ stays as it was, so the same unit is still expected next.
        setWrongKey(true);
        return true;
    case TargetKeyStep::Kind::Accept: break;
    }
    if (firstKeyMs_ < 0)
        firstKeyMs_ = scheduler_.nowMs();
    setTyped(typed_ + step.unit);
    setWrongKey(false);
    if (typed_ == target) {
        setComplete(true);
        keys_.flush();
        ++completed_;
        emit completedCountChanged();
        // The values come from firstKeyMs_ and wrongKeys_, which resetWord and retry clear, so the
        // word must not be changed or restarted before this point. A word finished by a single key
        // has an elapsed time of about zero.
        emit wordFinished({{QStringLiteral("word"), target},
                           {QStringLiteral("elapsedMs"), scheduler_.nowMs() - firstKeyMs_},
                           {QStringLiteral("graphemes"), int(splitGraphemes(target).size())},
                           {QStringLiteral("wrongKeys"), wrongKeys_}});
    }
    return true;
}

void DictionaryPractice::setWindowHeight(double height)
{
    if (height == windowHeight_)
        return;
    windowHeight_ = height;
    emit windowHeightChanged();
    recomputeKeyboardScale();
}

void DictionaryPractice::updateKeyboardRegion(double width, double height)
{
    regionWidth_ = width;
    regionHeight_ = height;
    recomputeKeyboardScale();
}

KeyboardScaleRule dictionaryKeyboardScaleRule(double windowInnerHeight)
{
    // The limits are inclusive: a height of 960 gets 0.94, 961 to 1080 gets 1.02, and anything
    // taller 1.35.
    const double max = windowInnerHeight <= 960 ? 0.94 : windowInnerHeight <= 1080 ? 1.02 : 1.35;
    return {0.38, max, 16, 16};
}

void DictionaryPractice::recomputeKeyboardScale()
{
    const std::optional<double> candidate =
        keyboardScaleCandidate(dictionaryKeyboardScaleRule(windowHeight_), regionWidth_, regionHeight_);
    // Without a candidate the last scale stays in force, so the keyboard keeps its size.
    if (!candidate)
        return;
    const double next = settleKeyboardScale(scale_, *candidate);
    if (next == scale_)
        return;
    scale_ = next;
    emit keyboardScaleChanged();
}

int DictionaryPractice::keyboardFrameWidth() const
{
    // At scale 0.94 the width is 646.72, so 646 pixels. Rounding down keeps the frame from
    // exceeding the scaled box.
    return floorPixels(kKeyboardBoxWidth * scale_);
}

int DictionaryPractice::keyboardFrameHeight() const
{
    return floorPixels(kKeyboardBoxHeight * scale_);
}

} // namespace tavimora
