/*
 * Judges one key press against a fixed target text and words the learner's place in it. Both
 * functions work only from their arguments and change nothing, so the caller must carry out the
 * returned step itself.
 */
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
    // Tested before Backspace, so a finished text can no longer be erased: there Backspace comes
    // back as NotMine.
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

QString describeTypingPlace(const QString &target, const QString &typed, const QString &nextUnit)
{
    qsizetype matched = 0;
    while (matched < typed.size() && matched < target.size() && typed[matched] == target[matched])
        ++matched;
    const QStringList letters = splitGraphemes(target);
    qsizetype end = 0;
    int done = 0;
    // The match is measured in UTF-16 units but reported in whole graphemes. With one unit matched
    // of a two-unit letter, end is 2, which exceeds 1, so that letter is not counted yet.
    for (const QString &letter : letters) {
        end += letter.size();
        if (end > matched)
            break;
        ++done;
    }
    QString words = QStringLiteral("typed %1 of %2").arg(done).arg(letters.size());
    // No next unit is not enough to say "complete"; the typed text must also equal the target.
    if (nextUnit.isEmpty())
        return matched == target.size() && typed.size() == target.size() ? words + QStringLiteral(", complete") : words;
    // Blanks say nothing when read out.
    const QString next = nextUnit == QLatin1String(" ") ? QStringLiteral("space")
            : nextUnit == QLatin1String("\n")          ? QStringLiteral("new line")
                                                        : nextUnit;
    return words + QStringLiteral(", next: ") + next;
}

} // namespace tavimora
