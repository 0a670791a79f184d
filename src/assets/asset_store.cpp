/*
 * Finds embedded files by key in a table and returns their bytes, copied, in place or decompressed
 * with Brotli. For a request, serve() has resolve() turn the path into a key, reads and
 * size-checks the entry, then picks a content type from the bytes and the key. The table is not
 * copied, so it has to outlive the store. The constructor accepts a faulty table; validate() is
 * the separate check for that.
 */
#include "assets/asset_store.h"

#include <brotli/decode.h>

#include <array>
#include <set>
#include <string_view>

namespace tavimora {

namespace {

// Returns -1 for anything but a hex digit, which tells percentDecode() to leave the "%" alone.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "%" that is not followed by two hex digits stays as it is, like a browser does.
QByteArray percentDecode(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Two characters have to follow. In "a%4" the "%" is at 1 and 1 + 2 is not below the size
        // 3, so it is copied as it is.
        if (in[i] == '%' && i + 2 < in.size()) {
            const int hi = hexValue(in[i + 1]);
            const int lo = hexValue(in[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.append(char(hi * 16 + lo));
                // Steps over the digits so that nothing is decoded twice: "%2541" becomes "%41",
                // not "A".
                i += 2;
                continue;
            }
        }
        out.append(in[i]);
    }
    return out;
}

// `offset` is for formats whose mark comes after other bytes, such as "WEBP" at 8. Marks that
// contain a zero byte need an explicit length, since a string_view made from a plain literal stops
// at the first zero.
struct Signature {
    std::size_t offset;
    std::string_view magic;
    const char *type;
};

// File signatures, checked before the extension. Text formats have none, so pages,
// scripts, JSON and the like fall through to the extension table.
constexpr std::array kSignatures{
    Signature{0, std::string_view("\x89PNG\r\n\x1a\n", 8), "image/png"},
    Signature{0, std::string_view("\xff\xd8\xff", 3), "image/jpeg"},
    Signature{0, "GIF87a", "image/gif"},
    Signature{0, "GIF89a", "image/gif"},
    Signature{0, "BM", "image/bmp"},
    Signature{8, "WEBP", "image/webp"},
    Signature{0, std::string_view("\x00\x00\x01\x00", 4), "image/vnd.microsoft.icon"},
    Signature{0, std::string_view("\x00\x01\x00\x00\x00", 5), "application/font-sfnt"},
    Signature{0, "OTTO", "application/font-sfnt"},
    Signature{0, "wOFF", "application/font-woff"},
    Signature{0, "wOF2", "application/font-woff"},
    Signature{0, "%PDF", "application/pdf"},
    Signature{0, std::string_view("PK\x03\x04", 4), "application/zip"},
    Signature{0, std::string_view("\x1f\x8b", 2), "application/gzip"},
    Signature{0, std::string_view("\0asm", 4), "application/wasm"},
    Signature{0, "ID3", "audio/mpeg"},
    Signature{0, "OggS", "audio/ogg"},
    Signature{4, "ftyp", "video/mp4"},
    Signature{0, "{\\rtf", "text/rtf"},
};

// Extensions are written in lower case without the dot, because contentType() lowers the path's
// extension before comparing.
struct Extension {
    const char *ext;
    const char *type;
};

constexpr std::array kExtensions{
    Extension{"html", "text/html"},
    Extension{"htm", "text/html"},
    Extension{"js", "text/javascript"},
    Extension{"mjs", "text/javascript"},
    Extension{"css", "text/css"},
    Extension{"json", "application/json"},
    Extension{"jsonld", "application/ld+json"},
    Extension{"txt", "text/plain"},
    Extension{"csv", "text/csv"},
    Extension{"svg", "image/svg+xml"},
    Extension{"ico", "image/vnd.microsoft.icon"},
    Extension{"mp4", "video/mp4"},
    Extension{"rtf", "application/rtf"},
    Extension{"bin", "application/octet-stream"},
};

} // namespace

AssetStore::AssetStore(const AssetEntry *entries, std::size_t count) : entries_(entries), count_(count)
{
    index_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // An entry with a null key is left out and can't be found, though validate() still reports
        // it.
        if (entries[i].key)
            index_.emplace(entries[i].key, i); // the first of duplicates wins; validate() reports them
    }
}

bool AssetStore::contains(const QString &key) const
{
    return index_.count(key.toStdString()) != 0;
}

AssetRead AssetStore::read(const QString &key) const
{
    return readEntry(key, false);
}

// For an entry stored uncompressed the result points into the table, so it must not outlive that
// data. A compressed entry is still decoded into a buffer of its own.
AssetRead AssetStore::readInPlace(const QString &key) const
{
    return readEntry(key, true);
}

AssetRead AssetStore::readEntry(const QString &key, bool inPlace) const
{
    auto it = index_.find(key.toStdString());
    if (it == index_.end())
        return {false, {}, QStringLiteral("asset not found: %1").arg(key)};
    const AssetEntry &e = entries_[it->second];
    // Null data is accepted when the size is 0, which is how an empty file may be stored.
    if (!e.data && e.size > 0)
        return {false, {}, QStringLiteral("asset %1 has no data").arg(key)};
    if (e.stored) {
        if (e.size != e.originalSize)
            return {false, {},
                    QStringLiteral("asset %1 is corrupt: it is stored as %2 bytes, expected %3")
                        .arg(key)
                        .arg(e.size)
                        .arg(e.originalSize)};
        const auto *bytes = reinterpret_cast<const char *>(e.data);
        return {true, inPlace ? QByteArray::fromRawData(bytes, qsizetype(e.size)) : QByteArray(bytes, qsizetype(e.size)),
                {}};
    }

    // One extra byte of room lets a stream that decodes to more than the table
    // says show up as an error instead of being cut silently.
    QByteArray out;
    out.resize(qsizetype(e.originalSize + 1));
    // Goes in as the room available and comes back as the bytes written. With an original size of
    // 100 the room is 101: a stream of 101 bytes decodes and fails the size check below, a longer
    // one fails to decode.
    std::size_t outSize = e.originalSize + 1;
    const BrotliDecoderResult r = BrotliDecoderDecompress(e.size, e.data, &outSize,
                                                          reinterpret_cast<uint8_t *>(out.data()));
    if (r != BROTLI_DECODER_RESULT_SUCCESS)
        return {false, {}, QStringLiteral("asset %1 is corrupt: its compressed data cannot be decoded").arg(key)};
    if (outSize != e.originalSize)
        return {false, {},
                QStringLiteral("asset %1 is corrupt: it decodes to %2 bytes, expected %3")
                    .arg(key)
                    .arg(outSize)
                    .arg(e.originalSize)};
    out.truncate(qsizetype(outSize));
    return {true, out, {}};
}

// "/a%20b/?x=1" becomes "a b". The query is cut before decoding, so an encoded "%3F" stays part of
// the name instead of starting a query.
QString AssetStore::candidateFor(const QString &requestPath)
{
    QString path = requestPath;
    const qsizetype cut = [&] {
        const qsizetype q = path.indexOf(u'?');
        const qsizetype h = path.indexOf(u'#');
        if (q < 0)
            return h;
        if (h < 0)
            return q;
        // Each position is -1 when its mark is absent, so the smaller one is right only after both
        // have been found.
        return std::min(q, h);
    }();
    if (cut >= 0)
        path.truncate(cut);
    if (path.endsWith(u'/'))
        path.chop(1);
    path = QString::fromUtf8(percentDecode(path.toUtf8()));
    if (path.isEmpty())
        return QStringLiteral("index.html");
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

// "/about" tries "/about", "/about.html" and "/about/index.html", then the home page. An unknown
// path therefore gets the home page, and the result is empty only if that is missing too.
QString AssetStore::resolve(const QString &requestPath) const
{
    const QString c = candidateFor(requestPath);
    const QString tries[] = {
        u'/' + c,
        u'/' + c + QStringLiteral(".html"),
        u'/' + c + QStringLiteral("/index.html"),
        QStringLiteral("/index.html"),
    };
    for (const QString &key : tries) {
        if (contains(key))
            return key;
    }
    return {};
}

// On failure the body holds the reason as plain text, and the status and key keep their default
// values.
AssetResponse AssetStore::serve(const QString &requestPath) const
{
    AssetResponse resp;
    const QString key = resolve(requestPath);
    if (key.isEmpty()) {
        resp.contentType = QStringLiteral("text/plain");
        resp.body = QStringLiteral("no asset for the path %1, and no home page").arg(requestPath).toUtf8();
        return resp;
    }
    AssetRead r = read(key);
    if (!r.ok) {
        resp.contentType = QStringLiteral("text/plain");
        resp.body = r.error.toUtf8();
        return resp;
    }
    resp.status = 200;
    resp.key = key;
    // Has to come before the bytes are moved into the body, since it looks at them.
    resp.contentType = contentType(key, r.bytes);
    resp.body = std::move(r.bytes);
    return resp;
}

QString AssetStore::contentType(const QString &path, const QByteArray &bytes)
{
    const std::string_view data(bytes.constData(), std::size_t(bytes.size()));
    if (!path.endsWith(QStringLiteral(".svg"))) {
        for (const Signature &s : kSignatures) {
            // The size is tested first because substr() throws when the offset is past the end.
            if (data.size() >= s.offset + s.magic.size() && data.substr(s.offset, s.magic.size()) == s.magic)
                return QString::fromLatin1(s.type);
        }
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a directory name doesn't count: "/v1.2/readme" has no extension and falls through
    // to text/html.
    if (dot > slash) {
        const QString ext = path.mid(dot + 1).toLower();
        for (const Extension &e : kExtensions) {
            if (ext == QLatin1String(e.ext))
                return QString::fromLatin1(e.type);
        }
    }
    return QStringLiteral("text/html");
}

// Returns the first problem found, or an empty string. Compressed data is not decoded here, so a
// damaged stream shows up only when it is read.
QString AssetStore::validate() const
{
    std::set<std::string> seen;
    for (std::size_t i = 0; i < count_; ++i) {
        const AssetEntry &e = entries_[i];
        if (!e.key || e.key[0] != '/')
            return QStringLiteral("asset %1 has a key that does not begin with \"/\"").arg(i);
        if (!seen.insert(e.key).second)
            return QStringLiteral("asset key %1 appears twice").arg(QString::fromUtf8(e.key));
        if (!e.data && e.size > 0)
            return QStringLiteral("asset %1 has no data").arg(QString::fromUtf8(e.key));
        if (e.stored && e.size != e.originalSize)
            return QStringLiteral("asset %1 is stored with a size that disagrees with the table")
                .arg(QString::fromUtf8(e.key));
    }
    return {};
}

} // namespace tavimora
