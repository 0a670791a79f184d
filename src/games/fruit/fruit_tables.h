#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace tavimora::fruit {

struct FruitDifficulty {
    QStringView key;
    QStringView label;
    QStringView description;
    int baseThrowIntervalMs;
    int pointsPerSlice;
    int poolSize; // how many entries of the full pool (base, rare, composite) it draws from
};

struct FruitSpeed {
    QStringView key;
    QStringView label;
    // Tenths, so that the throw interval is exact integer arithmetic: 700 / 1.6
    // is 437.5 and must round up, which a double quotient does not promise.
    int multiplierTenths;
    QStringView description;
};

constexpr int kBasePoolSize = 22;
constexpr int kMediumPoolSize = 38;
constexpr int kHardPoolSize = 45;
constexpr int kThrowIntervalFloorMs = 250;
// A fruit's tile colour is drawn from this many; the view holds the colours.
constexpr int kFruitColorCount = 8;

std::span<const FruitDifficulty> fruitDifficulties();
std::span<const FruitSpeed> fruitSpeeds();

// nullptr for an unknown key.
const FruitDifficulty *findFruitDifficulty(QStringView key);
const FruitSpeed *findFruitSpeed(QStringView key);

// All 45 texts in draw order: base characters, rare characters, composites.
// A difficulty draws from the first `poolSize` of them.
const std::vector<QString> &fruitPool();

// max(250, base / multiplier), rounded to the nearest ms, halves up.
int fruitThrowIntervalMs(int baseMs, int multiplierTenths);

} // namespace tavimora::fruit
