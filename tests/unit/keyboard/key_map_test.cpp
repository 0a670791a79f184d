/*
 * Pins the key map from three sides: the shape of its entries, the results of mapKey for chosen
 * keys, and the agreement of the lookup table and mapKey with the entries. The expected outputs
 * are spelled out only for the chosen keys; the last test takes the entries as its reference, so
 * it catches disagreement, not a wrong output shared by all three.
 */
#include "keyboard/key_map.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tavimora;
using namespace Qt::StringLiterals;

TEST(KeyMap, HoldsOneEntryPerCharacterKeyValueButBackquoteTildeAndSpace)
{
    const auto &entries = keyMapEntries();
    ASSERT_EQ(entries.size(), 92u);
    // Duplicates collapse in the set, so 92 distinct keys among 92 entries means that none
    // repeats.
    QSet<QString> keys;
    QStringList longer;
    for (const KeyMapEntry &e : entries) {
        SCOPED_TRACE(e.key.toStdString());
        EXPECT_EQ(e.key.size(), 1);
        EXPECT_GE(e.key.front().unicode(), 0x21);
        EXPECT_LE(e.key.front().unicode(), 0x7E);
        EXPECT_GE(e.output.size(), 1);
        EXPECT_LE(e.output.size(), 4);
        keys.insert(e.key);
        if (e.output.size() > 1)
            longer << e.key;
    }
    // 94 printable ASCII characters, less backquote and tilde.
    EXPECT_EQ(keys.size(), 92);
    EXPECT_FALSE(keys.contains(QStringLiteral("`")));
    EXPECT_FALSE(keys.contains(QStringLiteral("~")));
    // The join follows entry order, so reordering these entries fails too. Sizes count UTF-16
    // units.
    EXPECT_EQ(longer.join(QString()), QStringLiteral("ETYUOaAL:VBmM.>"));
}

TEST(KeyMap, MapsKeyValues)
{
    const struct {
        QString key;
        QString expected;
    } cases[] = {
        {"q", u"\u1006"_s},
        {"Q", u"\u1061"_s}, // Caps Lock on reports "Q" too
        {"&", u"\u101B"_s},
        {"*", u"\u1002"_s},
        {"I", "."},
        {"<", ","},
        {"}", u"\u2729"_s},
        {"M", u"\u1014\u1037\u1063\u103A"_s},
        {"'", u"\u104A"_s},
        {"\"", u"\u104B"_s},
        // no entry, or an entry equal to the key: passed through
        {"`", "`"},
        {"~", "~"},
        {" ", " "},
        {"!", "!"},
        {"\\", "\\"},
        {"Enter", "Enter"},
        {"ArrowLeft", "ArrowLeft"},
        {u"\u1000"_s, u"\u1000"_s}, // a layout typing Karen directly
        {u"\u00E9"_s, u"\u00E9"_s},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(mapKey(c.key), c.expected);
    }
}

TEST(KeyMap, LookupTableAndMapKeyAgreeWithTheEntries)
{
    const auto &table = keyMapTable();
    EXPECT_EQ(table.size(), 92);
    // Equal sizes and distinct keys leave no room for extra table rows. A missing key would give
    // an empty string, which no entry has as its output.
    for (const KeyMapEntry &e : keyMapEntries()) {
        SCOPED_TRACE(e.key.toStdString());
        EXPECT_EQ(mapKey(e.key), e.output);
        EXPECT_EQ(table.value(e.key), e.output);
    }
}
