/*
 * Supplies what the bird round adds to ArenaGame: the letter pools, the balloon colours, the list
 * the view draws and the hooks of the shared round. spawn() puts a bird into the list,
 * advanceItems() moves the birds left and updateNextTarget() copies the nearest one's text into
 * nextTarget_. That text goes to the status strip through addStatus() and back into spawn(), which
 * avoids it. handleKey() maps a press to balloon text, then takes the nearest bird carrying it or
 * counts a mistake. nextTarget_ is a copy, so a change to the list has to be followed by
 * updateNextTarget().
 */
#include "games/bird/bird_game.h"

#include "keyboard/key_map.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace tavimora {

namespace {

constexpr const char16_t *kEasyKeys = u"qwertyuiopzxcvbn";
constexpr const char16_t *kMediumKeys = u"asdfghjkl;',.[]";
constexpr const char16_t *kHardKeys = u"1234567890m";

// A key that the map leaves unchanged is skipped, and so is a text already in the pool. Having no
// repeats is what lets spawn() redraw until it gets a different text.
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

} // namespace

// In an 1100 px arena a bird travels 90 + 1100 + 112 = 1302 px before it is gone: about 18.6 s at
// easy's 70 px/s, about 7.7 s at hard's 170 px/s.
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
    return findArenaDifficulty(birdDifficulties(), key);
}

// The pools nest: medium holds easy's texts too, and hard holds both. The first call builds them
// all, whichever key it asks for.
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

// Bird::color is a row number here and spawn() reads the table's size, so a new row needs no other
// change.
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
    : ArenaListModel(parent)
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
    // The colour index is not range-checked here; it relies on spawn() keeping it below the
    // table's size.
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

// ---------------------------------------------------------------------------

namespace {

ArenaGame::Rules birdRules()
{
    // Filled by position, so the order must follow the fields of Rules. 1100 and 370 are the
    // arena's size until the view first measures it.
    return {&birdDifficulties(),        BirdGame::kExitX,          BirdGame::kBirthOffset,
            BirdGame::kFeedbackMs,      BirdGame::kMinArenaWidth,  BirdGame::kMinArenaHeight,
            1100,                       370,                       "mappedChar",
            "bird",                     "missedBirds"};
}

} // namespace

BirdGame::BirdGame(QObject *parent) : BirdGame(nullptr, nullptr, parent) {}

BirdGame::BirdGame(Scheduler *scheduler, RandomSource *random, QObject *parent)
    : ArenaGame(birdRules(), scheduler, random, parent)
{
    // The bird list is a member, not a child: QML must never try to own it.
    QQmlEngine::setObjectOwnership(&birds_, QQmlEngine::CppOwnership);
    // The status record contains the next target, so a new target has to announce the record as
    // changed too.
    connect(this, &BirdGame::nextTargetCharChanged, this, &ArenaGame::statusChanged);
}

void BirdGame::addStatus(ArenaStatus &status) const
{
    status.nextTarget = nextTarget_;
}

void BirdGame::clearItems()
{
    birds_.clear();
    // Ids start over with each clearing, so they tell birds apart within one game only.
    birdIds_ = 0;
}

int BirdGame::advanceItems(double dt)
{
    return birds_.advance(dt, kExitX);
}

void BirdGame::spawn()
{
    const std::vector<QString> &pool = birdPool(difficulty());
    auto pick = [&] {
        const std::size_t n = pool.size();
        // A draw of 0.5 from 16 texts gives index 8. The min() keeps a product that reaches n on
        // the last text.
        return pool[std::min(n - 1, std::size_t(draw() * double(n)))];
    };
    Bird b;
    if (pool.size() == 1) {
        b.character = pool.front();
    } else if (pool.size() > 1) {
        // Redraws while the text equals the nearest bird's. Only that one is avoided, so two birds
        // further back may still share a text.
        do {
            b.character = pick();
        } while (b.character == nextTarget_);
    }
    b.x = arenaWidth() + kBirthOffset;
    // Keeps the range at least 4 px high in a low arena: at 180 px the limit is 12 and y falls in
    // 8 to 12, at 370 px it is 194.
    const double topLimit = std::max(12, arenaHeight() - 176);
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
    const int i = nearestByX(birds);
    const QString next = i < 0 ? QString() : birds[std::size_t(i)].character;
    // A new nearest bird with the same text is no change for the view, so nothing is emitted.
    if (next == nextTarget_)
        return;
    nextTarget_ = next;
    emit nextTargetCharChanged();
}

bool BirdGame::handleKey(const QString &keyValue)
{
    // Escape is not the bird game's either: nothing to skip.
    const QString token = characterToken(keyValue);
    if (token.isEmpty())
        return false;

    const QString mapped = mapKey(token);
    const auto &birds = birds_.birds();
    // Searches all the birds for the text, not just the nearest one, so a press can take a bird
    // from behind the next target.
    const int hit = nearestByX(birds, [&](const Bird &b) { return b.character == mapped; });
    if (hit >= 0) {
        // The combo must grow before the score reads it. The first catch then earns 10, the second
        // 12, and from a combo of 11 on each earns the full 30.
        countCatch();
        addScore(10 + std::min(20, 2 * (combo() - 1)));
        birds_.removeAt(hit);
        updateNextTarget();
    } else {
        countMistake();
    }
    statsUpdated();
    setFeedback({token, mapped, hit >= 0});
    restartFeedbackClear();
    return true;
}

} // namespace tavimora
