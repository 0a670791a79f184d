#include "games/fruit/fruit_tables.h"

#include <algorithm>
#include <array>

namespace tavimora::fruit {

namespace {

constexpr std::array<FruitDifficulty, 3> kDifficulties{{
    {u"easy", u"Easy", u"Single characters only, slower spawn rate. 5 lives.", 1400, 10, kBasePoolSize},
    {u"medium", u"Medium", u"Includes numbers and rare characters, moderate speed.", 1000, 15, kMediumPoolSize},
    {u"hard", u"Hard", u"Composite characters, fast spawning. Expert mode!", 700, 20, kHardPoolSize},
}};

constexpr std::array<FruitSpeed, 4> kSpeeds{{
    {u"slow", u"Slow", 8, u"Fewer fruits come out. Good for beginners."},
    {u"normal", u"Normal", 10, u"Balanced fruit spawn speed."},
    {u"fast", u"Fast", 13, u"More fruits come quickly. Better for practice."},
    {u"veryFast", u"Very Fast", 16, u"High intensity mode with rapid spawns."},
}};

// As code points, so that no editor or font can blur a mark.
constexpr const char16_t *kPoolTexts[] = {
    // Base characters.
    u"\u1000", u"\u1001", u"\u1002", u"\u1004", u"\u1005", u"\u1006", u"\u100A", u"\u1010",
    u"\u1011", u"\u1012", u"\u1014", u"\u1015", u"\u1016", u"\u1018", u"\u1019", u"\u101A",
    u"\u101B", u"\u101C", u"\u101D", u"\u101E", u"\u101F", u"\u1021",
    // Rare characters, then the Karen digits 1 to 9 and 0.
    u"\u1003", u"\u1061", u"\u1027", u"\u1007", u"\u1066", u"\u105C",
    u"\u1041", u"\u1042", u"\u1043", u"\u1044", u"\u1045", u"\u1046", u"\u1047", u"\u1048",
    u"\u1049", u"\u1040",
    // Composites. The first five are no single key's output; the game slices
    // them from their units typed in order. The last two are Shift+; and Shift+L.
    u"\u1000\u103B", u"\u1000\u103D", u"\u1000\u103C", u"\u1015\u103C", u"\u1000\u1060",
    u"\u1012\u102E\u1038", u"\u101C\u102E\u1064",
};
static_assert(std::size(kPoolTexts) == kHardPoolSize);

} // namespace

std::span<const FruitDifficulty> fruitDifficulties() { return kDifficulties; }
std::span<const FruitSpeed> fruitSpeeds() { return kSpeeds; }

const FruitDifficulty *findFruitDifficulty(QStringView key)
{
    for (const FruitDifficulty &d : kDifficulties) {
        if (d.key == key)
            return &d;
    }
    return nullptr;
}

const FruitSpeed *findFruitSpeed(QStringView key)
{
    for (const FruitSpeed &s : kSpeeds) {
        if (s.key == key)
            return &s;
    }
    return nullptr;
}

const std::vector<QString> &fruitPool()
{
    static const std::vector<QString> pool = [] {
        std::vector<QString> texts;
        texts.reserve(std::size(kPoolTexts));
        for (const char16_t *t : kPoolTexts)
            texts.push_back(QString::fromUtf16(t));
        return texts;
    }();
    return pool;
}

int fruitThrowIntervalMs(int baseMs, int multiplierTenths)
{
    // base / (m / 10) = 10 base / m; adding half the divisor before dividing
    // rounds halves up.
    const int rounded = (20 * baseMs + multiplierTenths) / (2 * multiplierTenths);
    return std::max(kThrowIntervalFloorMs, rounded);
}

} // namespace tavimora::fruit
