#include "games/bird/bird_game.h"

#include "common/mt_random.h"
#include "common/qt_scheduler.h"
#include "keyboard/key_map.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

constexpr const char16_t *kEasyKeys = u"qwertyuiopzxcvbn";
constexpr const char16_t *kMediumKeys = u"asdfghjkl;',.[]";
constexpr const char16_t *kHardKeys = u"1234567890m";

std::vector<QString> buildPool(std::initializer_list<const char16_t *> keyLists)
{
    std::vector<QString> pool;
    for (const char16_t *keys : keyLists) {
        for (const QChar key : QString::fromUtf16(keys)) {
            const QString k(key);
            const QString text = mapKey(k);
            if (text != k && std::find(pool.begin(), pool.end(), text) == pool.end())
                pool.push_back(text);
        }
    }
    return pool;
}

bool isIgnoredKey(const QString &key)
{
    return key == QLatin1String("Shift") || key == QLatin1String("Control") || key == QLatin1String("Alt")
        || key == QLatin1String("Meta") || key == QLatin1String("Tab") || key == QLatin1String("Escape");
}

// One code point: a single UTF-16 unit or one surrogate pair.
bool isOneCharacter(const QString &s)
{
    return s.size() == 1 || (s.size() == 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate());
}

// Smallest x wins; on equal x the earlier bird (strict comparison keeps it).
template <typename Pred>
int nearestBird(const std::vector<Bird> &birds, Pred accept)
{
    int best = -1;
    for (int i = 0; i < int(birds.size()); ++i) {
        if (accept(birds[std::size_t(i)]) && (best < 0 || birds[std::size_t(i)].x < birds[std::size_t(best)].x))
            best = i;
    }
    return best;
}

int roundPx(double v)
{
    return int(std::floor(v + 0.5));
}

} // namespace

const std::vector<BirdDifficulty> &birdDifficulties()
{
    static const std::vector<BirdDifficulty> table{
        {"easy", "Easy", 1500, 70, 95},
        {"medium", "Medium", 1050, 95, 128},
        {"hard", "Hard", 780, 125, 170},
    };
    return table;
}

const BirdDifficulty *birdDifficulty(const QString &key)
{
    for (const BirdDifficulty &d : birdDifficulties()) {
        if (key == QLatin1String(d.key))
            return &d;
    }
    return nullptr;
}

const std::vector<QString> &birdPool(const QString &difficultyKey)
{
    static const std::vector<QString> easy = buildPool({kEasyKeys});
    static const std::vector<QString> medium = buildPool({kEasyKeys, kMediumKeys});
    static const std::vector<QString> hard = buildPool({kEasyKeys, kMediumKeys, kHardKeys});
    static const std::vector<QString> none;
    if (difficultyKey == QLatin1String("easy"))
        return easy;
    if (difficultyKey == QLatin1String("medium"))
        return medium;
    if (difficultyKey == QLatin1String("hard"))
        return hard;
    return none;
}

const std::vector<BalloonColors> &balloonColorTable()
{
    static const std::vector<BalloonColors> table{
        {QColor(0xFD, 0xE0, 0x47), QColor(0xEA, 0xB3, 0x08), QColor(0xEA, 0xB3, 0x08)},
        {QColor(0xF9, 0xA8, 0xD4), QColor(0xEC, 0x48, 0x99), QColor(0xEC, 0x48, 0x99)},
        {QColor(0xC4, 0xB5, 0xFD), QColor(0x8B, 0x5C, 0xF6), QColor(0x8B, 0x5C, 0xF6)},
        {QColor(0x7D, 0xD3, 0xFC), QColor(0xA5, 0xB4, 0xFC), QColor(0x81, 0x8C, 0xF8)},
        {QColor(0x67, 0xE8, 0xF9), QColor(0x06, 0xB6, 0xD4), QColor(0x06, 0xB6, 0xD4)},
        {QColor(0x6E, 0xE7, 0xB7), QColor(0x10, 0xB9, 0x81), QColor(0x10, 0xB9, 0x81)},
    };
    return table;
}

// ---------------------------------------------------------------------------

BirdListModel::BirdListModel(QObject *parent)
    : QAbstractListModel(parent)
    , xRole_{XRole}
{
    // Enough for the busiest game (about 77 births, never all on screen) so
    // that frame ticks never reallocate.
    birds_.reserve(128);
}

int BirdListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(birds_.size());
}

QVariant BirdListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(birds_.size()))
        return {};
    const Bird &b = birds_[std::size_t(index.row())];
    const BalloonColors &c = balloonColorTable()[std::size_t(b.color)];
    switch (role) {
    case BirdIdRole: return b.id;
    case CharacterRole: return b.character;
    case XRole: return b.x;
    case YRole: return b.y;
    case SpeedRole: return b.speed;
    case ColorIndexRole: return b.color;
    case BalloonTopRole: return c.top;
    case BalloonBottomRole: return c.bottom;
    case BalloonOutlineRole: return c.outline;
    default: return {};
    }
}

QHash<int, QByteArray> BirdListModel::roleNames() const
{
    return {
        {BirdIdRole, "birdId"},         {CharacterRole, "character"},     {XRole, "birdX"},
        {YRole, "birdY"},               {SpeedRole, "speed"},             {ColorIndexRole, "colorIndex"},
        {BalloonTopRole, "balloonTop"}, {BalloonBottomRole, "balloonBottom"},
        {BalloonOutlineRole, "balloonOutline"},
    };
}

void BirdListModel::clear()
{
    if (birds_.empty())
        return;
    beginResetModel();
    birds_.clear();
    endResetModel();
    emit countChanged();
}

void BirdListModel::append(const Bird &bird)
{
    const int row = int(birds_.size());
    beginInsertRows({}, row, row);
    birds_.push_back(bird);
    endInsertRows();
    emit countChanged();
}

void BirdListModel::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    birds_.erase(birds_.begin() + row);
    endRemoveRows();
    emit countChanged();
}

int BirdListModel::advance(double dt, double exitX)
{
    int escaped = 0;
    for (Bird &b : birds_) {
        b.x -= b.speed * dt;
        escaped += b.x < exitX;
    }
    if (!birds_.empty() && dt != 0)
        emit dataChanged(index(0), index(int(birds_.size()) - 1), xRole_);
    if (escaped == 0)
        return 0;
    // Escapes are rare (a few per game), so removing them one run at a time
    // is cheaper than a reset that would rebuild every bird's delegate.
    for (int row = int(birds_.size()) - 1; row >= 0;) {
        if (birds_[std::size_t(row)].x >= exitX) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && birds_[std::size_t(first - 1)].x < exitX)
            --first;
        beginRemoveRows({}, first, row);
        birds_.erase(birds_.begin() + first, birds_.begin() + row + 1);
        endRemoveRows();
        row = first - 1;
    }
    emit countChanged();
    return escaped;
}

// ---------------------------------------------------------------------------

BirdGame::BirdGame(QObject *parent)
    : QObject(parent)
    , ownedScheduler_(std::make_unique<QtScheduler>())
    , ownedRandom_(std::make_unique<MtRandom>())
    , scheduler_(ownedScheduler_.get())
    , random_(ownedRandom_.get())
{
    init();
}

BirdGame::BirdGame(Scheduler *scheduler, RandomSource *random, QObject *parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , random_(random)
{
    init();
}

void BirdGame::init()
{
    // The bird list is a member, not a child: QML must never try to own it.
    QQmlEngine::setObjectOwnership(&birds_, QQmlEngine::CppOwnership);
    connect(this, &BirdGame::gameStateChanged, this, &BirdGame::statusChanged);
    connect(this, &BirdGame::statsChanged, this, &BirdGame::statusChanged);
    connect(this, &BirdGame::nextTargetCharChanged, this, &BirdGame::statusChanged);
    connect(this, &BirdGame::typedFeedbackChanged, this, &BirdGame::statusChanged);
}

BirdGame::~BirdGame()
{
    // An injected scheduler outlives the game: nothing of ours may fire later.
    scheduler_->cancel(clock_);
    scheduler_->cancel(feedbackClear_);
}

void BirdGame::setDifficulty(const QString &key)
{
    if (key == difficulty_ || !birdDifficulty(key))
        return;
    difficulty_ = key;
    emit difficultyChanged();
}

QVariantList BirdGame::difficulties() const
{
    QVariantList out;
    for (const BirdDifficulty &d : birdDifficulties())
        out.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(d.key)},
                               {QStringLiteral("label"), QString::fromLatin1(d.label)}});
    return out;
}

QString BirdGame::gameState() const
{
    switch (state_) {
    case State::Playing: return QStringLiteral("playing");
    case State::Finished: return QStringLiteral("finished");
    case State::Menu: break;
    }
    return QStringLiteral("menu");
}

int BirdGame::timerPercent() const
{
    // Rounded to the nearest whole percent, halves up, in integers.
    return (200 * timeLeft_ + kGameSeconds) / (2 * kGameSeconds);
}

QString BirdGame::resultTitle() const
{
    return lives_ > 0 ? QStringLiteral("Time Up!") : QStringLiteral("Game Over!");
}

QVariantMap BirdGame::typedFeedback() const
{
    if (feedback_.keyToken.isEmpty())
        return {};
    return {
        {QStringLiteral("keyToken"), feedback_.keyToken},
        {QStringLiteral("mappedChar"), feedback_.mappedChar},
        {QStringLiteral("matched"), feedback_.matched},
    };
}

QVariantMap BirdGame::status() const
{
    return {
        {QStringLiteral("gameState"), gameState()},
        {QStringLiteral("timeLeft"), timeLeft_},
        {QStringLiteral("timerPercent"), timerPercent()},
        {QStringLiteral("score"), score_},
        {QStringLiteral("combo"), combo_},
        {QStringLiteral("lives"), lives_},
        {QStringLiteral("nextTargetChar"), nextTarget_},
        {QStringLiteral("typedFeedback"), typedFeedback()},
        {QStringLiteral("missedBirds"), missed_},
    };
}

const BirdDifficulty &BirdGame::currentDifficulty() const
{
    const BirdDifficulty *d = birdDifficulty(difficulty_);
    return d ? *d : birdDifficulties().front();
}

double BirdGame::nowMs() const
{
    return double(scheduler_->nowMs());
}

void BirdGame::start()
{
    scheduler_->cancel(clock_);
    scheduler_->cancel(feedbackClear_);
    clock_ = feedbackClear_ = Scheduler::kNoTimer;

    timeLeft_ = kGameSeconds;
    score_ = combo_ = bestCombo_ = 0;
    lives_ = kHearts;
    missed_ = mistakes_ = 0;
    birds_.clear();
    birdIds_ = 0;
    bornYet_ = false;
    lastBirthMs_ = 0;
    lastFrameMs_ = nowMs();
    setFeedback({});
    updateNextTarget();
    emit statsChanged();

    setState(State::Playing);
    clock_ = scheduler_->startRepeating(1000, [this] { clockTick(); });
}

void BirdGame::showMenu()
{
    if (state_ == State::Playing)
        return;
    setState(State::Menu);
}

void BirdGame::setState(State s)
{
    if (s == state_)
        return;
    state_ = s;
    emit gameStateChanged();
}

void BirdGame::finish()
{
    scheduler_->cancel(clock_);
    clock_ = Scheduler::kNoTimer;
    setState(State::Finished);
}

void BirdGame::clockTick()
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

void BirdGame::measureArena(double innerWidth, double innerHeight)
{
    const int w = std::max(kMinArenaWidth, roundPx(innerWidth));
    const int h = std::max(kMinArenaHeight, roundPx(innerHeight));
    if (w == arenaWidth_ && h == arenaHeight_)
        return;
    arenaWidth_ = w;
    arenaHeight_ = h;
    emit arenaSizeChanged();
}

void BirdGame::advanceFrame(double timestampMs)
{
    if (state_ != State::Playing)
        return;
    const double dt = std::clamp((timestampMs - lastFrameMs_) / 1000.0, 0.0, kMaxStepSeconds);
    lastFrameMs_ = timestampMs;

    // The first bird comes on the game's first tick whatever the clock reads:
    // a clock that started less than one spawn interval ago must not hold it.
    if (!bornYet_ || timestampMs - lastBirthMs_ >= currentDifficulty().spawnMs) {
        bornYet_ = true;
        lastBirthMs_ = timestampMs;
        spawnBird();
    }

    const int escaped = birds_.advance(dt, kExitX);
    updateNextTarget();
    if (escaped > 0)
        loseHearts(escaped);
}

void BirdGame::loseHearts(int escaped)
{
    lives_ = std::max(0, lives_ - escaped);
    combo_ = 0;
    missed_ += escaped;
    emit statsChanged();
    if (lives_ == 0)
        finish();
}

double BirdGame::draw()
{
    return std::clamp(random_->next(), 0.0, 1.0);
}

void BirdGame::spawnBird()
{
    const std::vector<QString> &pool = birdPool(difficulty_);
    auto pick = [&] {
        const std::size_t n = pool.size();
        return pool[std::min(n - 1, std::size_t(draw() * double(n)))];
    };
    Bird b;
    if (pool.size() == 1) {
        b.character = pool.front();
    } else if (pool.size() > 1) {
        do {
            b.character = pick();
        } while (b.character == nextTarget_);
    }
    b.x = arenaWidth_ + kBirthOffset;
    const double topLimit = std::max(12, arenaHeight_ - 176);
    b.y = 8 + draw() * (topLimit - 8);
    const BirdDifficulty &d = currentDifficulty();
    b.speed = d.speedMin + draw() * (d.speedMax - d.speedMin);
    const std::size_t colors = balloonColorTable().size();
    b.color = int(std::min(colors - 1, std::size_t(draw() * double(colors))));
    b.id = ++birdIds_;
    birds_.append(b);
}

void BirdGame::updateNextTarget()
{
    const auto &birds = birds_.birds();
    const int i = nearestBird(birds, [](const Bird &) { return true; });
    const QString next = i < 0 ? QString() : birds[std::size_t(i)].character;
    if (next == nextTarget_)
        return;
    nextTarget_ = next;
    emit nextTargetCharChanged();
}

void BirdGame::setFeedback(const Feedback &f)
{
    if (f.keyToken == feedback_.keyToken && f.mappedChar == feedback_.mappedChar && f.matched == feedback_.matched)
        return;
    feedback_ = f;
    emit typedFeedbackChanged();
}

bool BirdGame::handleKey(const QString &keyValue)
{
    if (state_ != State::Playing || isIgnoredKey(keyValue))
        return false;
    QString token = keyValue;
    if (token.size() == 1 && token.at(0) >= u'A' && token.at(0) <= u'Z')
        token = token.toLower();
    if (!isOneCharacter(token))
        return false;

    const QString mapped = mapKey(token);
    const auto &birds = birds_.birds();
    const int hit = nearestBird(birds, [&](const Bird &b) { return b.character == mapped; });
    if (hit >= 0) {
        ++combo_;
        bestCombo_ = std::max(bestCombo_, combo_);
        score_ += 10 + std::min(20, 2 * (combo_ - 1));
        birds_.removeAt(hit);
        updateNextTarget();
    } else {
        combo_ = 0;
        ++mistakes_;
    }
    emit statsChanged();
    setFeedback({token, mapped, hit >= 0});

    scheduler_->cancel(feedbackClear_);
    feedbackClear_ = scheduler_->startOnce(kFeedbackMs, [this] {
        feedbackClear_ = Scheduler::kNoTimer;
        setFeedback({});
    });
    return true;
}

} // namespace tavimora
