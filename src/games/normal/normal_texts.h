#pragma once

#include <QStringView>

#include <array>

namespace tavimora::games {

// The normal game's whole content: five one-line Karen texts, words separated
// by a single U+0020.
inline constexpr int kNormalTextCount = 5;
const std::array<QStringView, kNormalTextCount> &normalTexts();

} // namespace tavimora::games
