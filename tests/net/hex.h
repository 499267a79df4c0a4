#pragma once

#include <string>

#include "game/net/bytes.h"

namespace holdout {

/// The bytes of a text such as "CE 56 0600".
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace holdout
