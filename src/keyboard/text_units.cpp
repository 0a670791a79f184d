#include "keyboard/text_units.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <memory>
#include <vector>

namespace tavimora {

namespace {

constexpr char16_t kAsat = 0x103A;

struct JoinedPair {
    char16_t first;
    char16_t second;
    const char16_t *unit;
};

// Tried in this order. U+101B U+103E looks like the single letter U+1061 and is
// reported as that letter, so the keyboard points at the key that draws it.
constexpr JoinedPair kJoinedPairs[] = {
    {0x1063, kAsat, u"\u1063\u103A"},
    {0x101B, 0x103E, u"\u1061"},
    {0x1062, kAsat, u"\u1062\u103A"},
    {0x1065, kAsat, u"\u1065\u103A"},
};

struct Completion {
    const char16_t *expected;
    char16_t first;
};

constexpr Completion kCompletions[] = {
    {u"\u1063\u103A", 0x1063},
    {u"\u1062\u103A", 0x1062},
    {u"\u1065\u103A", 0x1065},
};

bool isMark(char32_t cp)
{
    return (U_GET_GC_MASK(cp) & U_GC_M_MASK) != 0;
}

char32_t codePointAt(const QString &text, qsizetype i)
{
    const auto *s = reinterpret_cast<const UChar *>(text.constData());
    UChar32 c;
    U16_GET(s, 0, i, text.size(), c);
    return static_cast<char32_t>(c);
}

// Creating a character break iterator loads and compiles rule data; cloning one
// is cheap. Each thread clones the shared prototype once and keeps it, so a key
// press costs only the iteration itself.
icu::BreakIterator *threadIterator()
{
    static const std::unique_ptr<icu::BreakIterator> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> bi(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(bi) : nullptr;
    }();
    if (!prototype)
        return nullptr;
    thread_local const std::unique_ptr<icu::BreakIterator> mine(prototype->clone());
    return mine.get();
}

// Points the thread's iterator at `text` without copying it. The iterator keeps
// only a pointer, so it must not be used after `text` changes; every caller
// resets it before use.
icu::BreakIterator *iteratorOver(const QString &text)
{
    icu::BreakIterator *bi = threadIterator();
    if (!bi)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, reinterpret_cast<const UChar *>(text.constData()), text.size(), &status);
    bi->setText(&ut, status);
    utext_close(&ut);
    return U_SUCCESS(status) ? bi : nullptr;
}

} // namespace

std::optional<QString> nextExpectedUnit(const QString &target, const QString &typed)
{
    return nextExpectedUnit(target, typed.size());
}

std::optional<QString> nextExpectedUnit(const QString &target, qsizetype n)
{
    if (n >= target.size())
        return std::nullopt;
    const char16_t c = target.at(n).unicode();
    const char16_t c2 = n + 1 < target.size() ? target.at(n + 1).unicode() : 0;
    for (const JoinedPair &p : kJoinedPairs) {
        if (c == p.first && c2 == p.second)
            return QString::fromUtf16(p.unit);
    }
    return QString(target.at(n));
}

CompositeExtension compositeExtension(const QString &expectedUnit, const QString &unit,
                                      const QString &typed, const QString &target)
{
    const qsizetype n = typed.size();
    const bool asatFollows = n + 1 < target.size() && target.at(n + 1).unicode() == kAsat;
    if (asatFollows && unit.size() == 1) {
        for (const Completion &c : kCompletions) {
            if (unit.front().unicode() == c.first && expectedUnit == QStringView(c.expected))
                return {typed + unit, typed + QString::fromUtf16(c.expected), true};
        }
    }
    return {typed, typed, false};
}

bool prefixAccepts(const QString &target, const QString &typed, const QString &unit)
{
    const qsizetype n = typed.size();
    if (unit.isEmpty() || n > target.size())
        return false;
    return QStringView(target).sliced(n).startsWith(unit);
}

QStringList splitGraphemesUax29(const QString &text)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    icu::BreakIterator *bi = iteratorOver(text);
    if (!bi)
        return splitGraphemesByMarks(text);
    int32_t start = bi->first();
    for (int32_t end = bi->next(); end != icu::BreakIterator::DONE; start = end, end = bi->next())
        out.append(text.mid(start, end - start));
    return out;
}

QStringList splitGraphemesByMarks(const QString &text)
{
    QStringList out;
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t cp = codePointAt(text, i);
        if (!isMark(cp)) {
            if (start >= 0)
                out.append(text.mid(start, i - start));
            start = i;
        }
        i += QChar::requiresSurrogates(cp) ? 2 : 1;
    }
    if (start >= 0)
        out.append(text.mid(start));
    return out;
}

QStringList splitGraphemes(const QString &text)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    icu::BreakIterator *bi = iteratorOver(text);
    if (!bi)
        return splitGraphemesByMarks(text);
    // Collect cluster starts, skipping those a mark opens, then cut once.
    std::vector<int32_t> starts{0};
    for (int32_t b = bi->next(); b != icu::BreakIterator::DONE && b < text.size(); b = bi->next()) {
        if (!isMark(codePointAt(text, b)))
            starts.push_back(b);
    }
    out.reserve(qsizetype(starts.size()));
    for (size_t i = 0; i < starts.size(); ++i) {
        const int32_t end = i + 1 < starts.size() ? starts[i + 1] : int32_t(text.size());
        out.append(text.mid(starts[i], end - starts[i]));
    }
    return out;
}

QString eraseLastGrapheme(const QString &text)
{
    if (text.isEmpty())
        return text;
    icu::BreakIterator *bi = iteratorOver(text);
    if (!bi) {
        QStringList parts = splitGraphemesByMarks(text);
        if (!parts.isEmpty())
            parts.removeLast();
        return parts.join(QString());
    }
    // Walk back from the end over cluster starts that a mark opens; only the
    // tail of the text is looked at, however long the text is.
    bi->last();
    int32_t b = bi->previous();
    while (b > 0 && isMark(codePointAt(text, b)))
        b = bi->previous();
    return text.left(qMax(b, 0));
}

QString mapByGraphemes(const QString &text, const QHash<QString, QString> &table)
{
    QString out;
    out.reserve(text.size());
    for (const QString &g : splitGraphemes(text)) {
        auto it = table.constFind(g);
        if (it == table.constEnd())
            it = table.constFind(g.toLower());
        out += it == table.constEnd() ? g : *it;
    }
    return out;
}

} // namespace tavimora
