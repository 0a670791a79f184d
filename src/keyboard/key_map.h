#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace tavimora {

// One key of the layout: the key value a US keyboard reports and the Karen text
// the layout puts on it.
struct KeyMapEntry {
    QString key;
    QString output;
};

// All 92 entries, one unshifted and one shifted value for each of the 46 mapped
// physical keys, in keyboard order: the number row left to right ("1", "!", "2",
// "@", ... "=", "+"), then the Q row ("q", "Q", ... "]", "}", "\\", "|"), the A
// row ("a", "A", ... "'", "\"") and the Z row ("z", "Z", ... "/", "?").
// Entries whose output equals the key are listed too; they change nothing.
// Backquote, tilde and the space bar have no entry.
const std::vector<KeyMapEntry> &keyMapEntries();

// The same entries as a lookup table, for mapByGraphemes().
const QHash<QString, QString> &keyMapTable();

// The typing unit for a key value: the layout's output, or the key value itself
// when the layout has nothing for it (named keys, backquote, Karen characters
// from a layout that produces them directly).
QString mapKey(const QString &keyValue);

} // namespace tavimora
