#include "games/underwater/underwater_game.h"

#include "common/mt_random.h"
#include "common/qt_scheduler.h"
#include "games/strip/game_keyboard_strip.h"
#include "keyboard/key_map.h"
#include "keyboard/target_markup.h"
#include "shell/asset_store.h"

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
        std::vector<QString> out = stripUnshiftedUnits();
        std::stable_sort(out.begin(), out.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return out;
    }();
    return units;
}

bool isIgnoredKey(const QString &key)
{
    return key == QLatin1String("Shift") || key == QLatin1String("Control") || key == QLatin1String("Alt")
        || key == QLatin1String("Meta") || key == QLatin1String("Tab");
}

// One code point: a single UTF-16 unit or one surrogate pair.
bool isOneCharacter(const QString &s)
{
    return s.size() == 1 || (s.size() == 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate());
}

// Smallest x wins; on equal x the earlier animal (strict comparison keeps it).
template <typename Pred>
int nearestAnimal(const std::vector<SeaAnimal> &animals, Pred accept)
{
    int best = -1;
    for (int i = 0; i < int(animals.size()); ++i) {
        const SeaAnimal &a = animals[std::size_t(i)];
        if (accept(a) && (best < 0 || a.x < animals[std::size_t(best)].x))
            best = i;
    }
    return best;
}

int roundPx(double v)
{
    return int(std::floor(v + 0.5));
}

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
    for (const UnderwaterDifficulty &d : underwaterDifficulties()) {
        if (key == QLatin1String(d.key))
            return &d;
    }
    return nullptr;
}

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
    : QAbstractListModel(parent)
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

void SeaAnimalListModel::clear()
{
    if (animals_.empty())
        return;
    beginResetModel();
    animals_.clear();
    endResetModel();
    emit countChanged();
}

void SeaAnimalListModel::append(const SeaAnimal &animal)
{
    const int row = int(animals_.size());
    beginInsertRows({}, row, row);
    animals_.push_back(animal);
    endInsertRows();
    emit countChanged();
}

void SeaAnimalListModel::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    animals_.erase(animals_.begin() + row);
    endRemoveRows();
    emit countChanged();
}

void SeaAnimalListModel::advanceProgress(int row)
{
    ++animals_[std::size_t(row)].progress;
    emit dataChanged(index(row), index(row), progressRoles_);
}

int SeaAnimalListModel::advance(double dt, double exitX)
{
    int escaped = 0;
    for (SeaAnimal &a : animals_) {
        a.x -= a.speed * dt;
        escaped += a.x < exitX;
    }
    if (!animals_.empty() && dt != 0)
        emit dataChanged(index(0), index(int(animals_.size()) - 1), xRole_);
    if (escaped == 0)
        return 0;
    // Escapes are rare, so removing them one run at a time is cheaper than a
    // reset that would rebuild every animal's delegate.
    for (int row = int(animals_.size()) - 1; row >= 0;) {
        if (animals_[std::size_t(row)].x >= exitX) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && animals_[std::size_t(first - 1)].x < exitX)
            --first;
        beginRemoveRows({}, first, row);
        animals_.erase(animals_.begin() + first, animals_.begin() + row + 1);
        endRemoveRows();
        row = first - 1;
    }
    emit countChanged();
    return escaped;
}

// ---------------------------------------------------------------------------

UnderwaterGame::UnderwaterGame(QObject *parent)
    : QObject(parent)
    , ownedScheduler_(std::make_unique<QtScheduler>())
    , ownedRandom_(std::make_unique<MtRandom>())
    , scheduler_(ownedScheduler_.get())
    , random_(ownedRandom_.get())
{
    init();
    loader_.start(AssetStore::builtIn());
}

UnderwaterGame::UnderwaterGame(Scheduler *scheduler, RandomSource *random, QObject *parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , random_(random)
{
    init();
}

void UnderwaterGame::init()
{
    // The animal list is a member, not a child: QML must never try to own it.
    QQmlEngine::setObjectOwnership(&animals_, QQmlEngine::CppOwnership);
    connect(&loader_, &AsyncDictionaryLoader::loaded, this, &UnderwaterGame::applyLoad);
    connect(this, &UnderwaterGame::gameStateChanged, this, &UnderwaterGame::statusChanged);
    connect(this, &UnderwaterGame::statsChanged, this, &UnderwaterGame::statusChanged);
    connect(this, &UnderwaterGame::nextTargetChanged, this, &UnderwaterGame::statusChanged);
    connect(this, &UnderwaterGame::typedFeedbackChanged, this, &UnderwaterGame::statusChanged);
}

UnderwaterGame::~UnderwaterGame()
{
    // An injected scheduler outlives the game: nothing of ours may fire later.
    scheduler_->cancel(clock_);
    scheduler_->cancel(feedbackClear_);
}

bool UnderwaterGame::loadWith(std::function<DictionaryLoad()> load)
{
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

void UnderwaterGame::setDifficulty(const QString &key)
{
    if (key == difficulty_ || !underwaterDifficulty(key))
        return;
    difficulty_ = key;
    emit difficultyChanged();
}

QVariantList UnderwaterGame::difficulties() const
{
    QVariantList out;
    for (const UnderwaterDifficulty &d : underwaterDifficulties())
        out.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(d.key)},
                               {QStringLiteral("label"), QString::fromLatin1(d.label)}});
    return out;
}

QString UnderwaterGame::gameState() const
{
    switch (state_) {
    case State::Playing: return QStringLiteral("playing");
    case State::Finished: return QStringLiteral("finished");
    case State::Menu: break;
    }
    return QStringLiteral("menu");
}

int UnderwaterGame::timerPercent() const
{
    // Rounded to the nearest whole percent, halves up, in integers.
    return (200 * timeLeft_ + kGameSeconds) / (2 * kGameSeconds);
}

QString UnderwaterGame::resultTitle() const
{
    return lives_ > 0 ? QStringLiteral("Time Up!") : QStringLiteral("Game Over!");
}

QVariantMap UnderwaterGame::typedFeedback() const
{
    if (feedback_.keyToken.isEmpty())
        return {};
    return {
        {QStringLiteral("keyToken"), feedback_.keyToken},
        {QStringLiteral("mappedToken"), feedback_.mappedToken},
        {QStringLiteral("matched"), feedback_.matched},
    };
}

QVariantMap UnderwaterGame::status() const
{
    return {
        {QStringLiteral("gameState"), gameState()},
        {QStringLiteral("timeLeft"), timeLeft_},
        {QStringLiteral("timerPercent"), timerPercent()},
        {QStringLiteral("score"), score_},
        {QStringLiteral("combo"), combo_},
        {QStringLiteral("lives"), lives_},
        {QStringLiteral("nextTargetToken"), nextToken_},
        {QStringLiteral("typedFeedback"), typedFeedback()},
        {QStringLiteral("missedCreatures"), missed_},
        {QStringLiteral("nextTargetWord"), nextWord_},
    };
}

const UnderwaterDifficulty &UnderwaterGame::currentDifficulty() const
{
    const UnderwaterDifficulty *d = underwaterDifficulty(difficulty_);
    return d ? *d : underwaterDifficulties().front();
}

double UnderwaterGame::nowMs() const
{
    return double(scheduler_->nowMs());
}

bool UnderwaterGame::start()
{
    if (!canStart())
        return false;
    scheduler_->cancel(clock_);
    scheduler_->cancel(feedbackClear_);
    clock_ = feedbackClear_ = Scheduler::kNoTimer;

    timeLeft_ = kGameSeconds;
    score_ = combo_ = bestCombo_ = 0;
    lives_ = kHearts;
    missed_ = mistakes_ = 0;
    animals_.clear();
    animalIds_ = 0;
    bornYet_ = false;
    lastBirthMs_ = 0;
    lastFrameMs_ = nowMs();
    setFeedback({});
    updateNextTarget();
    emit statsChanged();

    setState(State::Playing);
    clock_ = scheduler_->startRepeating(1000, [this] { clockTick(); });
    return true;
}

void UnderwaterGame::showMenu()
{
    if (state_ == State::Playing)
        return;
    setState(State::Menu);
}

void UnderwaterGame::setState(State s)
{
    if (s == state_)
        return;
    state_ = s;
    emit gameStateChanged();
}

void UnderwaterGame::finish()
{
    scheduler_->cancel(clock_);
    clock_ = Scheduler::kNoTimer;
    setState(State::Finished);
}

void UnderwaterGame::clockTick()
{
    if (state_ != State::Playing)
        return;
    if (timeLeft_ <= 1) {
        timeLeft_ = 0;
        emit statsChanged();
        finish();
        return;
    }
    --timeLeft_;
    emit statsChanged();
}

void UnderwaterGame::measureArena(double innerWidth, double innerHeight)
{
    const int w = std::max(kMinArenaWidth, roundPx(innerWidth));
    const int h = std::max(kMinArenaHeight, roundPx(innerHeight));
    if (w == arenaWidth_ && h == arenaHeight_)
        return;
    arenaWidth_ = w;
    arenaHeight_ = h;
    emit arenaSizeChanged();
}

void UnderwaterGame::advanceFrame(double timestampMs)
{
    if (state_ != State::Playing)
        return;
    const double dt = std::clamp((timestampMs - lastFrameMs_) / 1000.0, 0.0, kMaxStepSeconds);
    lastFrameMs_ = timestampMs;

    // The first animal comes on the game's first tick whatever the clock
    // reads: a clock started less than one spawn interval ago must not hold it.
    if (!bornYet_ || timestampMs - lastBirthMs_ >= currentDifficulty().spawnMs) {
        bornYet_ = true;
        lastBirthMs_ = timestampMs;
        spawnAnimal();
    }

    const int escaped = animals_.advance(dt, kExitX);
    updateNextTarget();
    if (escaped > 0)
        loseHearts(escaped);
}

void UnderwaterGame::loseHearts(int count)
{
    lives_ = std::max(0, lives_ - count);
    combo_ = 0;
    missed_ += count;
    emit statsChanged();
    if (lives_ == 0)
        finish();
}

double UnderwaterGame::draw()
{
    const double r = random_->next();
    return r >= 0 && r < 1 ? r : 0;
}

const ReadyWord &UnderwaterGame::drawWord()
{
    const std::size_t n = pool_.size();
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

void UnderwaterGame::spawnAnimal()
{
    if (pool_.empty())
        return;
    const ReadyWord &word = drawWord();
    SeaAnimal a;
    a.word = word.word;
    a.units = word.units;
    a.x = arenaWidth_ + kBirthOffset;
    const double topLimit = std::max(24, arenaHeight_ - 152);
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
    const int i = nearestAnimal(animals, [](const SeaAnimal &) { return true; });
    QString token, word;
    int id = 0;
    if (i >= 0) {
        const SeaAnimal &a = animals[std::size_t(i)];
        token = a.units.value(a.progress);
        word = a.word;
        id = a.id;
    }
    if (token == nextToken_ && word == nextWord_ && id == nextId_)
        return;
    nextToken_ = token;
    nextWord_ = word;
    nextId_ = id;
    emit nextTargetChanged();
}

void UnderwaterGame::setFeedback(const Feedback &f)
{
    if (f.keyToken == feedback_.keyToken && f.mappedToken == feedback_.mappedToken && f.matched == feedback_.matched)
        return;
    feedback_ = f;
    emit typedFeedbackChanged();
}

void UnderwaterGame::restartFeedbackClear()
{
    scheduler_->cancel(feedbackClear_);
    feedbackClear_ = scheduler_->startOnce(kFeedbackMs, [this] {
        feedbackClear_ = Scheduler::kNoTimer;
        setFeedback({});
    });
}

bool UnderwaterGame::handleKey(const QString &keyValue)
{
    if (state_ != State::Playing || isIgnoredKey(keyValue))
        return false;

    if (keyValue == QLatin1String("Escape")) {
        const int i = nearestAnimal(animals_.animals(), [](const SeaAnimal &) { return true; });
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

    QString token = keyValue;
    if (token.size() == 1 && token.at(0) >= u'A' && token.at(0) <= u'Z')
        token = token.toLower();
    if (!isOneCharacter(token))
        return false;

    const QString mapped = mapKey(token);
    const auto &animals = animals_.animals();
    const int hit = nearestAnimal(animals, [&](const SeaAnimal &a) { return a.units.value(a.progress) == mapped; });
    setFeedback({token, mapped, hit >= 0});
    if (hit >= 0) {
        const SeaAnimal &a = animals[std::size_t(hit)];
        if (a.progress + 1 == a.units.size()) {
            ++combo_;
            bestCombo_ = std::max(bestCombo_, combo_);
            score_ += 16 + 3 * int(a.units.size()) + std::min(30, 2 * combo_);
            animals_.removeAt(hit);
        } else {
            score_ += 3;
            animals_.advanceProgress(hit);
        }
        updateNextTarget();
    } else {
        combo_ = 0;
        ++mistakes_;
    }
    emit statsChanged();
    restartFeedbackClear();
    return true;
}

} // namespace tavimora
