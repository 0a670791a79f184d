#pragma once

#include "keyboard/keyboard_scale.h"

namespace tavimora::test {

// The scale a keyboard at 1 (its starting scale) ends at after its region is
// offered once under `rule`.
inline double settledKeyboardScale(const KeyboardScaleRule &rule, double width, double height = 0)
{
    const auto candidate = keyboardScaleCandidate(rule, width, height);
    return candidate ? settleKeyboardScale(1.0, *candidate) : 1.0;
}

} // namespace tavimora::test
