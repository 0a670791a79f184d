#pragma once

namespace tavimora {

// Uniform draws in [0, 1). Models take one so that tests can script the draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

} // namespace tavimora
