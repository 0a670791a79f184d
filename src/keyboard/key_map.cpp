/*
 * Turns the key value of a US keyboard into the text the layout puts on that key. One constant
 * array holds the layout, and three tables are built from it, each on first use and then kept: an
 * ordered list, a hash filled from that list, and an array indexed by ASCII code. mapKey() reads
 * only the ASCII array, while the list and the hash serve callers that need the whole layout.
 */
#include "keyboard/key_map.h"

#include <array>

namespace tavimora {

namespace {

struct RawEntry {
    char16_t key;
    const char16_t *output;
};

// The layout, as code points so that no editor or font can blur a mark.
constexpr RawEntry kLayout[] = {
    {u'1', u"\u1041"}, {u'!', u"!"},
    {u'2', u"\u1042"}, {u'@', u"@"},
    {u'3', u"\u1043"}, {u'#', u"#"},
    {u'4', u"\u1044"}, {u'$', u"$"},
    {u'5', u"\u1045"}, {u'%', u"%"},
    {u'6', u"\u1046"}, {u'^', u"^"},
    {u'7', u"\u1047"}, {u'&', u"\u101B"},
    {u'8', u"\u1048"}, {u'*', u"\u1002"},
    {u'9', u"\u1049"}, {u'(', u"("},
    {u'0', u"\u1040"}, {u')', u")"},
    {u'-', u"-"},      {u'_', u"_"},
    {u'=', u"="},      {u'+', u"+"},

    {u'q', u"\u1006"}, {u'Q', u"\u1061"},
    {u'w', u"\u1010"}, {u'W', u"\u101D"},
    {u'e', u"\u1014"}, {u'E', u"\u1062\u1062\u103A"},
    {u'r', u"\u1019"}, {u'R', u"\u1064"},
    {u't', u"\u1021"}, {u'T', u"\u1062\u1065\u103A"},
    {u'y', u"\u1015"}, {u'Y', u"\u1062\u1063\u103A"},
    {u'u', u"\u1000"}, {u'U', u"\u103D\u1037"},
    {u'i', u"\u1004"}, {u'I', u"."},
    {u'o', u"\u101E"}, {u'O', u"\u103E\u102F"},
    {u'p', u"\u1005"}, {u'P', u"\u1066"},
    {u'[', u"\u101F"}, {u'{', u"\u1027"},
    {u']', u"\u105C"}, {u'}', u"\u2729"},
    {u'\\', u"\\"},    {u'|', u"|"},

    {u'a', u"\u1012\u103A"}, {u'A', u"\u1019\u103A"},
    {u's', u"\u103B"},       {u'S', u"\u103E"},
    {u'd', u"\u102D"},       {u'D', u"\u102E"},
    {u'f', u"\u103A"},       {u'F', u"\u1060"},
    {u'g', u"\u102B"},       {u'G', u"\u103D"},
    {u'h', u"\u1037"},       {u'H', u"\u1036"},
    {u'j', u"\u103C"},       {u'J', u"\u1032"},
    {u'k', u"\u102F"},       {u'K', u"\u1012"},
    {u'l', u"\u1030"},       {u'L', u"\u101C\u102E\u1064"},
    {u';', u"\u1038"},       {u':', u"\u1012\u102E\u1038"},
    {u'\'', u"\u104A"},      {u'"', u"\u104B"},

    {u'z', u"\u1016"},       {u'Z', u"\u1007"},
    {u'x', u"\u1011"},       {u'X', u"\u1062"},
    {u'c', u"\u1001"},       {u'C', u"\u1003"},
    {u'v', u"\u101C"},       {u'V', u"\u103B\u1037"},
    {u'b', u"\u1018"},       {u'B', u"\u103E\u1037"},
    {u'n', u"\u100A"},       {u'N', u"\u1065"},
    {u'm', u"\u1065\u103A"}, {u'M', u"\u1014\u1037\u1063\u103A"},
    {u',', u"\u101A"},       {u'<', u","},
    {u'.', u"\u1063\u103A"}, {u'>', u"\u1062\u103A"},
    {u'/', u"/"},            {u'?', u"?"},
};
// Checks the number of entries, not that the keys differ: for a key listed twice, the later output
// wins in both lookup tables while the list keeps both.
static_assert(std::size(kLayout) == 92);

QString toQString(const char16_t *s)
{
    // With no length given, fromUtf16() reads up to the terminating zero, so an output may hold
    // several code points, as the three of 'E' do.
    return QString::fromUtf16(s);
}

// Every mapped key value is a single ASCII character, so the per-key lookup is
// an array index rather than a hash: it runs on every key press.
const std::array<QString, 128> &asciiTable()
{
    static const std::array<QString, 128> table = [] {
        // Slots start as null strings and only those of mapped keys are filled; a null slot is how
        // mapKey() knows a key without an entry. The index is unchecked, so layout keys must stay
        // below 128.
        std::array<QString, 128> t;
        for (const RawEntry &e : kLayout)
            t[e.key] = toQString(e.output);
        return t;
    }();
    return table;
}

} // namespace

const std::vector<KeyMapEntry> &keyMapEntries()
{
    static const std::vector<KeyMapEntry> entries = [] {
        std::vector<KeyMapEntry> v;
        v.reserve(std::size(kLayout));
        for (const RawEntry &e : kLayout)
            v.push_back({QString(QChar(e.key)), toQString(e.output)});
        return v;
    }();
    return entries;
}

const QHash<QString, QString> &keyMapTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> h;
        for (const KeyMapEntry &e : keyMapEntries())
            h.insert(e.key, e.output);
        return h;
    }();
    return table;
}

QString mapKey(const QString &keyValue)
{
    if (keyValue.size() == 1) {
        const char16_t c = keyValue.front().unicode();
        if (c < 128) {
            // "a", code 97, gives its two code points U+1012 U+103A; a backquote, code 96, finds a
            // null slot and is returned as it came.
            const QString &out = asciiTable()[c];
            if (!out.isNull())
                return out;
        }
    }
    return keyValue;
}

} // namespace tavimora
