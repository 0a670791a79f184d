#pragma once

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

// Failures print Karen text as code points: marks on their own are unreadable
// in a terminal, and the difference between two runs is often one mark.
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

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << codePoints(s); }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << codePoints(l); }
QT_END_NAMESPACE
