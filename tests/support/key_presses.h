#pragma once

// The key presses that type a text on the layout, for tests that drive a screen
// or a model the way a learner would. Needs the keyboard module.

#include "keyboard/key_map.h"

#include <QString>
#include <QStringList>

namespace tavimora::test {

// Each press is the key whose output continues the text furthest; a space is
// the space bar. Empty when some part of the text has no key.
inline QStringList keysFor(const QString &text)
{
    QStringList keys;
    qsizetype at = 0;
    while (at < text.size()) {
        const QStringView rest = QStringView(text).sliced(at);
        QString best;
        qsizetype bestLength = 0;
        if (rest.startsWith(u' ')) {
            best = QStringLiteral(" ");
            bestLength = 1;
        }
        for (const KeyMapEntry &e : keyMapEntries()) {
            if (e.output.size() > bestLength && rest.startsWith(e.output)) {
                best = e.key;
                bestLength = e.output.size();
            }
        }
        if (bestLength == 0)
            return {};
        keys << best;
        at += bestLength;
    }
    return keys;
}

// One press per code point, each the key whose output is exactly that code
// point (a space is the space bar): how a learner types a word whose
// composites have no key of their own. Empty when a code point has no key.
inline QStringList keysPerCodePoint(const QString &text)
{
    QStringList keys;
    for (QChar c : text) {
        if (c == u' ') {
            keys << QStringLiteral(" ");
            continue;
        }
        QString found;
        for (const KeyMapEntry &e : keyMapEntries()) {
            if (e.output == QString(c)) {
                found = e.key;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        keys << found;
    }
    return keys;
}

} // namespace tavimora::test
