#pragma once

#include "games/normal/normal_texts.h"
// Failures print Karen text as code points.
#include "qt_printers.h"

#include <QString>
#include <QStringList>

// Sample text `number` (1 to 5) as the game holds it.
inline QString normalText(int number)
{
    return tavimora::games::normalTexts()[number - 1].toString();
}

// Sample text `number` up to (not including) the first occurrence of `unit`.
inline QString textBefore(int number, const QString &unit)
{
    const QString text = normalText(number);
    const qsizetype at = text.indexOf(unit);
    return at < 0 ? QString() : text.left(at);
}
