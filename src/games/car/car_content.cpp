/*
 * Holds the racing game's fixed content: the four difficulties with their figures and target
 * texts, the menu's wording for those figures, and the test for whether a target takes one key
 * press. The table and the set of key outputs are each built on first use and then shared. CarGame
 * refers to a difficulty by its row number, so the order of the rows carries meaning beyond the
 * menu.
 */
#include "games/car/car_content.h"

#include "keyboard/key_map.h"

#include <QSet>

namespace tavimora {

const std::array<RaceDifficulty, kRaceDifficultyCount> &raceDifficulties()
{
    // The five numbers are, in order, time limit, player gain, computer base step, its random
    // extra and the penalty. With draws averaging one half, the beginner opponent moves 0.32 +
    // 0.09 = 0.41 a tick and covers 100 in 244 ticks of 150 ms, about 37 s; the hard one moves
    // 0.89 and needs about 17 s. Each pool needs at least two different texts, because
    // CarGame::drawTarget() redraws until the text changes.
    static const std::array<RaceDifficulty, kRaceDifficultyCount> table{{
        {QStringLiteral("beginner"), QStringLiteral("Beginner"), QStringLiteral("\U0001F423"),
         QStringLiteral("Single characters, slower AI opponent"), QStringLiteral("emerald"), 75, 10, 0.32, 0.18, 0,
         {QStringLiteral("\u1000"), QStringLiteral("\u1001"), QStringLiteral("\u1002"), QStringLiteral("\u1004"),
          QStringLiteral("\u1005"), QStringLiteral("\u1010"), QStringLiteral("\u1012"), QStringLiteral("\u1014"),
          QStringLiteral("\u1015"), QStringLiteral("\u1016"), QStringLiteral("\u1019"), QStringLiteral("\u101A"),
          QStringLiteral("\u101C"), QStringLiteral("\u101D"), QStringLiteral("\u101E"), QStringLiteral("\u1021")}},
        {QStringLiteral("easy"), QStringLiteral("Easy"), QStringLiteral("\U0001F699"),
         QStringLiteral("Short combos, balanced racing"), QStringLiteral("blue"), 70, 9, 0.45, 0.22, 1.5,
         {QStringLiteral("\u1000\u103D"), QStringLiteral("\u1000\u103B"), QStringLiteral("\u1000\u103C"),
          QStringLiteral("\u1015\u103C"), QStringLiteral("\u1061"), QStringLiteral("\u1027"),
          QStringLiteral("\u1041"), QStringLiteral("\u1042"), QStringLiteral("\u1043"), QStringLiteral("\u1044"),
          QStringLiteral("\u1045"), QStringLiteral("\u1046"), QStringLiteral("\u1047"), QStringLiteral("\u1048"),
          QStringLiteral("\u1049"), QStringLiteral("\u1040")}},
        {QStringLiteral("medium"), QStringLiteral("Medium"), QStringLiteral("\U0001F3CE\uFE0F"),
         QStringLiteral("Complex graphemes, faster AI"), QStringLiteral("amber"), 62, 8, 0.58, 0.28, 2.5,
         {QStringLiteral("\u1062\u1062\u103A"), QStringLiteral("\u1062\u1065\u103A"),
          QStringLiteral("\u1062\u1063\u103A"), QStringLiteral("\u1019\u103E\u102F"), QStringLiteral("\u1012\u103A"),
          QStringLiteral("\u1019\u103A"), QStringLiteral("\u1012\u102E\u1038"), QStringLiteral("\u101C\u102E\u1064"),
          QStringLiteral("\u1014\u1037\u1063\u103A"), QStringLiteral("\u1000\u103E\u1062\u103A"),
          QStringLiteral("\u1000\u103E\u1038"), QStringLiteral("\u1000\u103E")}},
        {QStringLiteral("hard"), QStringLiteral("Hard"), QStringLiteral("\U0001F680"),
         QStringLiteral("Expert patterns, relentless AI"), QStringLiteral("rose"), 55, 7, 0.72, 0.34, 3.5,
         {QStringLiteral("\u1000\u103E\u1065\u103A"), QStringLiteral("\u1000\u103E\u1063\u103A"),
          QStringLiteral("\u1000\u103E\u1064"), QStringLiteral("\u103B\u1037"), QStringLiteral("\u103E\u1037"),
          QStringLiteral("\u1065\u103A"), QStringLiteral("\u1063\u103A"), QStringLiteral("\u1062\u103A"),
          QStringLiteral("\u1012\u102E\u1038"), QStringLiteral("\u101C\u102E\u1064"),
          QStringLiteral("\u1014\u1037\u1063\u103A"), QStringLiteral("\u1062\u1062\u103A")}},
    }};
    return table;
}

// Judges the base step alone, without the random extra: 0.32 and 0.45 read as slow, 0.58 as medium
// and 0.72 as fast.
QString aiSpeedLabel(double aiSpeed)
{
    if (aiSpeed < 0.5)
        return QStringLiteral("Slow");
    if (aiSpeed < 0.65)
        return QStringLiteral("Medium");
    return QStringLiteral("Fast");
}

QString penaltyLabel(double wrongPenalty)
{
    // The exact comparison works because the table stores a literal 0 for no penalty.
    if (wrongPenalty == 0)
        return QStringLiteral("None");
    return QLatin1Char('-') + QString::number(wrongPenalty) + QLatin1Char('%');
}

// CarGame::handleKey() uses the answer to choose between judging a press at once and collecting
// several presses into one letter.
bool isSingleKeyTarget(const QString &target)
{
    static const QSet<QString> outputs = [] {
        QSet<QString> s;
        for (const KeyMapEntry &e : keyMapEntries())
            s.insert(e.output);
        return s;
    }();
    // A layout that produces Karen letters itself passes one code point
    // through per key, so one code point is always one key away.
    return target.size() == 1 || outputs.contains(target);
}

} // namespace tavimora
