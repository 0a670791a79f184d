/*
 * Checks how AssetStore turns a request path into a table key, reads the entry and answers with a
 * status, a content type and a body. Most tests use a small table built by Fixture, which
 * compresses its contents with Brotli; the last one uses the table built into the program. A table
 * entry holds bare pointers into the fixture, so the fixture has to outlive the store. Tests that
 * damage or extend the table do so first and take the store afterwards.
 */
#include "assets/asset_store.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using tavimora::AssetEntry;
using tavimora::AssetStore;

namespace {

std::vector<unsigned char> compress(const std::string &raw)
{
    // `size` goes in as the room in the buffer and comes back as the number of bytes written,
    // hence the resize below. Without it the entry would claim unused bytes as part of the stream.
    std::size_t size = BrotliEncoderMaxCompressedSize(raw.size()) + 16;
    std::vector<unsigned char> out(size);
    EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, raw.size(),
                                      reinterpret_cast<const uint8_t *>(raw.data()), &size, out.data()));
    out.resize(size);
    return out;
}

// The length is given because the text holds zero bytes, at the first of which the plain
// constructor would stop: 8 + 4 + 4 = 16 bytes.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
// Sixteen bytes again, 12 and then the four letters. The last hex escape ends before "GDEF"
// because G is not a hex digit.
const std::string kTtf("\0\1\0\0\0\x0f\0\x80\0\3\0\x70GDEF", 16);

// A small table in the shape of the real one: pages, a font, a picture, data.
class Fixture {
public:
    // Tests address entries by position: 0 is the home page, 1 learn-typing, 2 the car page and 3
    // the 404 page. New entries belong at the end.
    Fixture()
    {
        add("/index.html", "<html>home</html>");
        add("/learn-typing/index.html", "<html>learn typing</html>");
        add("/game/car/index.html", "<html>car</html>");
        add("/404.html", "<html>not found</html>");
        add("/karentoenglish.json", "[{\"word\":\"\xe1\x80\x80\"}]");
        add("/images/karen_flag.png", kPng);
        add("/fonts/Tavimora-Regular.ttf", kTtf);
        add("/notes.txt", "plain");
        add("/images/bg.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        add("/README", "no extension");
        add("/data.bin", std::string("\1\2\3", 3));
        add("/\xe1\x80\x80.html", "karen page"); // a key that needs percent-decoding
    }

    // The entry points at the stored key and the compressed bytes, so both are put in their deques
    // first. A copy of a Fixture would still point into the one it was copied from. The fifth
    // member of the entry, true for stored data, keeps its default here.
    void add(const std::string &key, const std::string &raw)
    {
        keys_.push_back(key);
        data_.push_back(compress(raw));
        entries_.push_back({keys_.back().c_str(), data_.back().data(), data_.back().size(), raw.size()});
    }
    // Passes on the address of the vector's elements, which a later add() may move; take a new
    // store after adding.
    AssetStore store() const { return AssetStore(entries_.data(), entries_.size()); }
    std::vector<AssetEntry> &entries() { return entries_; }
    // For overwriting bytes in place. Changing the length could move the buffer away from the
    // pointer in the entry, and would leave the entry's size as it was.
    std::vector<unsigned char> &dataOf(std::size_t i) { return data_[i]; }

private:
    std::deque<std::string> keys_; // deque: c_str() pointers stay valid as it grows
    std::deque<std::vector<unsigned char>> data_;
    std::vector<AssetEntry> entries_;
};

} // namespace

TEST(AssetStore, ResolvesRequestPathsWithTheFallbacks)
{
    Fixture f;
    const AssetStore store = f.store();
    struct Case {
        const char *path;
        const char *key;
    };
    // A path may name a key itself, a key without ".html" or a directory with an index.html; what
    // names nothing ends at the home page. In "/game%2fcar?x=1#top" the query and fragment do not
    // count and %2f stands for "/", which leaves game/car and so "/game/car/index.html".
    const Case cases[] = {
        {"/", "/index.html"},
        {"", "/index.html"},
        {"/index.html", "/index.html"},
        {"/learn-typing/", "/learn-typing/index.html"},
        {"/learn-typing", "/learn-typing/index.html"},
        {"/learn-typing/index.html", "/learn-typing/index.html"},
        {"/game/car", "/game/car/index.html"},
        {"/game/car/", "/game/car/index.html"},
        {"/game%2Fcar", "/game/car/index.html"},
        {"/game%2fcar?x=1#top", "/game/car/index.html"},
        {"/404", "/404.html"},
        {"/no/such/page", "/index.html"},
        {"/karentoenglish.json", "/karentoenglish.json"},
        {"/%E1%80%80", "/\xe1\x80\x80.html"},
        {"/%zz", "/index.html"},       // a broken escape stays literal and names nothing
        {"/%E1%80", "/index.html"},    // invalid UTF-8 is replaced, not rejected
        {"//", "/index.html"},         // only one trailing "/" is removed
    };
    for (const Case &c : cases)
        EXPECT_EQ(store.resolve(QString::fromUtf8(c.path)), QString::fromUtf8(c.key)) << "path " << c.path;
}

TEST(AssetStore, CandidateDecodesAndReplacesInvalidUtf8)
{
    // A candidate has no leading slash, unlike the keys of the table: "/a%20b/" loses the slash at
    // both ends and %20 becomes a space.
    EXPECT_EQ(AssetStore::candidateFor(QStringLiteral("/a%20b/")), QStringLiteral("a b"));
    // Each byte of the broken sequence becomes U+FFFD; none survives raw.
    EXPECT_EQ(AssetStore::candidateFor(QStringLiteral("/%E1%80")), QString(2, QChar(0xFFFD)));
    // A percent sign without two hex digits after it is kept as it is.
    EXPECT_EQ(AssetStore::candidateFor(QStringLiteral("/100%")), QStringLiteral("100%"));
    // A null string counts as the empty path and names the home page.
    EXPECT_EQ(AssetStore::candidateFor(QString()), QStringLiteral("index.html"));
}

TEST(AssetStore, ServesDecompressedBytesWithTheirContentType)
{
    Fixture f;
    const AssetStore store = f.store();
    struct Case {
        const char *path;
        const char *type;
    };
    const Case cases[] = {
        {"/learn-typing", "text/html"},
        {"/404", "text/html"},
        {"/nothing-here", "text/html"},
        {"/karentoenglish.json", "application/json"},
        {"/images/karen_flag.png", "image/png"},
        {"/fonts/Tavimora-Regular.ttf", "application/font-sfnt"},
        {"/notes.txt", "text/plain"},
        {"/images/bg.svg", "image/svg+xml"},
        {"/README", "text/html"},
        {"/data.bin", "application/octet-stream"},
    };
    for (const Case &c : cases) {
        const tavimora::AssetResponse r = store.serve(QString::fromUtf8(c.path));
        // This holds for "/nothing-here" too: an unknown path is answered with the home page, and
        // the 404 page itself is served as an ordinary one.
        EXPECT_EQ(r.status, 200) << c.path;
        EXPECT_EQ(r.contentType, QString::fromLatin1(c.type)) << c.path;
    }
    EXPECT_EQ(store.serve(QStringLiteral("/learn-typing/")).body, QByteArray("<html>learn typing</html>"));
    // The expected bytes need their length, since the font data starts with a zero byte and a
    // plain C string would end there.
    EXPECT_EQ(store.serve(QStringLiteral("/fonts/Tavimora-Regular.ttf")).body,
              QByteArray(kTtf.data(), qsizetype(kTtf.size())));
}

TEST(AssetStore, ContentTypeSignatureWinsOverExtensionExceptForSvg)
{
    const QByteArray png(kPng.data(), qsizetype(kPng.size()));
    EXPECT_EQ(AssetStore::contentType(QStringLiteral("/x.txt"), png), QStringLiteral("image/png"));
    // The same PNG bytes that overrule ".txt" above do not overrule ".svg".
    EXPECT_EQ(AssetStore::contentType(QStringLiteral("/x.svg"), png), QStringLiteral("image/svg+xml"));
    // The dot belongs to the directory, so the file has no extension; it ends at text/html, like
    // the unknown extension below.
    EXPECT_EQ(AssetStore::contentType(QStringLiteral("/dir.v2/file"), "abc"), QStringLiteral("text/html"));
    EXPECT_EQ(AssetStore::contentType(QStringLiteral("/x.unknown"), "abc"), QStringLiteral("text/html"));
}

TEST(AssetStore, CorruptOrTruncatedEntriesFailCleanly)
{
    Fixture f;
    // Truncated: half the compressed stream.
    f.entries()[1].size /= 2;
    // Garbage in place of a Brotli stream.
    std::vector<unsigned char> &garbage = f.dataOf(2);
    // Overwrites the bytes without changing their number, so the entry's pointer and size still
    // fit and the content alone is wrong.
    for (auto &b : garbage)
        b = 0xff;
    // The table claims a different decompressed size than the stream holds.
    f.entries()[3].originalSize += 5;
    const AssetStore store = f.store();

    for (const char *key : {"/learn-typing/index.html", "/game/car/index.html", "/404.html"}) {
        const tavimora::AssetRead r = store.read(QString::fromLatin1(key));
        EXPECT_FALSE(r.ok) << key;
        // A failed read hands out nothing, not even the part decoded before the error.
        EXPECT_TRUE(r.bytes.isEmpty()) << key;
        EXPECT_TRUE(r.error.contains(QLatin1String("corrupt"))) << r.error.toStdString();
    }
    // The key is still in the table, so the path resolves to it and the failed read becomes a 500;
    // there is no fallback to the home page.
    const tavimora::AssetResponse resp = store.serve(QStringLiteral("/game/car"));
    EXPECT_EQ(resp.status, 500);
    EXPECT_EQ(resp.contentType, QStringLiteral("text/plain"));
    EXPECT_FALSE(resp.body.isEmpty());
}

TEST(AssetStore, MissingAssetAndMissingHomePageAreErrors)
{
    Fixture f;
    EXPECT_FALSE(f.store().read(QStringLiteral("/nope.json")).ok);
    EXPECT_TRUE(f.store().read(QStringLiteral("/nope.json")).error.contains(QLatin1String("/nope.json")));

    // Leaves out entry 0, the home page. The copied entries still point into f.
    std::vector<AssetEntry> noHome(f.entries().begin() + 1, f.entries().end());
    const AssetStore store(noHome.data(), noHome.size());
    // An unknown path falls back to the home page, and with that gone there is nothing to serve.
    const tavimora::AssetResponse r = store.serve(QStringLiteral("/no/such/page"));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.contentType, QStringLiteral("text/plain"));
    EXPECT_TRUE(QString::fromUtf8(r.body).contains(QLatin1String("/no/such/page")));
    EXPECT_EQ(store.serve(QStringLiteral("/learn-typing")).status, 200); // the rest still serves
}

TEST(AssetStore, ValidateReportsMalformedTables)
{
    Fixture f;
    EXPECT_TRUE(f.store().validate().isEmpty());
    f.add("/index.html", "again");
    EXPECT_TRUE(f.store().validate().contains(QLatin1String("twice")));

    // A new fixture, because the duplicate in f would make validate() report something whatever
    // key came next.
    Fixture g;
    // Wrong for its missing leading "/"; keys in the table start with one.
    g.add("relative.txt", "x");
    EXPECT_FALSE(g.store().validate().isEmpty());
}

TEST(AssetStore, StoredEntriesAreReadAsTheyAreAndInPlaceOnlyWhenAsked)
{
    Fixture f;
    static const unsigned char kStored[] = {'O', 'T', 'T', 'O', 0, 1, 2};
    f.entries().push_back({"/fonts/stored.otf", kStored, sizeof kStored, sizeof kStored, true});
    // Holds 7 bytes but claims 8. Nothing is decompressed here, so the two sizes in the entry have
    // to be equal.
    f.entries().push_back({"/fonts/short.otf", kStored, sizeof kStored, sizeof kStored + 1, true});
    const AssetStore store = f.store();
    const QByteArray expected(reinterpret_cast<const char *>(kStored), sizeof kStored);

    const tavimora::AssetRead copy = store.read(QStringLiteral("/fonts/stored.otf"));
    const tavimora::AssetRead inPlace = store.readInPlace(QStringLiteral("/fonts/stored.otf"));
    ASSERT_TRUE(copy.ok && inPlace.ok);
    EXPECT_EQ(copy.bytes, expected);
    EXPECT_EQ(inPlace.bytes, expected);
    // read() hands out bytes the caller owns; readInPlace() the table's own.
    EXPECT_NE(static_cast<const void *>(copy.bytes.constData()), kStored);
    // Equal addresses prove that nothing was copied, so these bytes last no longer than the
    // table's.
    EXPECT_EQ(static_cast<const void *>(inPlace.bytes.constData()), kStored);
    EXPECT_EQ(store.serve(QStringLiteral("/fonts/stored.otf")).contentType, QStringLiteral("application/font-sfnt"));

    // A compressed entry has no bytes to lend: it is decompressed as by read().
    EXPECT_EQ(store.readInPlace(QStringLiteral("/notes.txt")).bytes, QByteArray("plain"));

    // A stored entry whose size disagrees with the table is refused by both reads.
    for (const bool lend : {false, true}) {
        const tavimora::AssetRead r = lend ? store.readInPlace(QStringLiteral("/fonts/short.otf"))
                                           : store.read(QStringLiteral("/fonts/short.otf"));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.bytes.isEmpty());
        EXPECT_TRUE(r.error.contains(QLatin1String("corrupt"))) << r.error.toStdString();
    }
    // The report names the key of the entry at fault.
    EXPECT_TRUE(store.validate().contains(QLatin1String("/fonts/short.otf")));
}

TEST(AssetStore, BuiltInTableHoldsTheFontsAndDecodesThem)
{
    const AssetStore store = AssetStore::builtIn();
    EXPECT_TRUE(store.validate().isEmpty());
    const tavimora::AssetRead font = store.read(QStringLiteral("/fonts/Padauk-Regular.ttf"));
    ASSERT_TRUE(font.ok) << font.error.toStdString();
    // A floor and not an exact size, so that another build of the font still passes.
    EXPECT_GT(font.bytes.size(), 100'000);
    EXPECT_EQ(AssetStore::contentType(QStringLiteral("/fonts/Padauk-Regular.ttf"), font.bytes),
              QStringLiteral("application/font-sfnt"));
    EXPECT_EQ(store.serve(QStringLiteral("/karentoenglish.json")).contentType, QStringLiteral("application/json"));

    // The fonts are lent to the font database for the program's life, so they are
    // stored as they are: two reads in place see the same bytes, the table's.
    for (const char *key : {"/fonts/Padauk-Regular.ttf", "/fonts/Padauk-Bold.ttf", "/fonts/NotoColorEmoji-Subset.ttf"}) {
        const tavimora::AssetRead a = store.readInPlace(QString::fromLatin1(key));
        const tavimora::AssetRead b = store.readInPlace(QString::fromLatin1(key));
        ASSERT_TRUE(a.ok) << key;
        // Both results are alive here, so two separate copies could not share an address; equal
        // pointers mean that both look into the table.
        EXPECT_EQ(a.bytes.constData(), b.bytes.constData()) << key;
        EXPECT_EQ(a.bytes, store.read(QString::fromLatin1(key)).bytes) << key;
    }
}
