#pragma once

#include "common/random_source.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavimora::fuzz {

// A broken invariant is a finding: stop at once with the rule that broke, so
// libFuzzer keeps the input that did it.
[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "invariant broken at %s:%d: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(cond)                                                                                      \
    do {                                                                                                      \
        if (!(cond))                                                                                          \
            ::tavimora::fuzz::fail(#cond, __FILE__, __LINE__);                                                \
    } while (0)

// Reads the fuzz input front to back; once it runs dry every read gives zero,
// so a decoder never has to ask whether bytes are left.
class ByteReader {
public:
    ByteReader(const uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::size_t remaining() const { return size_ - pos_; }

    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint16_t u16() { return uint16_t(byte() | (byte() << 8)); }
    uint32_t u32() { return uint32_t(u16()) | (uint32_t(u16()) << 16); }
    uint64_t u64() { return uint64_t(u32()) | (uint64_t(u32()) << 32); }

    // `n` bytes as a string of UTF-16 units, any values: unpaired surrogates,
    // control characters and noncharacters included.
    QString utf16(std::size_t units)
    {
        QString s;
        s.reserve(qsizetype(units));
        for (std::size_t i = 0; i < units && !empty(); ++i)
            s.append(QChar(char16_t(u16())));
        return s;
    }

    // The next `n` bytes (fewer when the input ends first) as a reader of
    // their own, for a consumer that would otherwise read to the end.
    ByteReader slice(std::size_t n)
    {
        n = std::min(n, remaining());
        ByteReader part(data_ + pos_, n);
        pos_ += n;
        return part;
    }

    // The rest of the input.
    const uint8_t *rest(std::size_t *n)
    {
        *n = remaining();
        const uint8_t *p = data_ + pos_;
        pos_ = size_;
        return p;
    }

private:
    const uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Draws from the input while it lasts, including the ends of the range a
// source may give (0 and the largest double below 1), then a fixed sequence,
// so a model that draws in a loop can never run the input dry into a hang.
class FuzzRandom final : public RandomSource {
public:
    explicit FuzzRandom(ByteReader &in) : in_(in) {}

    double next() override
    {
        if (!in_.empty()) {
            const uint8_t b = in_.byte();
            if (b == 0xFF)
                return std::nextafter(1.0, 0.0);
            return b / 255.0;
        }
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) / double(1ULL << 53);
    }

private:
    ByteReader &in_;
    uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

} // namespace tavimora::fuzz
