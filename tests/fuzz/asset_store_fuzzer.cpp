// The asset store on hostile input: any request path resolves to a key of the
// table or to nothing, and any bytes handed over as a compressed entry either
// decode in full to the size the table states or fail with an error, never a
// crash and never part of the data.

#include "fuzz_support.h"
#include "assets/asset_store.h"

#include <brotli/decode.h>

#include <QByteArray>
#include <QString>

#include <vector>

namespace {

using tavimora::AssetEntry;
using tavimora::AssetStore;

// What the fuzz bytes decode to when read whole with the streaming decoder,
// which shares no code path with the store's one-shot read; false when the
// stream is corrupt or does not end within `limit` bytes.
bool referenceDecode(const uint8_t *data, size_t size, size_t limit, QByteArray *out)
{
    BrotliDecoderState *s = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    size_t availIn = size;
    const uint8_t *nextIn = data;
    BrotliDecoderResult r = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (r == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        uint8_t buf[4096];
        size_t availOut = sizeof buf;
        uint8_t *nextOut = buf;
        r = BrotliDecoderDecompressStream(s, &availIn, &nextIn, &availOut, &nextOut, nullptr);
        out->append(reinterpret_cast<const char *>(buf), qsizetype(sizeof buf - availOut));
        if (size_t(out->size()) > limit)
            break;
    }
    BrotliDecoderDestroyInstance(s);
    return r == BROTLI_DECODER_RESULT_SUCCESS;
}

// A small table like the packer's, for resolution to find things in.
const unsigned char kEmpty[] = {0x06}; // an empty Brotli stream
const AssetEntry kTable[] = {
    {"/index.html", kEmpty, sizeof kEmpty, 0},
    {"/karentoenglish.json", kEmpty, sizeof kEmpty, 0},
    {"/fonts/Padauk-Regular.ttf", kEmpty, sizeof kEmpty, 0},
    {"/images/bird.svg", kEmpty, sizeof kEmpty, 0},
    {"/sub/index.html", kEmpty, sizeof kEmpty, 0},
    {"/page.html", kEmpty, sizeof kEmpty, 0},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tavimora::fuzz::ByteReader in(data, size);
    const uint8_t mode = in.byte();

    if (mode & 1) {
        // Path resolution on any string.
        static const AssetStore store(kTable, std::size(kTable));
        const QString path = in.utf16(in.remaining() / 2);
        const QString key = store.resolve(path);
        FUZZ_CHECK(key.isEmpty() || store.contains(key));
        // The home page always exists here, so every path resolves.
        FUZZ_CHECK(!key.isEmpty());
        const tavimora::AssetResponse resp = store.serve(path);
        FUZZ_CHECK(resp.status == 200);
        FUZZ_CHECK(resp.key == key);
        (void)AssetStore::candidateFor(path);
        (void)AssetStore::contentType(path, QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
        return 0;
    }

    // Decompression of any bytes given as an entry, with a stated size that is
    // sometimes right, sometimes off by a little and sometimes anything.
    const uint8_t sizeMode = in.byte();
    const uint32_t stated = in.u32() % (1u << 20);
    size_t n = 0;
    const uint8_t *payload = in.rest(&n);
    // A copy of its own, so a read past the entry's end is caught.
    std::vector<uint8_t> copy(payload, payload + n);
    const uint8_t *bytes = copy.empty() ? nullptr : copy.data();

    QByteArray reference;
    const bool valid = referenceDecode(bytes, n, 1u << 20, &reference);
    size_t originalSize = stated;
    if (valid) {
        const size_t exact = size_t(reference.size());
        switch (sizeMode % 4) {
        case 1: originalSize = exact; break;
        case 2: originalSize = exact + 1; break;
        case 3: originalSize = exact > 0 ? exact - 1 : stated; break;
        default: break;
        }
    }

    const AssetEntry entry{"/entry", bytes, n, originalSize};
    const AssetStore store(&entry, 1);
    FUZZ_CHECK(store.validate().isEmpty() || (!bytes && n > 0));
    const tavimora::AssetRead read = store.read(QStringLiteral("/entry"));
    if (read.ok) {
        FUZZ_CHECK(valid);
        FUZZ_CHECK(read.error.isEmpty());
        FUZZ_CHECK(size_t(read.bytes.size()) == originalSize);
        FUZZ_CHECK(read.bytes == reference);
    } else {
        FUZZ_CHECK(read.bytes.isEmpty());
        FUZZ_CHECK(!read.error.isEmpty());
        // A stream that decodes whole to exactly the stated size must be read.
        FUZZ_CHECK(!(valid && size_t(reference.size()) == originalSize));
    }
    return 0;
}
