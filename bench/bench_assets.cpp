// Reading an asset means decompressing it in full; these are the costs a screen
// pays each time it opens one.
#include "assets/asset_store.h"

#include <benchmark/benchmark.h>
#include <brotli/encode.h>

#include <string>
#include <vector>

using tavimora::AssetEntry;
using tavimora::AssetStore;

static void BM_ReadFont(benchmark::State &state)
{
    const AssetStore store = AssetStore::builtIn();
    const QString key = QStringLiteral("/fonts/Padauk-Regular.ttf");
    for (auto _ : state) {
        const tavimora::AssetRead r = store.read(key);
        if (!r.ok)
            state.SkipWithError("font missing");
        benchmark::DoNotOptimize(r.bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * store.read(key).bytes.size());
}
BENCHMARK(BM_ReadFont)->Unit(benchmark::kMillisecond);

// The dictionary as shipped.
static void BM_ReadDictionary(benchmark::State &state)
{
    const AssetStore store = AssetStore::builtIn();
    const QString key = QStringLiteral("/karentoenglish.json");
    for (auto _ : state) {
        const tavimora::AssetRead r = store.read(key);
        if (!r.ok)
            state.SkipWithError("dictionary missing");
        benchmark::DoNotOptimize(r.bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * store.read(key).bytes.size());
}
BENCHMARK(BM_ReadDictionary)->Unit(benchmark::kMillisecond);

// A 1 MB JSON document built by repeating the dictionary's entries, compressed as
// the packer does. The repeats compress far better than real text would, so this
// mostly measures the decoder's output speed at that size.
static void BM_ReadJson1MB(benchmark::State &state)
{
    const QByteArray dict = AssetStore::builtIn().read(QStringLiteral("/karentoenglish.json")).bytes;
    std::string raw = "[";
    const std::string body(dict.constData() + 1, std::size_t(dict.size() - 2)); // without [ ]
    while (raw.size() < 1'000'000)
        raw += (raw.size() > 1 ? "," : "") + body;
    raw += "]";
    std::size_t size = BrotliEncoderMaxCompressedSize(raw.size());
    std::vector<unsigned char> packed(size);
    BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, raw.size(),
                          reinterpret_cast<const uint8_t *>(raw.data()), &size, packed.data());
    const AssetEntry entry{"/big.json", packed.data(), size, raw.size()};
    const AssetStore store(&entry, 1);
    const QString key = QStringLiteral("/big.json");
    for (auto _ : state) {
        const tavimora::AssetRead r = store.read(key);
        if (!r.ok)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(r.bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(raw.size()));
    state.counters["uncompressed_MB"] = double(raw.size()) / 1e6;
    state.counters["compressed_KB"] = double(size) / 1e3;
}
BENCHMARK(BM_ReadJson1MB)->Unit(benchmark::kMillisecond);
