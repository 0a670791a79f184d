#pragma once

#include <QStringView>

#include <array>

namespace tavimora {

inline constexpr int kExercisesPerLevel = 4;

struct LessonLevel {
    QStringView key;
    QStringView label;
    std::array<QStringView, kExercisesPerLevel> texts;
};

// The four levels in order: Beginner, Intermediate, Advanced, Expert.
const std::array<LessonLevel, 4> &lessonLevels();

} // namespace tavimora
