#include "dictionary/dictionary.h"
#include "shell/asset_store.h"

#include <benchmark/benchmark.h>

// What each opening of a dictionary screen pays on its worker thread: the whole
// asset decompressed, parsed and filtered. The two halves are measured apart too,
// to show which one a faster reader would have to beat.

namespace {

void BM_LoadBuiltInDictionary(benchmark::State &state)
{
    const tavimora::AssetStore store = tavimora::AssetStore::builtIn();
    qsizetype entries = 0;
    for (auto _ : state) {
        const tavimora::DictionaryLoad load = tavimora::loadDictionary(store);
        if (!load.ok) {
            state.SkipWithError(load.error.toStdString().c_str());
            return;
        }
        entries = load.entries.size();
        benchmark::DoNotOptimize(load.entries.constData());
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_LoadBuiltInDictionary)->Unit(benchmark::kMillisecond);

void BM_DecompressDictionary(benchmark::State &state)
{
    const tavimora::AssetStore store = tavimora::AssetStore::builtIn();
    const QString key = tavimora::kDictionaryKey.toString();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const tavimora::AssetRead read = store.read(key);
        bytes = read.bytes.size();
        benchmark::DoNotOptimize(read.bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel(std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_DecompressDictionary)->Unit(benchmark::kMillisecond);

void BM_ParseDictionary(benchmark::State &state)
{
    const tavimora::AssetRead read = tavimora::AssetStore::builtIn().read(tavimora::kDictionaryKey.toString());
    if (!read.ok) {
        state.SkipWithError(read.error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        const tavimora::DictionaryLoad load = tavimora::parseDictionary(read.bytes);
        benchmark::DoNotOptimize(load.entries.constData());
    }
    state.SetBytesProcessed(state.iterations() * read.bytes.size());
}
BENCHMARK(BM_ParseDictionary)->Unit(benchmark::kMillisecond);

} // namespace
