#pragma once

#include "games/normal/normal_texts.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <ostream>
#include <string>

// Failures print Karen text as code points: a lone mark is unreadable in a
// terminal, and two texts often differ by one mark.
inline std::string codePoints(const QString &s)
{
    std::string out;
    for (char32_t c : s.toUcs4()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, out.empty() ? "U+%04X" : " U+%04X", unsigned(c));
        out += buf;
    }
    return out.empty() ? "(empty)" : out;
}

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << codePoints(s); }
QT_END_NAMESPACE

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
