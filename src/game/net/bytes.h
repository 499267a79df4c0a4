#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace holdout {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A field does not fit its buffer, or received bytes do not hold what their layout says.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace holdout
