#include "common/mt_random.h"
#include "dictionary/dictionary.h"
#include "practice/dictionary_practice.h"
#include "assets/asset_store.h"

#include <benchmark/benchmark.h>
#include <brotli/encode.h>

#include <string>
#include <vector>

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

// A dictionary the size of the largest the format was made for: 6,357 entries
// and about 1.26 MB, pretty-printed with CRLF line ends and the five members in
// their usual order. Words are the shipped ones over and over, about half with
// the trailing space such files carry; meanings are English-like text of 5 to
// 407 characters, some with numbered senses and line breaks, padded so the
// whole file comes to the intended size.
QByteArray generatedDictionary()
{
    constexpr int kEntries = 6357;
    constexpr qsizetype kTargetBytes = 1'262'847;

    const tavimora::DictionaryLoad shipped = tavimora::loadDictionary(tavimora::AssetStore::builtIn());
    QStringList words;
    for (const tavimora::DictionaryEntry &e : shipped.entries)
        words << e.word;
    if (words.isEmpty())
        words << QStringLiteral("\u1000");

    static const char *const kPhrases[] = {"to go", "water", "a kind of tree", "to speak softly", "mountain",
                                           "e.g. he went to the market yesterday", "the second month",
                                           "a unit of length", "to be glad", "rice field"};
    std::vector<std::string> meanings;
    meanings.reserve(kEntries);
    std::uint64_t state = 0x9e3779b97f4a7c15ULL; // a fixed sequence: the same file every run
    auto nextRandom = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < kEntries; ++i) {
        std::string m;
        const std::size_t length = 5 + nextRandom() % 110;
        int sense = 1;
        while (m.size() < length) {
            if (i % 3 == 0)
                m += std::to_string(sense++) + ". ";
            m += kPhrases[nextRandom() % std::size(kPhrases)];
            m += i % 2 ? "\\n" : "; "; // an escaped line break, as meanings hold
        }
        meanings.push_back(m.substr(0, std::min<std::size_t>(m.size(), 407)));
    }

    auto render = [&](qsizetype pad) {
        QByteArray out;
        out.reserve(kTargetBytes + 4096);
        out += "[\r\n";
        for (int i = 0; i < kEntries; ++i) {
            QString word = words.at(i % words.size());
            if (i % 2 == 0)
                word += u' ';
            std::string meaning = meanings[i];
            // The padding is spread over the entries, a few characters each.
            const qsizetype extra = pad / kEntries + (i < pad % kEntries ? 1 : 0);
            for (qsizetype k = 0; k < extra && meaning.size() < 407; ++k)
                meaning += char('a' + k % 26);
            out += "  {\r\n    \"word\": \"";
            out += word.toUtf8();
            out += "\",\r\n    \"verb\": \"\",\r\n    \"meaning\": \"";
            out += meaning;
            out += "\",\r\n    \"const\": \"\",\r\n    \"book\": \"\"\r\n  }";
            out += i + 1 < kEntries ? ",\r\n" : "\r\n";
        }
        out += "]";
        return out;
    };
    const QByteArray unpadded = render(0);
    return render(std::max<qsizetype>(0, kTargetBytes - unpadded.size()));
}

const QByteArray &generated()
{
    static const QByteArray bytes = generatedDictionary();
    return bytes;
}

void BM_ParseGeneratedDictionary(benchmark::State &state)
{
    const QByteArray &bytes = generated();
    qsizetype entries = 0;
    for (auto _ : state) {
        const tavimora::DictionaryLoad load = tavimora::parseDictionary(bytes);
        if (!load.ok) {
            state.SkipWithError(load.error.toStdString().c_str());
            return;
        }
        entries = load.entries.size();
        benchmark::DoNotOptimize(load.entries.constData());
    }
    state.counters["entries"] = double(entries);
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_ParseGeneratedDictionary)->Unit(benchmark::kMillisecond);

// The whole worker-thread read of the generated file: Brotli-compressed in a
// table as the packer stores assets, decompressed, parsed and filtered.
void BM_LoadGeneratedDictionary(benchmark::State &state)
{
    const QByteArray &raw = generated();
    std::size_t size = BrotliEncoderMaxCompressedSize(raw.size());
    std::vector<unsigned char> packed(size);
    if (!BrotliEncoderCompress(9, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, raw.size(),
                               reinterpret_cast<const uint8_t *>(raw.constData()), &size, packed.data())) {
        state.SkipWithError("brotli encoder failed");
        return;
    }
    const tavimora::AssetEntry entry{"/karentoenglish.json", packed.data(), size, std::size_t(raw.size())};
    const tavimora::AssetStore store(&entry, 1);
    for (auto _ : state) {
        const tavimora::DictionaryLoad load = tavimora::loadDictionary(store);
        if (!load.ok) {
            state.SkipWithError(load.error.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(load.entries.constData());
    }
    state.SetLabel(std::to_string(size) + " bytes compressed");
}
BENCHMARK(BM_LoadGeneratedDictionary)->Unit(benchmark::kMillisecond);

// What the UI thread pays when a read arrives at the practice screen: taking
// the list (shared, not copied) and setting up the first word.
void BM_PracticeAppliesGeneratedLoad(benchmark::State &state)
{
    const tavimora::DictionaryLoad load = tavimora::parseDictionary(generated());
    tavimora::MtRandom random(1);
    for (auto _ : state) {
        tavimora::DictionaryPractice practice(random);
        practice.applyLoad(load);
        benchmark::DoNotOptimize(practice.entryCount());
    }
}
BENCHMARK(BM_PracticeAppliesGeneratedLoad)->Unit(benchmark::kMicrosecond);

} // namespace
