#pragma once

#include "keyboard/key_map.h"
#include "keyboard/text_units.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tavimora::test {

// Key values a learner can press: every key of the layout, and the space bar,
// longest outputs first.
inline std::vector<std::pair<QString, QString>> keysByOutputLength()
{
    std::vector<std::pair<QString, QString>> keys{{QStringLiteral(" "), QStringLiteral(" ")}};
    for (const KeyMapEntry &e : keyMapEntries())
        keys.emplace_back(e.key, mapKey(e.key));
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.second.size() > b.second.size(); });
    return keys;
}

// Finds key presses that type `target` from `typed` on, longest outputs first,
// backing out of dead ends. Judged by the same acceptance rule as the lesson
// card; none when no run of keys gets there.
inline std::optional<QStringList> keysToType(const QString &target, const QString &typed = {})
{
    static const auto keys = keysByOutputLength();
    std::set<qsizetype> deadEnds;
    QStringList path;
    std::function<bool(const QString &)> search = [&](const QString &sofar) {
        if (sofar.size() == target.size())
            return true;
        if (deadEnds.count(sofar.size()))
            return false;
        for (const auto &[key, unit] : keys) {
            if (!prefixAccepts(target, sofar, unit))
                continue;
            path << key;
            if (search(sofar + unit))
                return true;
            path.removeLast();
        }
        deadEnds.insert(sofar.size());
        return false;
    };
    if (!search(typed))
        return std::nullopt;
    return path;
}

} // namespace tavimora::test
