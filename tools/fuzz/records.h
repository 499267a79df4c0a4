#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace holdout {

/// One piece of a fuzzer's input: a tag that says what to do with it, and its bytes.
struct Record {
    std::uint8_t tag = 0;
    std::span<const std::uint8_t> bytes;
};

/// Cuts an input into records, each a tag byte and a two-byte little-endian length before its bytes. The last
/// record takes what is left when its length runs past the end, so that every input means something.
class Records {
public:
    Records(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}

    std::optional<Record> Next() {
        if (rest_.size() < 3) return std::nullopt;
        Record record{rest_[0], {}};
        const std::size_t length = std::min<std::size_t>(rest_[1] | rest_[2] << 8, rest_.size() - 3);
        record.bytes = rest_.subspan(3, length);
        rest_ = rest_.subspan(3 + length);
        return record;
    }

private:
    std::span<const std::uint8_t> rest_;
};

/// Ends the run, as a crash would, unless a rule holds.
inline void Require(bool holds, const char* broken) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", broken);
    std::abort();
}

inline void AppendRecord(std::vector<std::uint8_t>& input, std::uint8_t tag, std::span<const std::uint8_t> bytes) {
    input.push_back(tag);
    input.push_back(static_cast<std::uint8_t>(bytes.size()));
    input.push_back(static_cast<std::uint8_t>(bytes.size() >> 8));
    input.insert(input.end(), bytes.begin(), bytes.end());
}

}  // namespace holdout
