#pragma once

// How failures print Qt's strings: the text and its code points. A lone mark is
// unreadable in a terminal, and two Karen texts often differ by one mark only.

#include <QString>
#include <QStringList>

#include <cstdio>
#include <ostream>
#include <string>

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

inline std::string codePoints(const QStringList &list)
{
    std::string out = "[";
    for (const QString &s : list)
        out += (out.size() > 1 ? ", " : "") + codePoints(s);
    return out + "]";
}

// Found by argument-dependent lookup, so they live where QString does.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << "\" (" << codePoints(s) << ')';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << codePoints(l);
}
QT_END_NAMESPACE
