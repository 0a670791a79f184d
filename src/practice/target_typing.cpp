#include "practice/target_typing.h"

#include "keyboard/key_map.h"
#include "keyboard/text_units.h"

namespace tavimora {

TargetKeyStep judgeTargetKey(const QString &keyValue, const QString &target, const QString &typed, bool complete)
{
    using Kind = TargetKeyStep::Kind;
    if (keyValue == QLatin1String("Shift") || keyValue == QLatin1String("Control") || keyValue == QLatin1String("Alt")
        || keyValue == QLatin1String("Meta") || keyValue == QLatin1String("Tab"))
        return {};
    if (complete) {
        const bool goOn = keyValue == QLatin1String("Enter") || keyValue == QLatin1String("Escape");
        return {goOn ? Kind::GoOn : Kind::NotMine, {}};
    }
    if (keyValue == QLatin1String("Backspace"))
        return {Kind::Erase, {}};
    QString unit = mapKey(keyValue);
    if (!prefixAccepts(target, typed, unit))
        return {Kind::Wrong, {}};
    return {Kind::Accept, std::move(unit)};
}

} // namespace tavimora
