#include "dictionary/dictionary.h"
#include "dictionary_test_support.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <iomanip>

using tavimora::DictionaryEntry;
using tavimora::DictionaryLoad;
using tavimora::isUsableWord;
using tavimora::loadDictionary;
using tavimora::parseDictionary;
using tavimora::trimDictionaryWord;

namespace {

DictionaryLoad parse(const char *json)
{
    return parseDictionary(QByteArray(json));
}

// Not QString::fromUtf8, which would drop a leading U+FEFF, one of the very
// characters these tests are about.
QString q(const char16_t *text)
{
    return QStringView(text).toString();
}

} // namespace

TEST(TrimDictionaryWord, RemovesExactlyWhiteSpaceAndByteOrderMarks)
{
    // Qt's character tables state White_Space independently of our list:
    // QChar::isSpace is categories Zs, Zl and Zp plus U+0009..U+000D and U+0085.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QChar ch{char16_t(c)};
        const QString alone(ch);
        const bool blank = ch.isSpace() || c == 0xFEFF;
        EXPECT_EQ(trimDictionaryWord(alone).isEmpty(), blank) << "U+" << std::hex << unsigned(c);
        EXPECT_EQ(isUsableWord(alone), !blank) << "U+" << std::hex << unsigned(c);
    }
}

TEST(TrimDictionaryWord, KeepsWhatIsInsideTheEnds)
{
    const struct {
        const char16_t *in;
        const char16_t *out;
    } cases[] = {
        {u"", u""},
        {u"ခွံ ", u"ခွံ"},
        {u"  ခွံ  ", u"ခွံ"},
        {u"\ufeff\u3000က\u2029\r\n", u"က"},
        {u"\nက ခ\t", u"က ခ"},                // an inner space stays
        {u"ကှ\nၢ်", u"ကှ\nၢ်"},               // so does an inner line break
        {u"\u200bက\u200b", u"\u200bက\u200b"}, // zero width space is not white space
        {u"\u180eက", u"\u180eက"},             // nor, since Unicode 6.3, U+180E
        {u"\x1c" u"က", u"\x1c" u"က"},         // nor the information separators
    };
    for (const auto &c : cases)
        EXPECT_EQ(trimDictionaryWord(q(c.in)), q(c.out)) << q(c.in).toStdString();
}

TEST(ParseDictionary, KeepsUsableEntriesInFileOrderWithTheWordAsStored)
{
    const DictionaryLoad load = parse(R"([
        {"word": "က", "verb": "", "meaning": "will", "const": "", "book": ""},
        {"word": "   ", "meaning": "spaces only"},
        {"word": "ခွံ ", "meaning": "trailing space"},
        {"meaning": "no word"},
        {"word": null, "meaning": "null word"},
        {"word": "", "meaning": "empty word"},
        {"word": "\u00a0\u3000\t\u2028\r\n\ufeff", "meaning": "nothing but blanks"},
        {"word": "\ufeffကၢ\n", "meaning": "blanks around"},
        {"word": "\u200b", "meaning": "zero width space"},
        {"word": "ခွံ ", "meaning": "a repeat is kept"},
        {"word": "က ခ"}
    ])");
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    EXPECT_EQ(load.status, 0);
    EXPECT_TRUE(load.error.isEmpty());
    const QList<DictionaryEntry> expected{
        {q(u"က"), q(u"will")},
        {q(u"ခွံ "), q(u"trailing space")},
        {q(u"\ufeffကၢ\n"), q(u"blanks around")},
        {q(u"\u200b"), q(u"zero width space")},
        {q(u"ခွံ "), q(u"a repeat is kept")},
        {q(u"က ခ"), QString()},
    };
    EXPECT_EQ(load.entries, expected);
}

TEST(ParseDictionary, AcceptsAnyMemberOrderExtraMembersAndLayout)
{
    // Members reordered and extra ones of every type; a null meaning counts as
    // none, like a null word; CRLF pretty-printing as the program's file may use.
    const DictionaryLoad load = parse("[\r\n"
                                      "  {\r\n"
                                      "    \"book\": \"x\",\r\n"
                                      "    \"meaning\": \"first\",\r\n"
                                      "    \"extra\": [1, {\"word\": 5}, null],\r\n"
                                      "    \"verb\": 3.5,\r\n"
                                      "    \"word\": \"ခ\"\r\n"
                                      "  },\r\n"
                                      "  {\"word\": \"ဂ\", \"meaning\": null, \"const\": {}}\r\n"
                                      "]\r\n");
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    EXPECT_EQ(load.entries, (QList<DictionaryEntry>{{q(u"ခ"), q(u"first")}, {q(u"ဂ"), QString()}}));
}

TEST(ParseDictionary, AnEmptyArrayIsAnEmptyDictionaryNotAFailure)
{
    for (const char *json : {"[]", " [ ] ", "\r\n[\r\n]\r\n", R"([{"word": " "}, {"meaning": "m"}])"}) {
        const DictionaryLoad load = parse(json);
        EXPECT_TRUE(load.ok) << json << ": " << load.error.toStdString();
        EXPECT_TRUE(load.entries.isEmpty()) << json;
    }
}

TEST(ParseDictionary, AnythingMalformedFailsTheWholeDocument)
{
    const struct {
        const char *json;
        const char *inError;
    } cases[] = {
        {R"({"word": "က"})", "not an array"},
        {R"("က")", ""}, // Qt's reader itself refuses a bare value at the top
        {"null", ""},
        {R"([{"word": "က"}, {"word": 12}])", "entry 2"},
        {R"([{"word": true}])", "\"word\""},
        {R"([{"word": ["က"]}])", "\"word\""},
        {R"([{"word": {"text": "က"}}])", "\"word\""},
        {R"([{"word": "က", "meaning": 1}])", "\"meaning\""},
        {R"([{"word": " ", "meaning": ["x"]}])", "\"meaning\""}, // checked even where the word is unusable
        {R"([{"word": "က"}, "ခ"])", "entry 2 is not an object"},
        {R"([{"word": "က"}, null])", "entry 2 is not an object"},
        {R"([[{"word": "က"}]])", "entry 1 is not an object"},
        {R"([{"word": "က"})", "not valid JSON"},
        {R"([{"word": "က"},])", "not valid JSON"},
        {R"([] x)", "not valid JSON"},
        {"[][]", "not valid JSON"},
        {"", "not valid JSON"},
        {"[{\"word\": \"\xff\"}]", "not valid JSON"}, // not UTF-8
    };
    for (const auto &c : cases) {
        const DictionaryLoad load = parse(c.json);
        EXPECT_FALSE(load.ok) << c.json;
        EXPECT_TRUE(load.entries.isEmpty()) << c.json; // the good entries before the fault are not kept
        EXPECT_EQ(load.status, 0) << c.json;
        EXPECT_TRUE(load.error.contains(QLatin1String(c.inError))) << c.json << " gave: " << load.error.toStdString();
    }
}

TEST(LoadDictionary, ReadsThroughTheAssetStoreAndTellsStoreFailuresApart)
{
    tavimora::test::AssetTable table;
    table.add("/karentoenglish.json", R"([{"word": "က", "meaning": "will"}, {"word": " "}])");
    table.add("/other.json", R"([{"word": "ခ"}])");
    table.add("/top-object.json", R"({"word": "က"})");
    table.add("/broken.json", R"([{"word": "က")");
    table.add("/corrupt.json", R"([{"word": "က"}])");
    table.corruptLast();
    const tavimora::AssetStore store = table.store();

    const DictionaryLoad standard = loadDictionary(store);
    ASSERT_TRUE(standard.ok) << standard.error.toStdString();
    EXPECT_EQ(standard.entries, (QList<DictionaryEntry>{{q(u"က"), q(u"will")}}));

    const DictionaryLoad other = loadDictionary(store, QStringLiteral("/other.json"));
    ASSERT_TRUE(other.ok);
    EXPECT_EQ(other.entries, (QList<DictionaryEntry>{{q(u"ခ"), QString()}}));

    // Content the store handed over but that is not a dictionary: status 0.
    for (const char *key : {"/top-object.json", "/broken.json"}) {
        const DictionaryLoad load = loadDictionary(store, QString::fromLatin1(key));
        EXPECT_FALSE(load.ok) << key;
        EXPECT_FALSE(load.isStoreError()) << key;
        EXPECT_EQ(load.status, 0) << key;
        EXPECT_FALSE(load.error.isEmpty()) << key;
    }
    // The store itself failing: the status a request would have been answered with.
    for (const char *key : {"/missing.json", "/corrupt.json"}) {
        const DictionaryLoad load = loadDictionary(store, QString::fromLatin1(key));
        EXPECT_FALSE(load.ok) << key;
        EXPECT_TRUE(load.entries.isEmpty()) << key;
        EXPECT_TRUE(load.isStoreError()) << key;
        EXPECT_EQ(load.status, 500) << key;
        EXPECT_TRUE(load.error.contains(QLatin1String(key))) << load.error.toStdString();
    }
}

TEST(LoadDictionary, TheBuiltInDictionaryLoadsWholeAndInFileOrder)
{
    const tavimora::AssetStore store = tavimora::AssetStore::builtIn();
    const DictionaryLoad load = loadDictionary(store);
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    EXPECT_EQ(load.status, 0);

    // Read the raw text a second way, without a JSON parser: every record has
    // one "word" key, and every word of ours needs no escaping, so the words
    // can be picked out of the text in order.
    const tavimora::AssetRead raw = store.read(QStringLiteral("/karentoenglish.json"));
    ASSERT_TRUE(raw.ok);
    const QString text = QString::fromUtf8(raw.bytes);
    // Every entry counts: none of our headwords is blank. The figure follows
    // the file, so a new edition of the data needs no change here.
    EXPECT_FALSE(load.entries.isEmpty());
    EXPECT_EQ(load.entries.size(), text.count(QLatin1String("\"word\"")));

    static const QRegularExpression wordMember(QStringLiteral(R"re("word"\s*:\s*"((?:[^"\\]|\\.)*)")re"));
    qsizetype i = 0;
    for (auto it = wordMember.globalMatch(text); it.hasNext(); ++i) {
        const QString stored = it.next().captured(1);
        ASSERT_LT(i, load.entries.size());
        if (!stored.contains(u'\\')) { // an escaped word would need a JSON reader to compare
            EXPECT_EQ(load.entries.at(i).word, stored) << "entry " << i + 1;
        }
    }
    EXPECT_EQ(i, load.entries.size());
}
