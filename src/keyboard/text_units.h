#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavimora {

// The unit of `target` that comes after `typed`, for the on-screen keyboard to
// light. It is positional only: `typed` is not compared with the target. Four
// two-code-point sequences are reported whole (see the .cpp), so the hint names
// the key that types them; none when `typed` already covers the target.
std::optional<QString> nextExpectedUnit(const QString &target, const QString &typed);
// The same at a position: the unit after the first `typedLength` code points.
std::optional<QString> nextExpectedUnit(const QString &target, qsizetype typedLength);

struct CompositeExtension {
    QString input;       // what was typed, kept as the caller's raw input
    QString mappedInput; // the same text aligned with the target
    bool handled = false;
};

// Completes a pair ending in U+103A when the learner typed only its first code
// point. `typed` must be the text aligned with `target` that `expectedUnit` was
// computed from.
CompositeExtension compositeExtension(const QString &expectedUnit, const QString &unit,
                                      const QString &typed, const QString &target);

// Whether `unit` continues `target` right after the first typed.size() code
// points. An empty unit is never accepted: no key press produces one, and
// accepting it would clear a wrong-key state for nothing.
bool prefixAccepts(const QString &target, const QString &typed, const QString &unit);

// Grapheme clusters as UAX #29 defines them (ICU, root locale), untailored.
QStringList splitGraphemesUax29(const QString &text);

// The mark rule used when no UAX #29 segmenter can be had: a non-mark code point
// followed by all its marks (general category M). Marks before the first
// non-mark are dropped.
QStringList splitGraphemesByMarks(const QString &text);

// What a learner sees as one letter: the UAX #29 clusters, with every cluster
// that begins with a mark joined to the one before it. UAX #29 leaves U+102B,
// U+102C, U+1038 and U+1062..U+1064 as clusters of their own, yet in Karen they
// belong to the letter they follow ("ကှၢ်" is one grapheme).
QStringList splitGraphemes(const QString &text);

// `text` without its last grapheme (as splitGraphemes() sees it).
QString eraseLastGrapheme(const QString &text);

// Each grapheme replaced by its entry in `table`, else by the entry for its
// lower-case form, else kept.
QString mapByGraphemes(const QString &text, const QHash<QString, QString> &table);

} // namespace tavimora
