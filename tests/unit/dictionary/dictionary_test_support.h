#pragma once

#include "qt_printers.h"

#include "dictionary/dictionary.h"
#include "assets/asset_store.h"

#include <QString>

#include <brotli/encode.h>

#include <deque>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavimora::test {

// A small asset table built in memory, Brotli-compressed like the real one, so
// that dictionary loads go through the same store code as in the program.
class AssetTable {
public:
    void add(const std::string &key, const std::string &raw)
    {
        std::size_t size = BrotliEncoderMaxCompressedSize(raw.size()) + 16;
        std::vector<unsigned char> out(size);
        if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, raw.size(),
                                   reinterpret_cast<const uint8_t *>(raw.data()), &size, out.data()))
            throw std::runtime_error("brotli encoder failed");
        out.resize(size);
        keys_.push_back(key);
        data_.push_back(std::move(out));
        entries_.push_back({keys_.back().c_str(), data_.back().data(), data_.back().size(), raw.size()});
    }
    // Replaces the compressed bytes of the last entry added with garbage of the
    // same length, as a damaged table would hold.
    void corruptLast()
    {
        for (unsigned char &b : data_.back())
            b = 0xff;
    }
    AssetStore store() const { return AssetStore(entries_.data(), entries_.size()); }

private:
    std::deque<std::string> keys_; // deques: pointers into them stay valid as they grow
    std::deque<std::vector<unsigned char>> data_;
    std::vector<AssetEntry> entries_;
};

} // namespace tavimora::test

// Readable failures: gtest would otherwise print these as raw bytes.

namespace tavimora {
inline void PrintTo(const DictionaryEntry &e, std::ostream *os)
{
    *os << "{" << e.word.toStdString() << " | " << e.meaning.toStdString() << "}";
}
} // namespace tavimora
