#pragma once

#include "common/random_source.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace tavimora::test {

// Returns the scripted draws in order. Running out is a test bug, not something
// to paper over with a default, so it throws.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

    void push(double v) { draws_.push_back(v); }
    void push(std::initializer_list<double> vs) { draws_.insert(draws_.end(), vs); }

    double next() override
    {
        if (pos_ >= draws_.size())
            throw std::logic_error("ScriptedRandom: no scripted draw left");
        ++used_;
        return draws_[pos_++];
    }

    int used() const { return used_; }
    int remaining() const { return static_cast<int>(draws_.size() - pos_); }

private:
    std::vector<double> draws_;
    std::size_t pos_ = 0;
    int used_ = 0;
};

} // namespace tavimora::test
