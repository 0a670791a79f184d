// Any bytes as a dictionary document: the parser either fails with a message
// and nothing else, or succeeds with only entries a learner can type.

#include "dictionary/dictionary.h"
#include "fuzz_support.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const tavimora::DictionaryLoad load = tavimora::parseDictionary(bytes);

    FUZZ_CHECK(!load.isStoreError());
    if (!load.ok) {
        FUZZ_CHECK(load.entries.isEmpty());
        FUZZ_CHECK(!load.error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(load.error.isEmpty());
    for (const tavimora::DictionaryEntry &e : load.entries) {
        FUZZ_CHECK(tavimora::isUsableWord(e.word));
        const QString trimmed = tavimora::trimDictionaryWord(e.word);
        FUZZ_CHECK(!trimmed.isEmpty());
        FUZZ_CHECK(e.word.contains(trimmed));
        // Trimming is idempotent: nothing trimmable is left at either end.
        FUZZ_CHECK(tavimora::trimDictionaryWord(trimmed) == trimmed);
    }

    // The rule on its own, for any text the bytes spell.
    tavimora::fuzz::ByteReader in(data, size);
    const QString text = in.utf16(size / 2);
    const QString trimmed = tavimora::trimDictionaryWord(text);
    FUZZ_CHECK(tavimora::isUsableWord(text) == !trimmed.isEmpty());
    FUZZ_CHECK(tavimora::trimDictionaryWord(trimmed) == trimmed);
    FUZZ_CHECK(text.contains(trimmed));
    return 0;
}
