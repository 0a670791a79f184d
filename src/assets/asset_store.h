#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <unordered_map>

namespace tavimora {

// One entry of the table that tools/asset_packer generates: the asset key (a path
// beginning with "/"), its Brotli-compressed bytes and its size once decompressed.
// A stored entry holds the file's own bytes, uncompressed (size == originalSize):
// the packer stores those that are used where they lie (see readInPlace).
struct AssetEntry {
    const char *key;
    const unsigned char *data;
    std::size_t size;
    std::size_t originalSize;
    bool stored = false;
};

struct AssetRead {
    bool ok = false;
    QByteArray bytes;
    QString error;
};

// What an asset request gets back: the decompressed bytes and their type, or a
// 500 with the error as plain text when not even the home page resolves.
struct AssetResponse {
    int status = 500;
    QString key; // the asset key that answered; empty on failure
    QString contentType;
    QByteArray body;
};

// A read-only view of a compiled-in asset table. Every read decompresses the whole
// entry afresh and the store keeps no decompressed copy, so its memory is the
// compressed table alone.
class AssetStore {
public:
    AssetStore() = default;
    AssetStore(const AssetEntry *entries, std::size_t count);

    // The table compiled into the program.
    static AssetStore builtIn();

    std::size_t size() const { return count_; }
    bool contains(const QString &key) const;
    // Exact-key lookup and full decompression. A missing key, a corrupt or
    // truncated entry, or a size that disagrees with the table fails with an
    // error text; partial data is never returned.
    AssetRead read(const QString &key) const;
    // As read(), but a stored entry's bytes are not copied: the result points into
    // the table, so it is valid only as long as the table. For a reader that keeps
    // the bytes for the program's life (the font database), the table's pages stay
    // clean and shared with the program file instead of becoming private heap.
    AssetRead readInPlace(const QString &key) const;

    // Serves one request path with the fallbacks ".html", "/index.html" and
    // "index.html".
    AssetResponse serve(const QString &requestPath) const;
    // The asset key a request path resolves to, or an empty string.
    QString resolve(const QString &requestPath) const;

    // Empty when the table is well formed; otherwise what is wrong with it
    // (a key without a leading "/", a duplicate key, a null data pointer).
    QString validate() const;

    // Steps 1 to 4 of resolution: the lookup candidate for a request path, with
    // the query and fragment dropped, one trailing "/" removed, percent escapes
    // decoded (invalid UTF-8 replaced) and one leading "/" removed; "index.html"
    // for an empty path.
    static QString candidateFor(const QString &requestPath);
    static QString contentType(const QString &path, const QByteArray &bytes);

private:
    AssetRead readEntry(const QString &key, bool inPlace) const;

    const AssetEntry *entries_ = nullptr;
    std::size_t count_ = 0;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace tavimora
