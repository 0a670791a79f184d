#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How much of a round's clock is left, as the time bars colour it. The model
// decides the level; QML maps it to its colours.
namespace TimeLevel {
Q_NAMESPACE
QML_ELEMENT

enum Level {
    Normal,  // more than 30 % left
    Low,     // more than 10 % left
    Critical // 10 % or less
};
Q_ENUM_NS(Level)

constexpr Level forPercent(int percent)
{
    return percent > 30 ? Normal : (percent > 10 ? Low : Critical);
}

} // namespace TimeLevel
