/*
 * Runs a typing game in which animals carrying words cross the arena and a word is typed unit by
 * unit, a unit being what one unshifted key press gives. A loaded dictionary becomes a pool of
 * words split into such units; spawn() draws from the pool, and handleKey() matches a press
 * against the next unit of the animals in play. Hearts, score and combo come from ArenaGame. After
 * a change to the animals, updateNextTarget() must run so that the published target, which
 * drawWord() also reads to avoid repeats, stays in step.
 */
#include "games/underwater/underwater_game.h"

#include "games/strip/game_keyboard_strip.h"
#include "keyboard/key_map.h"
#include "keyboard/target_markup.h"
#include "assets/asset_store.h"

#include <QQmlEngine>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

// The unshifted units, the two-code-point ones first: "ဒ်" must be taken whole
// before "ဒ" alone could match and leave "်" (a key of its own) behind, which
// would ask the learner for two presses where the keyboard has one.
const std::vector<QString> &unitsLongestFirst()
{
    static const std::vector<QString> units = [] {
        // Works on a copy, as the strip's own list must stay in row order.
        std::vector<QString> out = stripUnshiftedUnits();
        std::stable_sort(out.begin(), out.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return out;
    }();
    return units;
}

// spawn() picks from these with a literal 3 and a top index of 2, so the list and both numbers
// must change together.
const char *const kVariants[] = {"fish", "turtle", "jelly"};

} // namespace

const std::vector<UnderwaterDifficulty> &underwaterDifficulties()
{
    static const std::vector<UnderwaterDifficulty> table{
        {"easy", "Easy", 1700, 56, 84},
        {"medium", "Medium", 1250, 74, 108},
        {"hard", "Hard", 950, 96, 132},
    };
    return table;
}

const UnderwaterDifficulty *underwaterDifficulty(const QString &key)
{
    return findArenaDifficulty(underwaterDifficulties(), key);
}

// Takes the longest unit that fits at each position and never goes back to try a shorter one. A
// position where no unit fits, such as a character only Shift gives, rejects the whole word with
// nullopt; an empty word gives an empty list instead.
std::optional<QStringList> splitUnderwaterWord(const QString &word)
{
    QStringList units;
    qsizetype pos = 0;
    const QStringView rest(word);
    while (pos < word.size()) {
        const QString *found = nullptr;
        for (const QString &unit : unitsLongestFirst()) {
            if (rest.sliced(pos).startsWith(unit)) {
                found = &unit;
                break;
            }
        }
        if (!found)
            return std::nullopt;
        units.append(*found);
        pos += found->size();
    }
    return units;
}

std::vector<ReadyWord> buildReadyWords(const QList<DictionaryEntry> &entries)
{
    std::vector<ReadyWord> pool;
    QSet<QString> taken;
    for (const DictionaryEntry &entry : entries) {
        const QString word = trimDictionaryWord(entry.word);
        if (word.isEmpty() || taken.contains(word))
            continue;
        std::optional<QStringList> units = splitUnderwaterWord(word);
        if (!units || units->size() < kMinWordUnits || units->size() > kMaxWordUnits)
            continue;
        taken.insert(word);
        pool.push_back({word, std::move(*units)});
    }
    return pool;
}

const std::vector<SeaAnimalColors> &seaAnimalColorTable()
{
    static const std::vector<SeaAnimalColors> table{
        {QColor(0x22, 0xD3, 0xEE), QColor(0x0F, 0x76, 0x6E), QColor(0xEC, 0xFE, 0xFF)},
        {QColor(0xF4, 0x72, 0xB6), QColor(0x9D, 0x17, 0x4D), QColor(0xFF, 0xE4, 0xF1)},
        {QColor(0xA3, 0xE6, 0x35), QColor(0x3F, 0x62, 0x12), QColor(0xEC, 0xFC, 0xCB)},
        {QColor(0xF5, 0x9E, 0x0B), QColor(0x92, 0x40, 0x0E), QColor(0xFF, 0xED, 0xD5)},
        {QColor(0x60, 0xA5, 0xFA), QColor(0x1E, 0x3A, 0x8A), QColor(0xDB, 0xEA, 0xFE)},
    };
    return table;
}

int underwaterWordPixelSize(int codePoints, bool wide)
{
    if (codePoints <= 7)
        return wide ? 36 : 30;
    return wide ? 28 : 24;
}

QString underwaterLabelHtml(const QString &word, const QStringList &units, int progress)
{
    // `progress` counts units while the markup takes a length within the word, so the sizes of the
    // typed units are added up: with units of 2, 1 and 1 characters and a progress of 2, `typed`
    // is 3. The bound on units.size() keeps an overlong progress from reading past the list.
    int typed = 0;
    for (int i = 0; i < progress && i < units.size(); ++i)
        typed += int(units[i].size());
    // The grapheme being typed is the one holding the next unit.
    const TargetSegments segments = buildTargetSegments(word, typed, QColor(0x05, 0x96, 0x69),
                                                        QColor(0x0F, 0x17, 0x2A), QColor(0x64, 0x74, 0x8B));
    return segments.html;
}

// ---------------------------------------------------------------------------

SeaAnimalListModel::SeaAnimalListModel(QObject *parent)
    : ArenaListModel(parent)
    , xRole_{XRole}
    , progressRoles_{ProgressRole, LabelHtmlRole}
{
    // Enough for the busiest game (about 63 births, never all on screen) so
    // that frame ticks never reallocate.
    animals_.reserve(96);
}

int SeaAnimalListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(animals_.size());
}

QVariant SeaAnimalListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(animals_.size()))
        return {};
    const SeaAnimal &a = animals_[std::size_t(index.row())];
    const SeaAnimalColors &c = seaAnimalColorTable()[std::size_t(a.colorIndex)];
    switch (role) {
    case AnimalIdRole: return a.id;
    case WordRole: return a.word;
    case UnitsRole: return a.units;
    case ProgressRole: return a.progress;
    case XRole: return a.x;
    case YRole: return a.y;
    case SpeedRole: return a.speed;
    case ColorIndexRole: return a.colorIndex;
    case VariantRole: return a.variant;
    case FillRole: return c.fill;
    case OutlineRole: return c.outline;
    case AccentRole: return c.accent;
    // Built afresh on request from word, units and progress. Typing changes the progress, which is
    // why advanceProgress() announces this role as well.
    case LabelHtmlRole: return underwaterLabelHtml(a.word, a.units, a.progress);
    default: return {};
    }
}

QHash<int, QByteArray> SeaAnimalListModel::roleNames() const
{
    return {
        {AnimalIdRole, "animalId"}, {WordRole, "word"},       {UnitsRole, "units"},
        {ProgressRole, "progress"}, {XRole, "animalX"},       {YRole, "animalY"},
        {SpeedRole, "speed"},       {ColorIndexRole, "colorIndex"}, {VariantRole, "variant"},
        {FillRole, "fill"},         {OutlineRole, "outline"}, {AccentRole, "accent"},
        {LabelHtmlRole, "labelHtml"},
    };
}

void SeaAnimalListModel::advanceProgress(int row)
{
    ++animals_[std::size_t(row)].progress;
    emit dataChanged(index(row), index(row), progressRoles_);
}

// ---------------------------------------------------------------------------

namespace {

ArenaGame::Rules underwaterRules()
{
    return {&underwaterDifficulties(),    UnderwaterGame::kExitX,         UnderwaterGame::kBirthOffset,
            UnderwaterGame::kFeedbackMs,  UnderwaterGame::kMinArenaWidth, UnderwaterGame::kMinArenaHeight,
            1100,                         320,                            "mappedToken",
            "underwater",                 "missedCreatures"};
}

} // namespace

UnderwaterGame::UnderwaterGame(QObject *parent) : UnderwaterGame(nullptr, nullptr, parent)
{
    loader_.start(AssetStore::builtIn());
}

UnderwaterGame::UnderwaterGame(Scheduler *scheduler, RandomSource *random, QObject *parent)
    : ArenaGame(underwaterRules(), scheduler, random, parent)
{
    // The animal list is a member, not a child: QML must never try to own it.
    QQmlEngine::setObjectOwnership(&animals_, QQmlEngine::CppOwnership);
    connect(&loader_, &AsyncDictionaryLoader::loaded, this, &UnderwaterGame::applyLoad);
    // addStatus() puts the next token and word in the status map, so a new target makes the status
    // stale too.
    connect(this, &UnderwaterGame::nextTargetChanged, this, &ArenaGame::statusChanged);
}

bool UnderwaterGame::loadWith(std::function<DictionaryLoad()> load)
{
    // Loading ends with the first result, good or bad; from then on new loads are refused and late
    // results ignored.
    if (!loading_)
        return false;
    return loader_.start(std::move(load));
}

void UnderwaterGame::applyLoad(const DictionaryLoad &result)
{
    if (!loading_)
        return;
    if (result.ok) {
        pool_ = buildReadyWords(result.entries);
        if (pool_.empty())
            error_ = QStringLiteral("No typable Tavimora words found in dictionary data.");
    } else if (result.isStoreError()) {
        error_ = QStringLiteral("Failed to load words (%1)").arg(result.status);
    } else if (!result.error.isEmpty()) {
        error_ = result.error;
    } else {
        error_ = QStringLiteral("Failed to load words");
    }
    loading_ = false;
    emit loadChanged();
}

void UnderwaterGame::addStatus(QVariantMap &status) const
{
    status.insert(QStringLiteral("nextTargetToken"), nextToken_);
    status.insert(QStringLiteral("missedCreatures"), missed());
    status.insert(QStringLiteral("nextTargetWord"), nextWord_);
}

void UnderwaterGame::clearItems()
{
    animals_.clear();
    // Ids start again at 1, which leaves 0 free to mean no target in updateNextTarget().
    animalIds_ = 0;
}

int UnderwaterGame::advanceItems(double dt)
{
    return animals_.advance(dt, kExitX);
}

// Draws a word other than the current target's when the pool allows it. If kMaxRedraws further
// draws still repeat it, the next entry is taken, wrapping round: with 5 words, index 4 goes to 0.
// The limit keeps a repetitive random source from looping forever. The pool must not be empty,
// since n − 1 would wrap round.
const ReadyWord &UnderwaterGame::drawWord()
{
    const std::size_t n = pool_.size();
    // min() keeps a draw of exactly 1.0 inside the pool: with n = 5 it would give index 5, and
    // becomes 4.
    auto pick = [&]() -> const ReadyWord & { return pool_[std::min(n - 1, std::size_t(draw() * double(n)))]; };
    const ReadyWord *w = &pick();
    if (n == 1)
        return *w;
    for (int i = 0; i < kMaxRedraws && w->word == nextWord_; ++i)
        w = &pick();
    if (w->word == nextWord_) // pool words are unique, so the next entry differs
        w = &pool_[(std::size_t(w - pool_.data()) + 1) % n];
    return *w;
}

void UnderwaterGame::spawn()
{
    if (pool_.empty())
        return;
    // The draws come in a fixed order: word, height, speed, colour, variant. Reordering them
    // changes which animals a given random sequence produces.
    const ReadyWord &word = drawWord();
    SeaAnimal a;
    a.word = word.word;
    a.units = word.units;
    a.x = arenaWidth() + kBirthOffset;
    // The 152 keeps births out of the bottom of the arena, and the 24 keeps the range from turning
    // over when the arena is low. A height of 500 gives y from 14 to 348; a height of 160 gives 14
    // to 24.
    const double topLimit = std::max(24, arenaHeight() - 152);
    a.y = 14 + draw() * (topLimit - 14);
    const UnderwaterDifficulty &d = currentDifficulty();
    a.speed = d.speedMin + draw() * (d.speedMax - d.speedMin);
    const std::size_t colors = seaAnimalColorTable().size();
    a.colorIndex = int(std::min(colors - 1, std::size_t(draw() * double(colors))));
    a.variant = QString::fromLatin1(kVariants[std::min<std::size_t>(2, std::size_t(draw() * 3))]);
    a.id = ++animalIds_;
    animals_.append(a);
}

void UnderwaterGame::updateNextTarget()
{
    const auto &animals = animals_.animals();
    const int i = nearestByX(animals);
    QString token, word;
    int id = 0;
    if (i >= 0) {
        const SeaAnimal &a = animals[std::size_t(i)];
        token = a.units.value(a.progress);
        word = a.word;
        id = a.id;
    }
    // The id is compared as well because two animals can carry the same word at the same progress,
    // and moving from one to the other is still a new target.
    if (token == nextToken_ && word == nextWord_ && id == nextId_)
        return;
    nextToken_ = token;
    nextWord_ = word;
    nextId_ = id;
    emit nextTargetChanged();
}

bool UnderwaterGame::handleKey(const QString &keyValue)
{
    if (playing() && keyValue == QLatin1String("Escape")) {
        const int i = nearestByX(animals_.animals());
        if (i >= 0) {
            animals_.removeAt(i);
            updateNextTarget();
            setFeedback({QStringLiteral("esc"), QStringLiteral("skip"), false});
            loseHearts(1);
        }
        // With nothing to skip the press still moves the clear of the
        // feedback on show, as any handled press does.
        restartFeedbackClear();
        return true;
    }

    const QString token = characterToken(keyValue);
    if (token.isEmpty())
        return false;

    const QString mapped = mapKey(token);
    const auto &animals = animals_.animals();
    // The nearest animal among those whose next unit matches is hit, not the nearest of all, so
    // the learner may work on another word than the suggested one, and switching between words
    // keeps the progress of each.
    const int hit = nearestByX(animals, [&](const SeaAnimal &a) { return a.units.value(a.progress) == mapped; });
    setFeedback({token, mapped, hit >= 0});
    if (hit >= 0) {
        const SeaAnimal &a = animals[std::size_t(hit)];
        if (a.progress + 1 == a.units.size()) {
            countCatch();
            // A catch pays by length and combo: 4 units at a combo of 5 give 16 + 12 + 10 = 38,
            // and the combo part stops at 30 from 15 on. The 3 points of an ordinary hit are not
            // added to it.
            addScore(16 + 3 * int(a.units.size()) + std::min(30, 2 * combo()));
            // `a` refers into the list, so it must not be read after this.
            animals_.removeAt(hit);
        } else {
            addScore(3);
            animals_.advanceProgress(hit);
        }
        updateNextTarget();
    } else {
        countMistake();
    }
    statsUpdated();
    restartFeedbackClear();
    return true;
}

} // namespace tavimora
