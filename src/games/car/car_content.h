#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tavimora {

// One row of the racing game's difficulty table. Figures are per cent of the
// track: the learner's gain per correct key, the computer car's base step and
// random extra per 150 ms tick, and what a wrong key costs.
struct RaceDifficulty {
    QString key;
    QString label;
    QString emoji;
    QString description;
    QString color; // name of the button gradient: emerald, blue, amber, rose
    int timeLimit;  // seconds
    double playerGain;
    double aiSpeed;
    double aiVariance;
    double wrongPenalty;
    QStringList words; // the character pool targets are drawn from
};

inline constexpr int kRaceDifficultyCount = 4;

// Beginner, Easy, Medium, Hard: the menu's order.
const std::array<RaceDifficulty, kRaceDifficultyCount> &raceDifficulties();

// "Slow" below 0.5 % per tick, "Medium" below 0.65, "Fast" otherwise.
QString aiSpeedLabel(double aiSpeed);
// "None", or the penalty as "-1.5%".
QString penaltyLabel(double wrongPenalty);

// Whether some single key of the layout types `target` whole. The pools hold a
// few stacked letters that no key yields; those are typed key by key.
bool isSingleKeyTarget(const QString &target);

} // namespace tavimora
