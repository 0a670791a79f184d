#pragma once

#include "progress/progress_records.h"

#include <QString>

// The records the kill test writes. Each is made from its number alone, so
// that a row read back can be checked field by field: a row that is not
// exactly what its number makes was written in part.
namespace tavimora::test::killtest {

inline QString padding(int i, int size)
{
    return QString(size, QChar(u'a' + i % 26));
}

inline progress::LessonResult lesson(int i)
{
    return progress::lessonResult(i % 4, (i / 4) % 4, 1000 + i, i, i % 7);
}

// Long enough to spill over onto further pages of the file, so that a
// record is many page writes that must all land or none.
inline progress::WordResult word(int i)
{
    return progress::WordResult{QStringLiteral("%1:").arg(i) + padding(i, 3000), 2000 + i, i, i % 5};
}

inline progress::GameRound round(int i)
{
    return progress::GameRound{QStringLiteral("bird"),
                               QStringLiteral("d%1").arg(i % 3),
                               i,
                               60'000 + i,
                               QString(),
                               {{QStringLiteral("i"), i}, {QStringLiteral("padding"), padding(i, 6000)}}};
}

} // namespace tavimora::test::killtest
