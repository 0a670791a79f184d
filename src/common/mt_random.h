/*
 * A RandomSource backed by a 64-bit Mersenne Twister, where a fixed seed repeats its draws and
 * next() keeps them below 1.
 */
#pragma once

#include "common/random_source.h"

#include <cstdint>
#include <random>

namespace tavimora {

class MtRandom final : public RandomSource {
public:
    MtRandom();                              // seeded from the system's entropy
    explicit MtRandom(std::uint64_t seed);
    double next() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

} // namespace tavimora
